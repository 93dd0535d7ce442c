/*
 * Puts a question to the operator and routes the answer back. `Fire` posts the command that the
 * derived class builds and hooks the answer; `HandleAnswer` passes it to `OnAnswer`, then raises
 * `AnswerEvent` for the holder. `Fire` has to run first, since it sets the client and the
 * application name that `Confirm` and `Reject` use.
 */
#include "program/point_dialog.h"

#include <utility>

namespace deravidedoz {

bool OpenDialog(ProgramState& state, const std::shared_ptr<ICDialog>& dialog, ShownWhen shownWhen) {
    state.OpenHostDialog = dialog;
    try {
        // With `FireIsFalse`, a `Fire` that answers false counts as shown, because false == false.
        if (dialog->Fire(kApplication, *state.Client) == (shownWhen == ShownWhen::FireIsTrue)) return true;
    } catch (const Failure&) {
        // No answer will come, and an open dialog bars every touch-up.
        state.OpenHostDialog.reset();
        throw;
    }
    state.OpenHostDialog.reset();
    return false;
}

PointDialog::~PointDialog() {
    // A dialog that was never fired has no client and so reports no release.
    if (HostClient* client = client_.Get()) Attempt([&] { client->DialogReleased(HostClient::kPointDialog); });
}

bool PointDialog::Fire(std::string_view title, HostClient& client) {
    // Owned together with the package, which takes another client when it is started again.
    client_ = std::shared_ptr<HostClient>(state_.Client.Shared(), &client);
    application_ = title;
    auto command = Command();
    command.Module = title;
    command.Owner = title;
    client.DialogOpened(true);
    answer_ = state_.PointDialogs->PostDialog(command);
    if (!answer_) return false;
    answer_->AnswerEvent = [weak = weak_from_this()] {
        if (const auto dialog = weak.lock()) dialog->HandleAnswer();
    };
    return true;
}

HostDialogCommand PointDialog::Question(std::string_view key, Softkeys softkeys) {
    constexpr std::int32_t kUsualKind = 2;
    constexpr std::size_t kSoftkeyCount = 7;
    HostDialogCommand command{.Kind = kUsualKind, .Key = std::string(key)};
    // The answer's value is its slot: Yes goes to 5, No or Ok to 6, hence seven entries, with 1 to
    // 4 not offered.
    command.Softkeys.resize(kSoftkeyCount);
    const auto offer = [&](PointDlgAnswer answer, std::string text) {
        command.Softkeys[static_cast<std::size_t>(answer)] = {std::move(text), true};
    };
    offer(PointDlgAnswer::Cancel, "Cancel");
    if (softkeys == Softkeys::CancelOk) {
        offer(PointDlgAnswer::Ok, "Ok");
    } else {
        offer(PointDlgAnswer::Yes, "Yes");
        offer(PointDlgAnswer::No, "No");
    }
    return command;
}

void PointDialog::HandleAnswer() {
    // Taking the answer out empties the member, so a second event for it finds nothing and
    // returns.
    const auto answer = std::exchange(answer_, {});
    if (!answer) return;
    try {
        OnAnswer(PointDlgAnswer{answer->Answer()});
    } catch (const Failure&) {
        RaiseAnswerEvent();
        throw;
    }
    RaiseAnswerEvent();
}

void PointDialog::RaiseAnswerEvent() const {
    // A copy, since the holder unhooks itself.
    if (const auto handler = AnswerEvent) handler();
}

}  // namespace deravidedoz
