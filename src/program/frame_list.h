#pragma once

#include "model/inline_form.h"
#include "model/list_field.h"
#include "program/program_state.h"

namespace deravidedoz {

/// When the controller chooses the interpolation mode itself, hides that parameter of the frame list and sets it
/// from the types of tool and base. False when they do not go together.
bool CheckIpoMode(ProgramState& state, bool showMessages = true);
/// The same for a motion form. A segment is checked in its block's frames, whatever the list holds, and changes
/// nothing: its mode is its block's.
bool CheckIpoMode(ProgramState& state, const CInlineForm& form);

/// Fills a list whose `KEY` is "TOOL" or "BASE" with the numbers and names of those frames. A refresh leaves it alone
/// when the names are those listed last.
void FillFrameNameList(ProgramState& state, CListField& list, bool refresh);

}  // namespace deravidedoz
