#pragma once

#include <cstdint>
#include <string>

#include "package/package_state.h"

namespace deravidedoz {

/// Moves the focus to the field with that number. Answers callback flags.
std::int32_t FocusField(PackageState& state, int number);
/// The bar of the focused field, or else that of the form.
std::string SoftKeyBar(const PackageState& state);

}  // namespace deravidedoz
