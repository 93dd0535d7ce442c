/*
 * Creates the edit model on demand, and lets go of it together with the forms, focus and change
 * records of an edit.
 */
#include "program/program_state.h"

#include "model/param_list.h"

namespace deravidedoz {

const std::shared_ptr<CMoxModel>& ProgramState::SharedEditModel() {
    if (!editModel_) editModel_ = std::make_shared<CMoxModel>(*this);
    return editModel_;
}

void DropEditState(ProgramState& state) {
    state.CurrentIlf = {};
    state.ShownIlf = {};
    state.OpenParamList = {};
    state.FocusedField = {};
    state.FramesEdited = false;
    state.ChangedFieldEntries = std::make_shared<BlockChangeEntries>();
    state.ChangedParamEntries = std::make_shared<BlockChangeEntries>();
    state.BlockChangeRecord = std::make_shared<CBlockChanger>();
    // The next EditModel() call builds a new model; whoever shares the old one keeps it.
    state.editModel_.reset();
    for (const auto& list : state.ParamListCatalog) list->ForgetEdits();
}

}  // namespace deravidedoz
