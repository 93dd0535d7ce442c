/*
 * Carries out the operator's answers about a renamed point, and to a plain message with Ok and
 * Cancel. The copy and exist dialogs do the work, post a message naming the outcome, and pass the
 * result to `Settle`, which rejects, confirms or leaves the operator to accept again. Touch-up,
 * message keys and logging are shared through `RenamedPointDialog`.
 */
#include "program/point_questions.h"

#include "program/points.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

CTextField* ShownPoint(const ProgramState& state, PointKind kind) {
    // Null when no form is shown or the form has no such field, so callers have to test it.
    return state.ShownIlf ? state.ShownIlf->Find<CTextField>(FieldOf(kind)) : nullptr;
}

}  // namespace

std::string_view FieldOf(PointKind kind) {
    // Point and HelpPoint share the first field.
    return kind == PointKind::TargetPoint ? kPoint2 : kPoint1;
}

void TakePointAsShown(ProgramState& state, PointKind kind, std::string_view pointName) {
    if (CTextField* point = ShownPoint(state, kind)) point->Value(pointName);
}

// RenamedPointDialog

HostDialogCommand RenamedPointDialog::Command() const {
    auto command = Question(question_.key, Softkeys::CancelYesNo);
    command.Params = {question_.pointName, question_.frames.tool, question_.frames.base, question_.frames.ipoMode};
    return command;
}

bool RenamedPointDialog::TouchUp() {
    // A missing client counts as a failed touch-up, and the update is recorded only after success.
    if (!client_ || !client_->TouchUpPoint(PointPath(question_.modulePath, question_.pointName), question_.frames)) {
        return false;
    }
    SetCoopUpdate(state_, PointUpdate::TouchedUp, question_.pointName);
    return true;
}

bool RenamedPointDialog::IsKelvra() const {
    return ToUpper(application_).ends_with("KELVRA");
}

std::string_view RenamedPointDialog::KeyPrefix() const {
    // For a TargetPoint, the outcome `Copied` gives `TargetPointCopied`, but `PointCopied` when
    // the application name ends in KELVRA in any letter case.
    if (question_.kind == PointKind::Point || IsKelvra()) return "Point";
    return question_.kind == PointKind::HelpPoint ? "HelpPoint" : "TargetPoint";
}

std::string RenamedPointDialog::KeyFor(std::string_view outcome) const {
    return Concat(KeyPrefix(), outcome);
}

void RenamedPointDialog::Post(std::string key) {
    state_.PointDialogs->PostMessage({.Module = std::string(IsKelvra() ? "MVKELVRA" : kPackageModule),
                                      .Owner = application_,
                                      .Key = std::move(key),
                                      .Params = {question_.pointName}});
}

void RenamedPointDialog::LogTouchUp() {
    WriteLog(state_, "TouchUp", Concat(KeyPrefix(), ", ", question_.pointName), kPointLog);
}

void RenamedPointDialog::Settle(bool pointReady) {
    if (!pointReady) {
        Reject();
    } else if (question_.kind == PointKind::HelpPoint || state_.WarningDue) {
        // The second point or the warning is still to come, so the operator has to accept once more.
        TakePointAsShown(state_, question_.kind, question_.pointName);
    } else {
        Confirm();
    }
}

// CPointCopy

void CPointCopy::OnAnswer(PointDlgAnswer answer) {
    if (answer != PointDlgAnswer::Cancel) Settle(FireCopyMsg(answer));
}

bool CPointCopy::FireCopyMsg(PointDlgAnswer answer) {
    // No means that the point is touched up instead of copied. Without a client, control falls
    // through and ends as `NotCopied`.
    if (client_ && answer == PointDlgAnswer::No) {
        const bool taught = TouchUp();
        Post(taught ? "PointImplizitTouched" : KeyFor("UnTouched"));
        return taught;
    }
    const bool copied = client_ && answer == PointDlgAnswer::Yes && CopyPreviousPoint();
    if (copied) LogTouchUp();
    Post(KeyFor(copied ? "Copied" : "NotCopied"));
    return copied;
}

bool CPointCopy::CopyPreviousPoint() {
    // The shown field still has the previous name while `question_` has the new one. `Settle` may
    // overwrite the field, so the copy has to come before it.
    const CTextField* previous = ShownPoint(state_, question_.kind);
    if (previous == nullptr) return false;
    const auto value = client_->GetVar(PointPath(question_.modulePath, previous->Value()));
    if (!value) return false;
    // The type is derived from the value that was read, so the new declaration fits what it is
    // given.
    return DeclareInDataList(
        *client_, question_.modulePath,
        Concat("DECL ", PointTypeOf(*value), ' ', PointVariable(question_.pointName), '=', *value));
}

// CPointExist

void CPointExist::OnAnswer(PointDlgAnswer answer) {
    // No leaves the point as it is and counts as ready; the `||` then skips the touch-up. Only a
    // Yes whose touch-up fails leads to a rejection.
    if (answer != PointDlgAnswer::Cancel) Settle(answer != PointDlgAnswer::Yes || FireTouchUpMsg());
}

bool CPointExist::FireTouchUpMsg() {
    const bool taught = TouchUp();
    if (taught) LogTouchUp();
    Post(KeyFor(taught ? "Touched" : "UnTouched"));
    return taught;
}

// CPointMessage

void CPointMessage::Init(std::string_view key, std::string_view logText) {
    key_ = key;
    logText_ = logText;
}

HostDialogCommand CPointMessage::Command() const {
    return Question(key_, Softkeys::CancelOk);
}

void CPointMessage::OnAnswer(PointDlgAnswer answer) {
    constexpr LogOrigin kWarningLog{kLogSource, kPackageModule, 100, kPackageModule};
    // Ok has the same value as No, 6; this dialog offers only Ok in that slot.
    if (answer != PointDlgAnswer::Ok) {
        Reject();
        return;
    }
    // Confirming comes first, so a confirmation that throws leaves no log record of the change.
    Confirm();
    if (!logText_.empty()) WriteLog(state_, "Change", Concat(' ', logText_), kWarningLog);
}

}  // namespace deravidedoz
