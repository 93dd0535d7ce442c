#include "program/insert_position.h"

#include "model/inline_form.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

Message Refusal(std::string_view key, std::string_view module = kPackageModule) {
    constexpr std::int16_t kType = 30;
    return {key, kType, module};
}

}  // namespace

std::optional<Message> CheckInsertInFold(ProgramState& state, int line, std::int16_t edMode) {
    if (!edit_mode::IsEditable(edMode)) return Refusal("NotAllowed", kEditorModule);
    const IMoxModule* module = state.HostFoldModule.get();
    if (module == nullptr) return Refusal("ErrorGettingPlyview");

    state.EditModel().ParentFoldLine = CMoxModel::GetParentStartLine(module, line);
    const bool inBlock = CMoxModel::IsSpecifiedParentFold(module, line, kSplineParentMarker);
    const int place = edit_mode::Place(edMode);
    const bool inOpenedFold = place == edit_mode::kInsideFold || place == edit_mode::kInsideSplineBlock;
    const bool inOpenedBlock = inBlock && place == edit_mode::kInsideSplineBlock;
    if (!state.EditExistingLine && inOpenedFold && !inOpenedBlock) return Refusal("NotAllowedInsideAnOpenedFold");

    const CInlineForm& form = *state.CurrentIlf;
    const bool isTheBlock = form.Keyword == kSplineParent && state.EditExistingLine;
    if (form.ILFType == Placement::OffSpline && inOpenedBlock && !isTheBlock) {
        return Refusal("NotAllowedInsideAnOpenedSplineFold");
    }
    if (form.ILFType == Placement::InSpline && (!inBlock || place == edit_mode::kOnClosedFold)) {
        return Refusal("NotAllowedOutsideAnOpenedSplineFold");
    }
    return std::nullopt;
}

std::string GetLineReference(ProgramState& state) {
    state.LineBeforeFold = false;
    const CMoxModel& model = state.EditModel();
    return Concat("OrvoControls.Line:", model.StartLineNo + model.StartLineOffset);
}

}  // namespace deravidedoz
