#include "package/opening.h"

#include <utility>

#include "catalog/coop_forms.h"
#include "catalog/definitions.h"
#include "catalog/param_access.h"
#include "catalog/torque_forms.h"
#include "package/call_frame.h"
#include "package/change_log.h"
#include "package/criteria.h"
#include "package/fill.h"
#include "package/fill_rules.h"
#include "package/fold_context.h"
#include "package/lifecycle.h"
#include "package/package_tag.h"
#include "program/coop.h"
#include "program/frame_list.h"
#include "program/implicit_touch.h"
#include "program/insert_position.h"
#include "program/spline_parent.h"
#include "waitcond/condition_reader.h"

namespace deravidedoz {
namespace {

constexpr Message kRobotNotCalibrated{"RobotNotCalibrated", 23};
constexpr Message kNoFoldModel{"ErrorGettingPlyview", 10};
constexpr Message kSplineDataMissing{"MissingData", 32};

bool Refuse(PackageState& state, Status status) {
    SetLastError(state, status);
    return false;
}

/// Decides whether the request begins an edit or goes on with one, and takes over what a soft key has chosen.
void TakeUpRequest(PackageState& state, Instruction& line) {
    // A stored fold may hold what no field would, and the line has to be written again as it was read.
    line.params = OneLine(line.params);
    if (!state.ModulProcActive) {
        state.EditExistingLine = !IsBlank(line.params) || state.BlockChangeRunning;
        if (!IsBlank(line.params) || !state.BlockChangeRunning) ForgetOperatorsEdits(state);
    } else if (!state.PendingVariant.empty()) {
        if (!state.PendingCommand.empty()) line.command = std::exchange(state.PendingCommand, "");
        line.variant = std::exchange(state.PendingVariant, "");
    }
    if (line.command == "MOVE" && line.variant.empty()) line.variant = state.DefaultMotionKeyword;
}

Status LookUpForm(PackageState& state, const Instruction& line) {
    auto [form, status] = FindInlineForm(state, line.command, line.variant, line.lineNo);
    state.CurrentIlf = std::move(form);
    return status;
}

/// The line takes the form's command and variant only when the catalogue has that form.
bool SubstituteForm(PackageState& state, Instruction& line, std::string_view command, std::string_view variant) {
    auto [form, status] = FindInlineForm(state, command, variant, line.lineNo);
    state.CurrentIlf = std::move(form);
    if (status != Status::Ok) return Refuse(state, Status::Failed);
    line.command = command;
    line.variant = variant;
    return true;
}

/// "A motion" is a segment inside a spline block, and a PTP anywhere else.
bool SelectMotionIlf(PackageState& state, Instruction& line, std::int16_t edMode) {
    const auto* module = state.HostFoldModule.get();
    const auto text = Trim(CMoxModel::GetActLine(module, line.lineNo).value_or(""));
    const bool inFold =
        edit_mode::Place(edMode) != edit_mode::kTopLevel && edit_mode::Place(edMode) != edit_mode::kOnClosedFold;
    const bool onLastLine = !text.empty() && text.starts_with(Trim(CMoxModel::GetParentEndLine(module, line.lineNo)));
    if (inFold && !onLastLine && FillSplineParentInfo(state, line.fileName, line.lineNo)) {
        return SubstituteForm(state, line, "SPLINE", "SPL");
    }
    return SubstituteForm(state, line, "MOVE", "PTP");
}

/// The wildcard holds the place of a motion that is yet to be taught. Only a paste keeps it as it is.
bool CheckPtpWildcard(PackageState& state, Instruction& line) {
    if (state.IsPasting()) return true;
    if (!SubstituteForm(state, line, "MOVE", "PTP")) return false;
    line.params.clear();
    state.EditExistingLine = false;
    return true;
}

bool ChooseForm(PackageState& state, Instruction& line, std::int16_t edMode) {
    if (!state.CurrentIlf->IsFileTypAllowed(line.fileName)) {
        RefuseFileType(state, line.fileName);
        return Refuse(state, Status::Refused);
    }
    state.HostFoldModule = state.EditModel().FillMoxModule();
    if (!state.HostFoldModule) {
        Notify(state, kNoFoldModel);
        return Refuse(state, Status::Failed);
    }
    if (line.variant == "COMMAND" && line.params.empty()) return SelectMotionIlf(state, line, edMode);
    if (line.variant == "PTP_WC") return CheckPtpWildcard(state, line);
    return true;
}

bool ReadPlace(PackageState& state, const Instruction& line, std::int16_t edMode) {
    state.EditModel().EdMode = edMode;
    if (const auto refusal = CheckInsertInFold(state, line.lineNo, edMode)) {
        Notify(state, *refusal);
        return Refuse(state, Status::Refused);
    }
    auto& form = *state.CurrentIlf;
    if (form.ParentKey == "SPL_PARENT") {
        form.SplineAccessByKey(line.params);
        // A stored segment that cannot be read is refused here, before the controller's requests are answered.
        form.SetParams(line.params);
        state.EditModel().ProgLineNo = line.lineNo;
        if (state.Failed() ||
            !FillSplineParentInfo(state, line.fileName, line.lineNo, form.ParentKey, form.ParentVar)) {
            ShowMessageDb(state, kSplineDataMissing, "SplineParameter");
            return Refuse(state, Status::Failed);
        }
    } else if (form.Keyword == "SPL_PARENT" && state.EditExistingLine && !state.IsPasting()) {
        ReadFoldContext(state, line.lineNo);
    }
    return true;
}

std::string GetInnerTqmCall(PackageState& state, int lineNo) {
    if (state.IsPasting() || !state.EditExistingLine) return {};
    state.EditModel().InnerCode = CMoxModel::GetInnerCode(state.HostFoldModule.get(), lineNo);
    return FindTqmCallName(state, state.EditModel().InnerCode);
}

/// The controller asks for this when its partners have changed.
void UpdateCoopSyncList(PackageState& state) {
    if (state.Client->GetVar("$MV_COOP_UPDATE") != "1") return;
    state.CoopListUpdated = true;
    if (state.IlfCatalog.Find("MOTSYNC") != nullptr) {
        LoadCoopControllers(state);
        if (state.ParamListCatalog.Find("SyncList") != nullptr) state.ParamListCatalog.Remove("SyncList");
        InitParamListSyncList(state);
    }
    state.Client->SetVar("$MV_COOP_UPDATE", "0");
}

/// Sets up the lists that all motions share for this one, before its values go in.
void PrepareForm(PackageState& state, const Instruction& line) {
    UpdateCoopSyncList(state);
    auto& form = *state.CurrentIlf;
    form.FileName(line.fileName);
    form.TorqueMonID = GetInnerTqmCall(state, line.lineNo);
    SetFramesParamAccess(state);
    // The operator chooses the interpolation mode only while the controller does not.
    if (form.GroupName == kMotionGroup) ShowIpoModeUnlessAutomatic(state);
    SetSplineParamAccess(state, form);
    AdaptApproxParams(state, line.params);
}

/// There is no way back from a condition, so a block change leaves a plain WAIT FOR what it is.
bool OpensAsCondition(const PackageState& state) {
    return state.CurrentIlf->Variante == "WAIT_FOR" && state.EditExistingLine && !state.BlockChangeRunning;
}

/// How an opening without a form ended. A form that is refused in this file or at this place leaves the edit as it was:
/// a refresh of an existing line that is refused once is still about that line.
enum class Ending { Through, Refused };

Ending Open(PackageState& state, Instruction& request, std::int16_t edMode) {
    const auto formBefore = state.CurrentIlf;
    const bool refresh = IsBlank(request.params) && (state.ModulProcActive || state.BlockChangeRunning);
    if (const auto status = LookUpForm(state, request); status != Status::Ok) {
        SetLastError(state, status);
        return Ending::Through;
    }
    if (!ChooseForm(state, request, edMode)) return Ending::Refused;

    auto line = request;
    const auto tag = SplitPackageTag(state, line.params);
    if (tag) line.params = tag->motion;
    if (!ReadPlace(state, line, edMode)) return Ending::Refused;
    PrepareForm(state, line);

    const bool asCondition = OpensAsCondition(state);
    FillIlfFromParams(state, {.fileName = line.fileName,
                              .params = IsBlank(line.params) ? "" : std::string_view(line.params),
                              .tag = tag ? &*tag : nullptr,
                              .sameForm = refresh && formBefore.Get() == state.CurrentIlf.Get(),
                              .valuesOnly = asCondition});
    if (state.Failed()) return Ending::Through;
    WriteChangeLogFrom(state, line);
    if (asCondition) {
        ConvertWaitForToEwf(state);
        request.command = state.CurrentIlf->Keyword;
        request.variant = state.CurrentIlf->Variante;
    }
    SwitchTorqMonCriterion(state, line.fileName);

    // The acceptance of an existing line compares with the line as it is stored, not with the last refresh.
    if (!state.EditExistingLine) {
        ShowNewLine(state, refresh ? state.ShownIlf.Get() : nullptr);
    } else if (!refresh) {
        state.ShownIlf = state.CurrentIlf->Copy();
    }
    StripSyncParams(state);
    return Ending::Through;
}

enum class Opening { Opened, Failed, Refused };

template <typename Work>
Opening RunOpening(PackageState& state, Instruction& line, const Work& work) {
    auto ending = Ending::Through;
    const bool opened = RunCall(state, OnFailure::KeepQuiet, [&] {
        if (!CheckRobotCalibrated(state)) return;
        TakeUpRequest(state, line);
        ending = work();
    });
    if (opened) return Opening::Opened;
    state.CurrentIlf = nullptr;
    if (ending == Ending::Refused) return Opening::Refused;
    state.EditExistingLine = false;
    return Opening::Failed;
}

}  // namespace

bool CheckRobotCalibrated(ModelState& state) {
    const auto calibrated = state.Client->GetVar("$ROB_CAL");
    if (calibrated && *calibrated != "FALSE") return true;
    Notify(state, calibrated ? kRobotNotCalibrated : kInternalError);
    SetLastError(state, calibrated ? Status::NotCalibrated : Status::Failed);
    return false;
}

bool OpenForm(PackageState& state, Instruction& line, std::int16_t edMode) {
    return RunOpening(state, line, [&] { return Open(state, line, edMode); }) == Opening::Opened;
}

DescribedForm OpenAndDescribeForm(PackageState& state, Instruction& line, std::int16_t edMode) {
    DescribedForm result{.description = ""};
    state.DisplayOutdated = false;
    const auto opening = RunOpening(state, line, [&] {
        if (auto handover = CancelForeignIlf(state, line.command)) {
            result.description = std::move(*handover);
            return Ending::Through;
        }
        const auto ending = Open(state, line, edMode);
        if (!state.Failed()) result = {state.CurrentIlf->GetFormated(), callback::kFormFilled};
        return ending;
    });
    switch (opening) {
    case Opening::Opened:
        return result;
    case Opening::Refused:
        return {.description = std::nullopt, .flags = callback::kFailed};
    case Opening::Failed:
        break;
    }
    return {.description = "", .flags = callback::kFailed};
}

}  // namespace deravidedoz
