#include "program/mox_model.h"

#include <utility>

#include "model/services.h"
#include "program/program_state.h"

namespace deravidedoz {
namespace {

template <typename FetchText>
std::shared_ptr<const IMoxModule> OpenModule(ModelState& state, FetchText fetchText) {
    std::shared_ptr<const IMoxModule> module;
    Guarded(state, [&] {
        if (auto text = fetchText()) module = state.Services.CreateMoxModuleFactory()->CreateMoxModule(std::move(text));
    });
    return module;
}

}  // namespace

std::shared_ptr<const IMoxModule> CMoxModel::FillMoxModule() const {
    return OpenModule(*state_, [&] { return state_->Client->GetModuleText(); });
}

std::shared_ptr<const IMoxModule> CMoxModel::FillTextModule(std::string_view text) const {
    if (text.empty()) return nullptr;
    return OpenModule(*state_, [&] { return std::make_shared<const std::string>(text); });
}

std::shared_ptr<CMoxModel> CMoxModel::Copy() const {
    auto copy = std::make_shared<CMoxModel>(*state_);
    copy->FileName = FileName;
    copy->Keyword = Keyword;
    copy->Variante = Variante;
    copy->ParentParams = ParentParams;
    copy->ParentToolNo = ParentToolNo;
    copy->ParentBaseNo = ParentBaseNo;
    copy->ParentIpoMode = ParentIpoMode;
    copy->ParentCpVel = ParentCpVel;
    copy->ParentFDAT = ParentFDAT;
    copy->ParentCPDAT = ParentCPDAT;
    copy->InNoSplineBlock = InNoSplineBlock;
    copy->TqState = TqState;
    copy->InnerCode = InnerCode;
    copy->InnerSpline = InnerSpline;
    copy->EdMode = EdMode;
    return copy;
}

void CMoxModel::ForgetSplineParent() {
    Variante.clear();
    Keyword.clear();
    ParentParams.clear();
    ParentFoldLine.clear();
    ParentToolNo = 0;
    ParentBaseNo = 0;
    ParentIpoMode.clear();
    ParentCpVel.clear();
    ParentFDAT.clear();
    ParentCPDAT.clear();
    InNoSplineBlock = true;
}

}  // namespace deravidedoz
