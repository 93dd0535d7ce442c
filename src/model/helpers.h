#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/struct_value.h"
#include "model/model_state.h"

namespace deravidedoz {

// Structure values

/// Null when the text is no aggregate.
std::unique_ptr<HostStructValue> ParseStruct(ModelState& state, std::string_view aggregate);
/// A name that a declaration can take: not empty, not too long, and a valid identifier.
bool IsVariableName(std::string_view name);

struct MemberDefault {
    bool emptyTakesDefault = false;  ///< the setting stands in for an empty member too
    bool namesVariable = false;      ///< the member and the setting are taken only if they are names
};
/// The text member `key`, normalised. The setting "Default" of section `key` stands in for a missing one.
std::string GetStructMemberOrDefault(ModelState& state, HostStructValue& value, std::string_view key,
                                     std::string_view fallback, MemberDefault options);
/// An aggregate of just these members; empty when the text does not parse or lacks one of them.
std::string FormatStructLiteral(ModelState& state, std::string_view aggregate,
                                std::initializer_list<std::string_view> members);
/// The aggregate with the members laid over it; nothing when it does not parse.
std::optional<std::string> MergeStructValue(ModelState& state, std::string_view aggregate, std::string_view members);

// Names and texts

/// Only letters, digits and underscores.
bool IsValidIdentifier(std::string_view name);
/// Nothing for an empty name or one of digits only. Fails for a name that does not end in a digit.
std::optional<std::int32_t> GetTrailingNumber(std::string_view name);
/// From the first opening to the last closing character of the pair, both included; empty when there is none.
std::string_view ExtractEnclosed(std::string_view text, std::string_view pair);

template <typename... Pointers>
bool AllObjectsSet(const Pointers&... objects) {
    return (static_cast<bool>(objects) && ...);
}

// Robot variables and the current form

/// The number of pieces between the separators in the variable's value, plus the offset; 0 when it cannot be read.
int GetVarArraySize(ModelState& state, std::string_view name, std::string_view separator, int offset);
/// Never fails.
bool AnyVariableTrue(ModelState& state, std::initializer_list<std::string_view> names);
/// Whether the variable reads "TRUE" in any letter case. One that cannot be read is off.
bool IsSwitchedOn(ModelState& state, std::string_view name);
/// The name of a tool or base (`kind` is "TOOL" or "BASE") as a fold line shows it: ":name", or empty.
std::string FrameNameSuffix(ModelState& state, std::string_view kind, std::string_view number);
/// What the fold line of a motion with collision detection shows after its frames, without the blank before it.
std::string TorqueMonLabel(const ModelState& state);
/// Empty for a field that is not enabled; nothing when the current form has no such field.
std::optional<std::string> GetEnabledFieldValue(const ModelState& state, std::string_view key);

}  // namespace deravidedoz
