#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/scope.h"

namespace deravidedoz::standin {

/// A text that names a variable, or a part of one, and holds nothing else. An index may itself be a variable.
std::optional<Reference> ParseReference(const Scope& scope, std::string_view text);

/// The value of a variable, of its comparison with a constant, of a frame expression or of one of the controller's
/// functions.
std::optional<std::string> Evaluate(const Scope& scope, std::string_view expression);

/// Frames joined by ":", each a variable, an aggregate, "INV_POS(...)" or a base on a machine. Not rounded.
std::optional<Frame> EvaluateFrame(const Scope& scope, std::string_view expression);

}  // namespace deravidedoz::standin
