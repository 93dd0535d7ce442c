#pragma once

#include <string>
#include <string_view>

#include "package/package_state.h"
#include "program/block_changer.h"

namespace deravidedoz {

/// Repeats the recorded changes on one fold and replaces its text. The text becomes empty when the fold is another
/// instruction or cannot take the changes, and stays as it is after a failure. Runs in a call frame of its own.
void ChangeFold(PackageState& state, CBlockChanger& record, std::string& foldText, std::string_view lineReference);

}  // namespace deravidedoz
