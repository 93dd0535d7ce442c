#pragma once

#include <string>

#include "catalog/catalog_state.h"
#include "model/inline_form.h"

namespace deravidedoz {

/// Keeps a value while the operator passes through a motion type that has no field for it.
struct MotionSwitchMemory {
    std::string SavedCpParams;
    std::string SavedPtpParams;
    std::string SavedCpVel;
    std::string SavedVelUnit;
    std::string SavedPtpVel;
    std::string SavedPoint2;
};

// Each of these carries some of the operator's values from the form before a change of motion type or segment type
// into the current form.

void SwitchIlfVelocity(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory);
void SwitchIlfCont(CatalogState& state, const CInlineForm& previous);
void SwitchIlfParamList(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory);
void SwitchIlfPoints(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory);

/// Sets a field of `to` to the value that it has in `from`, provided that both forms have it. Answers whether so.
bool CarryOver(const CInlineForm& from, CInlineForm& to, std::string_view key);

}  // namespace deravidedoz
