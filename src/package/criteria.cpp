#include "package/criteria.h"

#include "catalog/approximation.h"
#include "catalog/param_access.h"
#include "model/param_entries.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

/// The selection stays at its place, so an approximated motion stays one.
void Offer(const PackageState& state, CListField& cont, std::string_view criterion) {
    cont.Delete();
    FillContListPtp(state, cont, criterion);
}

void ChangeCriterion(PackageState& state, const CInlineForm& form, std::string_view from, std::string_view to) {
    form.Get<CListField>("CONT").pos(kApproximatedPos);
    const auto type = form.ValueOf("MOVETYPE");
    state.ApproxDisplayText = Concat(type, ' ', from, " -> ", type, ' ', to);
    state.ApproxChangedKind = form.Has("PTP_PARAMS") ? "PTP_PARAMS" : "CP_PARAMS";
}

/// The list offers the installation's criterion, or for a paste the one that was copied.
std::string_view OfferedCriterion(const PackageState& state, const CInlineForm& form, std::string_view stored) {
    if (state.IsPasting() && !stored.empty()) return stored;
    return form.Has("PTP_PARAMS") ? GetPtpApproxCriterion(state) : GetCpApproxCriterion(state);
}

void AdaptPtpApproxParams(PackageState& state, CInlineForm& form, std::string_view stored) {
    const auto criterion = OfferedCriterion(state, form, stored);
    Offer(state, form.Get<CListField>("CONT"), criterion);
    LimitPtpApproxDistance(state, criterion);
    if (stored.empty() || EqualsIgnoreCase(stored, criterion)) return;
    // Any other criterion is refused as a list entry.
    if (FollowCriterion(state, form, stored) != criterion) return;

    // Not recorded for a block change: that carries over what the operator changed, and would approximate the
    // exact stops of the block.
    ChangeCriterion(state, form, stored, criterion);
    // The distance has another unit now, so the operator should look at it.
    form.DefField = form.DefFieldByKey("PTP_PARAMS");
}

void AdaptCpApproxParams(PackageState& state, const CInlineForm& form, std::string_view stored) {
    const auto criterion = OfferedCriterion(state, form, stored);
    Offer(state, form.Get<CListField>("CONT"), criterion);
    if (stored.empty() || EqualsIgnoreCase(stored, criterion)) return;
    // Only the other form of the distance is ours to convert. Any other criterion is refused as a list entry.
    if (FollowCriterion(state, form, stored) == criterion) ChangeCriterion(state, form, stored, criterion);
}

struct PointNames {
    std::string described;  ///< the variable that must exist somewhere
    std::string declared;   ///< the one that the program must declare itself
};

std::optional<PointNames> NamesOfPoint(const CInlineForm& form) {
    if (const auto* point = form.Find<CParamListField>("POINT1")) {
        return PointNames{point->DataName(), "X" + point->GetValue()};
    }
    if (const auto* target = form.Find<CParamListField>("POINT2"); target != nullptr && !form.IsSplineSegment()) {
        return PointNames{"X" + target->GetValue(), "X" + target->GetValue()};
    }
    if (const auto* block = form.Find<CParamListField>("SPL_NAME")) {
        return PointNames{block->DataName(), block->DataName()};
    }
    return std::nullopt;
}

/// A point that the program does not declare itself, while its frame data are known elsewhere.
bool LacksOwnPoint(PackageState& state, const PointNames& names, std::string_view fileName) {
    if (state.Files->GetVarInfo(*state.Client, names.described).empty()) return false;
    const auto dataPath = state.Tools->GetModuleDataPath(state.Tools->GetModulePath(fileName));
    return !state.Files->FindModuleVar(*state.Client, dataPath, names.declared);
}

}  // namespace

std::string_view FollowCriterion(const PackageState& state, const CInlineForm& form, std::string_view stored) {
    const auto criterion = Trim(stored);
    if (criterion.empty() || state.IsPasting() || !form.Has("MOVETYPE")) return stored;
    if (form.Has("PTP_PARAMS")) {
        const bool ptpCriterion = EqualsIgnoreCase(criterion, kByPercent) || EqualsIgnoreCase(criterion, kByDistance);
        return ptpCriterion ? GetPtpApproxCriterion(state) : stored;
    }
    const bool byDistance = EqualsIgnoreCase(criterion, kByDistance) || EqualsIgnoreCase(criterion, kBothByDistance);
    return byDistance ? GetCpApproxCriterion(state) : stored;
}

void StopWhereCriterionLeftOut(const CInlineForm& form, std::string_view params) {
    auto* cont = form.Find<CListField>("CONT");
    if (cont != nullptr && !GetFoldParamValue(params, form.PositionOf("CONT"))) cont->SetValue("");
}

void AdaptApproxParams(PackageState& state, std::string_view params) {
    Guarded(state, [&] {
        auto& form = *state.CurrentIlf;
        if (!form.Has("MOVETYPE")) return;
        const auto entry = state.EditExistingLine ? form.GetParamByKey("CONT", params) : std::nullopt;
        const auto stored = entry ? Trim(entry->value) : "";
        if (form.Has("PTP_PARAMS")) {
            AdaptPtpApproxParams(state, form, stored);
        } else {
            AdaptCpApproxParams(state, form, stored);
        }
    });
}

void SwitchTorqMonCriterion(PackageState& state, std::string_view fileName) {
    try {
        const auto names = NamesOfPoint(*state.CurrentIlf);
        auto* detection = FindParam(state, "FDAT", "TQ_STATE");
        if (!names || detection == nullptr) return;
        // Once taken away, the choice stays away while the form is open, also for a point that comes later. Such a
        // later point of the program's own keeps what its frame data say: these are shared with the other lines to
        // that point, which carry their monitoring as those data stand.
        if (!LacksOwnPoint(state, *names, fileName)) return;
        detection->Access(PRM_DEF::Hidden);
        detection->SetValue("FALSE");
    } catch (const Failure& failure) {
        SetLastError(state, Status::Failed);
        WriteLog(state, "SwitchTorqMonCriterion", failure.what(), kFaultLog);
    }
}

}  // namespace deravidedoz
