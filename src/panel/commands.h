#pragma once

#include <span>
#include <string_view>

#include "panel/arguments.h"
#include "panel/console.h"
#include "panel/editor.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// What the commands work on.
struct Workplace {
    standin::StandIn& standIn;
    Editor& editor;
    Console& console;
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    /// Reads all its arguments before it acts. Throws `Failure` to refuse.
    void (*run)(Workplace& work, Arguments& args);
};

std::span<const Command> Commands();

}  // namespace deravidedoz::panel
