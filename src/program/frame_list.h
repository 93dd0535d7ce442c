#pragma once

#include "model/inline_form.h"
#include "model/list_field.h"
#include "program/program_state.h"

namespace deravidedoz {

/// Shows the interpolation mode in the frame list, unless the controller chooses it itself. True in that case.
bool ShowIpoModeUnlessAutomatic(ProgramState& state);

/// Whether the edited line is to take the interpolation mode that the types of its tool and base call for. That is
/// so for frames that are new or have been changed in this edit. Other frame data keep the mode that they hold: the
/// points that go with them are stored in it.
bool ChoosesIpoMode(ProgramState& state, const CInlineForm& form);

/// When the controller chooses the interpolation mode itself, hides that parameter of the frame list, and sets it
/// from the types of tool and base where the line is to take that mode. False, with a message, when the types do not
/// go together. A segment is checked in its block's frames, whatever the list holds, and changes nothing: its mode is
/// its block's.
bool CheckIpoMode(ProgramState& state, const CInlineForm& form);

/// Fills a list whose `KEY` is "TOOL" or "BASE" with the numbers and names of those frames. A refresh leaves it alone
/// when the names are those listed last.
void FillFrameNameList(ProgramState& state, CListField& list, bool refresh);

}  // namespace deravidedoz
