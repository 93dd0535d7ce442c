/*
 * Receives the host's calls, packs the loose arguments of a program line into an Instruction, and
 * passes it with the shared state_ to the functions that do the work. Many calls go through
 * RunCall, RunFlaggedCall or RunChange, which take the failure policy and, in the latter two,
 * yield the callback flags. The form under edit stays in state_.CurrentIlf between calls, so a
 * change, a parameter list or a touch-up answer acts on whatever form is current then. Touch-up
 * dialogs run beside this: they are held here until they answer or are replaced.
 */
#include "package/cmv.h"

#include <type_traits>
#include <utility>

#include "catalog/torque_forms.h"
#include "model/param_list.h"
#include "package/acceptance.h"
#include "package/block_change.h"
#include "package/call_frame.h"
#include "package/changes.h"
#include "package/focus.h"
#include "package/lifecycle.h"
#include "package/opening.h"
#include "package/param_lists.h"
#include "package/permissions.h"
#include "package/program_text.h"
#include "package/soft_keys.h"
#include "program/point_questions.h"

namespace deravidedoz {
namespace {

// Result of IXVP_ModulProc after a failure; success is 0.
constexpr std::int16_t kProcedureFailed = -3;
// Answer of IXVP_GetSKB when the bar cannot be worked out.
constexpr std::string_view kNoSoftKeyBar = "999";

// Copies the views into strings of its own, so the result neither depends on the host's buffers
// nor writes to them when a callee changes it.
Instruction Line(std::string_view params, std::string_view fileName, std::int16_t lineNo, std::string_view command,
                 std::string_view variant) {
    return {std::string(params), std::string(fileName), lineNo, std::string(command), std::string(variant)};
}

/// The host may hold on to a dialog for longer than the package does, and must not call back then.
template <typename Dialog>
void Replace(std::shared_ptr<Dialog>& held, std::type_identity_t<std::shared_ptr<Dialog>> dialog) {
    // After the move below, held no longer leads to the old dialog, so its handler has to be
    // cleared first.
    if (held) held->AnswerEvent = nullptr;
    // The parameter's type is not deduced, which lets callers pass a plain nullptr to empty the
    // slot.
    held = std::move(dialog);
}

}  // namespace

CMV::CMV(HostServices& services) : state_(services) {
    state_.PointDialogs = services.CreatePointDialogs();
}

// The dialogs come first because their handlers use this object. The catalogue is released in the
// body, while state_ is still whole; members are destroyed only afterwards.
CMV::~CMV() {
    Replace(touchUpDialog_, nullptr);
    Replace(touchCircDialog_, nullptr);
    ReleaseCatalog(state_);
}

void CMV::IXVP_InitMorvel(std::shared_ptr<HostClient> objclient, std::shared_ptr<HostObject> objRes) {
    resources_ = std::move(objRes);
    StartPackage(state_, std::move(objclient));
}

// Reads the status without resetting it, so asking twice gives the same answer until another call
// changes it.
std::int16_t CMV::IXVP_LastError() {
    return static_cast<std::int16_t>(state_.LastErrorStatus);
}

// Starts from a refusal and no flags, so a check that fails before it yields an answer leaves the
// action forbidden.
bool CMV::IXVP_IsAllowed(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szSourceFileName,
                         std::string_view szDestFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                         std::string_view szCmd, std::string_view szVariant, std::string_view /*szRevision*/,
                         std::int16_t nMode) {
    nCallbackFlags = callback::kNone;
    bool allowed = false;
    RunCall(state_, OnFailure::TellOperator, [&] {
        const auto line = Line(szParam, szSourceFileName, nLineNo, szCmd, szVariant);
        allowed = IsActionAllowed(state_, line, szDestFileName, nEdMode, nMode);
    });
    return allowed;
}

void CMV::IXVP_GetInlineForm(std::string& strForm, std::int32_t& nCallbackFlags, std::string_view szParam,
                             std::string_view szFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                             std::string& strCmd, std::string& strVariant, std::string& /*strRevision*/) {
    auto line = Line(szParam, szFileName, nLineNo, strCmd, strVariant);
    auto form = OpenAndDescribeForm(state_, line, nEdMode);
    // Without a description the host's strForm stays as it came, while flags, command and variant
    // are still handed back.
    if (form.description) strForm = std::move(*form.description);
    nCallbackFlags = form.flags;
    // OpenAndDescribeForm works on this line, so a command or variant replaced there reaches the
    // host from here.
    strCmd = std::move(line.command);
    strVariant = std::move(line.variant);
}

void CMV::IXVP_InlineFormGotFocus(std::int32_t& nCallbackFlags, std::int16_t nField) {
    nCallbackFlags = RunFlaggedCall(state_, OnFailure::KeepQuiet, [&] { return FocusField(state_, nField); });
}

void CMV::IXVP_GetSKB(std::string& strSKB, std::int16_t /*nEdMode*/) {
    if (!RunCall(state_, OnFailure::KeepQuiet, [&] { strSKB = SoftKeyBar(state_); })) strSKB = kNoSoftKeyBar;
}

void CMV::IXVP_ChangedInlineForm(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                                 std::int16_t nLineNo, std::string& szCmd, std::string& strVariant,
                                 std::string_view /*szRevision*/) {
    // Kept to tell afterwards whether the change swapped the form object or only altered its
    // fields.
    const auto before = state_.CurrentIlf;
    nCallbackFlags = RunChange(state_, OnFailure::KeepQuiet, [&] {
        return FollowChange(state_, Line(szParam, szFileName, nLineNo, szCmd, strVariant));
    });
    // Objects are compared, not names: if a LIN form gives way to a CIRC form, strVariant becomes
    // CIRC, while a form changed in place, or none at all, leaves the host's text alone.
    if (state_.CurrentIlf && state_.CurrentIlf.Get() != before.Get()) strVariant = state_.CurrentIlf->Variante;
}

void CMV::IXVP_GetParamList(std::string& strForm, std::string& strHandle) {
    const bool opened = RunCall(state_, OnFailure::TellOperator, [&] {
        if (!OpenFocusedList(state_)) return;
        strHandle = ParamListHandle(*state_.CurrentIlf);
        strForm = state_.OpenParamList->GetFormated();
    });
    // The handle is written before the list is formatted, so a failure in between would otherwise
    // send out a handle without its form.
    if (opened) return;
    strForm.clear();
    strHandle.clear();
}

void CMV::IXVP_ChangedParamList(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szHandle) {
    nCallbackFlags =
        RunChange(state_, OnFailure::TellOperator, [&] { return ChangeOpenList(state_, szParam, szHandle); });
}

std::int16_t CMV::IXVP_ModulProc(std::int32_t& nCallbackFlags, std::int16_t nProcID, std::string_view szParams) {
    nCallbackFlags = RunChange(state_, OnFailure::TellOperator,
                               [&] { return HandleModulProc(state_, ModulProcId{nProcID}, szParams); });
    // Judged by the state and not by the flags, so a failure that was only recorded there also
    // gives -3.
    return state_.Failed() ? kProcedureFailed : std::int16_t{0};
}

void CMV::IXVP_SetChildParams(std::int32_t& nCallbackFlags, std::string_view /*szParam*/,
                              std::string_view /*szFileName*/, std::int16_t /*nLineNo*/, std::string_view /*szCmd*/,
                              std::string_view /*szVariant*/, std::string_view /*szRevision*/) {
    // Nothing else is done, but the status is still reset, so that a failure of an earlier call is
    // not read as one of this call.
    SetLastError(state_, Status::Ok);
    nCallbackFlags = callback::kNone;
}

void CMV::IXVP_Accept(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                      std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                      std::string_view /*szRevision*/, std::int16_t nMode) {
    nCallbackFlags = RunFlaggedCall(state_, OnFailure::KeepQuiet, [&] {
        return AcceptLine(state_, Line(szParam, szFileName, nLineNo, szCmd, szVariant), nMode);
    });
}

void CMV::IXVP_GetYELNCode(std::string& strLine, std::string& strFileName, std::string& strSearch,
                           std::int32_t& nCallbackFlags, std::int16_t nMode) {
    auto code = WriteProgramText(state_, strFileName, nMode);
    strLine = std::move(code.text);
    strSearch = std::move(code.search);
    nCallbackFlags = code.flags;
}

void CMV::IXVP_CancelInlineForm() {
    // Reset before EndEdit, so that a failure recorded while the edit ends would stay readable
    // through IXVP_LastError.
    SetLastError(state_, Status::Ok);
    EndEdit(state_);
}

void CMV::IXVP_GetPointName(std::string& strPointName, std::string_view szParam, std::int16_t nPointParam,
                            std::string_view szFileName, std::int16_t nLineNo, std::string_view szCmd,
                            std::string_view szVariant, std::string_view /*szRevision*/, std::string& strTool,
                            std::string& strBase, std::string& strIPO_Mode) {
    SetLastError(state_, Status::Ok);
    // The name comes back with the answer of the touch-up dialog, not here.
    strPointName.clear();
    // Both early returns leave strTool, strBase and strIPO_Mode as the host passed them; only the
    // name has been emptied.
    if (!CheckRobotCalibrated(state_)) return;
    // The package passes itself as the TouchUpOwner, which lets the callee hand over a dialog
    // through SetTouchUpDlg or SetTouchCircDlg.
    auto point = GetIlfPointName(state_, {szParam, nPointParam, szFileName, nLineNo, szCmd, szVariant}, *this);
    if (!point) return;
    strTool = std::move(point->frames.tool);
    strBase = std::move(point->frames.base);
    strIPO_Mode = std::move(point->frames.ipoMode);
}

void CMV::ITouchUp_AnswerObject(const HostTouchUpAnswer& obj) {
    // Kept for an answer without a touch-up too, hence before the check.
    lastTouchUpAnswer_ = obj;
    if (!obj.TouchedUp) return;
    // The operator has just taught this point, so the acceptance need not ask about its name.
    const auto key = Concat("POINT", obj.PointIndex);
    // Index 2 gives POINT2 and the target point; index 1 gives POINT1 and the ordinary kind.
    // Without a form, or without that field in it, this step is skipped, yet the torque defaults
    // below are still set.
    if (state_.CurrentIlf && state_.CurrentIlf->Has(key)) {
        TakePointAsShown(state_, key == "POINT2" ? PointKind::TargetPoint : PointKind::Point,
                         state_.CurrentIlf->ValueOf(key));
    }
    SetTorqueMonitoringDefaults(state_, obj.ResultText);
}

// A null dialog only detaches and drops the one held so far. A real one also gets a handler that
// refers to this object.
void CMV::SetTouchUpDlg(std::shared_ptr<HostTouchUpDialog> dialog) {
    Replace(touchUpDialog_, std::move(dialog));
    if (!touchUpDialog_) return;
    touchUpDialog_->AnswerEvent = [this] {
        Replace(touchUpDialog_, nullptr);
        state_.OpenHostDialog = nullptr;
    };
}

// The answer of this dialog brings the touch-up dialog that follows. It goes through SetTouchUpDlg
// and so gets its own handler; a null one is accepted there.
void CMV::SetTouchCircDlg(std::shared_ptr<HostCircTouchUpDialog> dialog) {
    Replace(touchCircDialog_, std::move(dialog));
    if (!touchCircDialog_) return;
    touchCircDialog_->AnswerEvent = [this](std::shared_ptr<HostTouchUpDialog> next) {
        SetTouchUpDlg(std::move(next));
        Replace(touchCircDialog_, nullptr);
        state_.OpenHostDialog = nullptr;
    };
}

void CMV::IBlockChangeHelper2_GetChanges(std::string_view /*strLastMOXBlock*/,
                                         std::shared_ptr<BlockChange>& objChange) {
    // The host receives the shared record itself, not a copy, and can hand it back to
    // IBlockChangeHelper2_ChangeMOXBlock.
    objChange = state_.BlockChangeRecord;
}

std::int32_t CMV::IBlockChangeHelper2_ChangeMOXBlock(const std::shared_ptr<BlockChange>& objChange,
                                                     std::string& strMOXBlock, std::string_view strParams) {
    SetLastError(state_, Status::Ok);
    // A null record, or one of another class, fails the cast: strMOXBlock stays unchanged and the
    // status stays Ok.
    if (const auto record = std::dynamic_pointer_cast<CBlockChanger>(objChange)) {
        ChangeFold(state_, *record, strMOXBlock, strParams);
    }
    return 0;
}

// The caller owns the object. A null services pointer and a std::exception thrown during
// construction both end in nullptr, so the result has to be tested before use.
Package* CreateDeravidedozPackage(HostServices* services) {
    try {
        return services != nullptr ? new CMV(*services) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace deravidedoz
