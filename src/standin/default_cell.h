#pragma once

#include <string_view>

namespace deravidedoz::standin {

/// The text of default_cell/controller.txt.
std::string_view DefaultVariables();

}  // namespace deravidedoz::standin
