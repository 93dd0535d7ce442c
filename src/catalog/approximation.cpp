#include "catalog/approximation.h"

#include "catalog/param_access.h"
#include "model/inline_form.h"
#include "model/param_list.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

void FillContList(CListField& list, std::string_view criterion) {
    list.AddItem("", "");
    list.AddItem(criterion, "CONT");
}

}  // namespace

std::string_view GetPtpApproxCriterion(const ModelState& state) {
    const auto setting = ReadSetting(state, "WRITE_APO", "DistCriterionPTP", kByPercent);
    return EqualsIgnoreCase(Trim(setting), kByDistance) ? kByDistance : kByPercent;
}

std::string_view GetCpApproxCriterion(const ModelState& state) {
    return GetPtpApproxCriterion(state) == kByDistance ? kBothByDistance : kByDistance;
}

ApproxLimit GetApproxMax(ModelState& state, std::string_view criterion) {
    if (criterion.empty()) criterion = GetPtpApproxCriterion(state);
    if (!IsOneOf(criterion, kByPercent, kByDistance)) return {};

    auto limit = criterion == kByDistance ? ApproxLimit{300, "mm"} : ApproxLimit{};
    const auto max = ReadSetting(state, "WRITE_APO", Concat("Max_", limit.unit), Concat(limit.max));
    WriteSetting(state, "APO_DIS", "Max", max);
    limit.max = state.Tools->TextToInteger(max).value_or(limit.max);
    return limit;
}

void LimitPtpApproxDistance(ModelState& state, std::string_view criterion) {
    auto* distance = FindParam(state, "PDAT", "APO_DIS");
    if (distance == nullptr) return;
    const auto limit = GetApproxMax(state, criterion);
    distance->Unit = limit.unit;
    distance->Value().As<CNumberField>().Max(limit.max);
}

void SetApproxParamAccess(ModelState& state, bool enable) {
    for (auto* distance : {FindParam(state, "LDAT", "APO_CPDIS"), FindParam(state, "PDAT", "APO_DIS")}) {
        if (distance != nullptr) distance->Access(ShownIf(enable));
    }
}

void FillContListPtp(const ModelState& state, CListField& list, std::string_view criterion) {
    FillContList(list, criterion.empty() ? GetPtpApproxCriterion(state) : criterion);
}

void FillContListCp(const ModelState& state, CListField& list, std::string_view criterion) {
    FillContList(list, criterion.empty() ? GetCpApproxCriterion(state) : criterion);
}

void SetApproximated(ModelState& state, CInlineForm& form, bool approximated) {
    SetApproxParamAccess(state, approximated);
    auto& cont = form.Get<CListField>("CONT");
    if (!approximated) {
        cont.SetValue("");
    } else if (form.Keyword == "MOVE") {
        // By its place, since the entry's value is whatever criterion the form was last given.
        cont.pos(kApproximatedPos);
    }
}

}  // namespace deravidedoz
