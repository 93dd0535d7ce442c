#include "package/acceptance.h"

#include <utility>

#include "catalog/catalog.h"
#include "catalog/condition_forms.h"
#include "catalog/definitions.h"
#include "catalog/velocity.h"
#include "codegen/last_used.h"
#include "codegen/torque.h"
#include "model/param_list.h"
#include "package/change_log.h"
#include "package/fold_context.h"
#include "package/opening.h"
#include "package/paste.h"
#include "package/recording.h"
#include "package/value_checks.h"
#include "package/warnings.h"
#include "program/coop.h"
#include "program/frame_list.h"
#include "program/frames.h"
#include "program/implicit_touch.h"

namespace deravidedoz {
namespace {

constexpr Message kFixedToolWithoutBase{"FixedToolNotAllowedWithBaseNull", 30};

/// With a fixed tool the base is the workpiece in the gripper, so there has to be one.
bool CheckFixedToolBase(PackageState& state) {
    if (!state.CurrentIlf || !IsFixedToolWithoutBase(state, *state.CurrentIlf)) return false;
    Notify(state, kFixedToolWithoutBase);
    SetLastError(state, Status::PointOrFrameCondition);
    return true;
}

/// Unlike an opening this does not ask whether the line's values are still offered.
void ReadDeletedLine(PackageState& state, CInlineForm& form, const Instruction& line) {
    if (form.Keyword == kConditionKeyword || IsBlank(line.params)) return;
    form.FileName(line.fileName);
    if (form.Keyword == "COMMENT") {
        form.SetCommentParamsILF(line.params);
        return;
    }
    if (form.IsSplineSegment()) form.SplineAccessByKey(line.params);
    // The points named below are the deleted line's own, not those of the line opened before.
    StartFromBuiltForm(state, form);
    GetCpVelUnitValue(state, line.params, form);
    form.SetParams(line.params);
}

void DeleteLine(PackageState& state, const Instruction& line) {
    state.CurrentIlf = FindInlineForm(state, line.command, line.variant, line.lineNo).form;
    if (!state.CurrentIlf) return;
    auto& form = *state.CurrentIlf;
    ReadDeletedLine(state, form, line);
    if (state.Failed()) return;
    for (const auto* key : {"POINT1", "POINT2"}) {
        if (form.Has(key) && !IsBlank(form.ValueOf(key))) SetCoopUpdate(state, PointUpdate::Deleted, form.ValueOf(key));
    }
    LogDeletedLine(state, line);
    state.CurrentIlf = nullptr;
}

enum class Verdict { Acceptable, ToCorrect, Refused };

/// What the checks of an accept say of the current form's values, before any point is taught. The operator has been
/// told what stands in the way, and a refusal has set its status.
Verdict CheckValuesToWrite(PackageState& state) {
    auto& form = *state.CurrentIlf;
    if (!CheckValues(state)) return Verdict::ToCorrect;
    if (form.GroupName == kMotionGroup && !CheckIpoMode(state, form)) {
        SetLastError(state, Status::UnknownVariant);
        return Verdict::Refused;
    }
    // Before a point is taught: a line that is refused declares nothing.
    if (form.GroupName == kMotionGroup && !CanDeclareTorqueDataSet(state)) {
        SetLastError(state, Status::Failed);
        return Verdict::Refused;
    }
    return Verdict::Acceptable;
}

std::int32_t AcceptIlf(PackageState& state, const Instruction& line, std::int16_t mode) {
    auto [found, status] = FindInlineForm(state, line.command, line.variant);
    state.CurrentIlf = std::move(found);
    if (status != Status::Ok) {
        SetLastError(state, status);
        return callback::kFailed;
    }
    auto& form = *state.CurrentIlf;
    form.FileName(line.fileName);
    if (!state.EditExistingLine) GetLastQuarnFromIlf(state);

    switch (CheckValuesToWrite(state)) {
    case Verdict::Acceptable:
        break;
    case Verdict::ToCorrect:
        state.ModulProcActive = true;
        return callback::kFormChanged;
    case Verdict::Refused:
        return callback::kFailed;
    }
    state.WarningDue = IsWarningDue(state);
    if (form.GroupName == kMotionGroup) ImplizitTouch(state, line.fileName, mode);
    if (state.Failed()) return callback::kFailed;
    if (form.Keyword == "MOVE") state.DefaultMotionKeyword = form.Variante;
    return callback::kAccepted;
}

/// While the question is open the data list keeps the old frames: the points are still stored in those.
void SettleSplineBlock(PackageState& state) {
    if (CheckKeepRobotCoordinates(state) || state.Failed() || !state.EditExistingLine) return;
    for (const auto& name : state.CurrentIlf->Paramlists()) CatalogList(state, name).WriteToStructure();
}

}  // namespace

bool WouldAccept(PackageState& state) {
    if (CheckFixedToolBase(state)) return false;
    switch (CheckValuesToWrite(state)) {
    case Verdict::Acceptable:
        return true;
    case Verdict::ToCorrect:
        SetLastError(state, Status::PointOrFrameCondition);
        return false;
    case Verdict::Refused:
        return false;
    }
    return false;
}

std::int32_t AcceptLine(PackageState& state, Instruction line, std::int16_t mode) {
    state.HostCallMode = mode;
    PrepareLineRecord(state, line, mode);
    if (state.DisplayOutdated) {
        // Nothing is written that the operator has not seen.
        state.ModulProcActive = true;
        return callback::kFormChanged;
    }
    if (CheckFixedToolBase(state)) return callback::kFailed;
    if (mode == call_mode::kDelete) {
        DeleteLine(state, line);
        return callback::kNone;
    }
    if ((mode == call_mode::kReopen && !OpenForm(state, line)) ||
        (mode == call_mode::kPaste && !InsertCopiedMotions(state, line))) {
        SetLastError(state, Status::Failed);
        return callback::kFailed;
    }

    state.LineBeforeFold = IsLineBeforeFold(state, line.lineNo);
    const auto flags = AcceptIlf(state, line, mode);
    // The Ok of a warning lets the host write the line, so none comes before the values and the points are settled.
    if (flags == callback::kAccepted && !RaiseCollisionWarnings(state) && line.command == "SPL_PARENT") {
        SettleSplineBlock(state);
    }
    const bool operatorsEdit = mode == call_mode::kInsert || mode == call_mode::kChange;
    if (flags == callback::kAccepted && operatorsEdit && !state.BlockChangeRunning) ForgetVanishedChanges(state);
    return flags;
}

}  // namespace deravidedoz
