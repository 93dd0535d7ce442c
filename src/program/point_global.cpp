#include "program/point_global.h"

#include <utility>

namespace deravidedoz {

void CPointGlobal::SetDialog(std::shared_ptr<PointDialog> dialog) {
    if (dialog_) dialog_->AnswerEvent = nullptr;
    dialog_ = std::move(dialog);
    if (!dialog_) return;
    dialog_->AnswerEvent = [this, &state = state_] {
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

bool FirePointMessage(ProgramState& state, std::string_view key) {
    const auto dialog = std::make_shared<CPointMessage>(state);
    dialog->Init(key, state.ApproxDisplayText);
    return FirePointDialog(state, dialog);
}

bool FireChangePosDialog(ProgramState& state, std::string_view key, std::string_view fileName, FrameTriple newFrames) {
    if (state.Failed()) return false;
    const auto dialog = std::make_shared<CPointChangePos>(state);
    dialog->Init(key, state.Tools->GetModulePath(fileName), state.SharedEditModel(), std::move(newFrames));
    return FirePointDialog(state, dialog);
}

}  // namespace deravidedoz
