/*
 * Starts the point dialogs and ties their lifetime to the answer. Each of the two specific
 * functions creates a dialog, calls its `Init` and passes it to `FirePointDialog`, which puts it
 * in a new holder before opening it.
 */
#include "program/point_global.h"

#include <utility>

#include "model/inline_form.h"

namespace deravidedoz {

void CPointGlobal::SetDialog(std::shared_ptr<PointDialog> dialog) {
    // The old dialog may outlive this holder, and its handler captures `this`.
    if (dialog_) dialog_->AnswerEvent = nullptr;
    dialog_ = std::move(dialog);
    if (!dialog_) return;
    dialog_->AnswerEvent = [this, &state = state_] {
        // The dialog runs a copy of this handler, so clearing `AnswerEvent` here does not destroy
        // the captures still in use.
        SetDialog(nullptr);
        state.OpenHostDialog.reset();
        state.PointDialogHolder.reset();  // the end of this object
    };
}

bool FirePointDialog(ProgramState& state, const std::shared_ptr<PointDialog>& dialog) {
    if (!dialog) return false;
    state.PointDialogHolder = std::make_shared<CPointGlobal>(state);
    state.PointDialogHolder->SetDialog(dialog);
    return OpenDialog(state, dialog, ShownWhen::FireIsTrue);
}

std::string_view StandingApproxChange(const ProgramState& state) {
    // The text is withheld only if a kind is noted and the current form lacks it; without a noted
    // kind or a form it stands.
    const bool otherKind =
        !state.ApproxChangedKind.empty() && state.CurrentIlf && !state.CurrentIlf->Has(state.ApproxChangedKind);
    return otherKind ? std::string_view() : std::string_view(state.ApproxDisplayText);
}

bool FirePointMessage(ProgramState& state, std::string_view key) {
    const auto dialog = std::make_shared<CPointMessage>(state);
    dialog->Init(key, StandingApproxChange(state));
    return FirePointDialog(state, dialog);
}

bool FireChangePosDialog(ProgramState& state, std::string_view key, std::string_view fileName, FrameTriple newFrames) {
    if (state.Failed()) return false;
    const auto dialog = std::make_shared<CPointChangePos>(state);
    dialog->Init(key, state.Tools->GetModulePath(fileName), state.SharedEditModel(), std::move(newFrames));
    return FirePointDialog(state, dialog);
}

}  // namespace deravidedoz
