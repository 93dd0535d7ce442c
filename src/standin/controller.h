#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/client.h"
#include "standin/data_list.h"
#include "standin/programs.h"
#include "standin/scope.h"

namespace deravidedoz::standin {

/// The robot controller: its variables, and the robot's position. Paths are those of `IHostClient`.
class Controller {
public:
    /// Starts with the default cell's global variables.
    explicit Controller(Programs& programs);

    std::optional<std::string> Get(std::string_view path);
    bool Put(std::string_view path, std::string_view value);
    bool Declare(std::string_view program, std::string_view declaration);

    VarState StateOf(std::string_view program, std::string_view name);
    /// What follows "#TYP_" for a variable or a part of one; nothing when there is no such thing.
    std::optional<std::string> TypeOf(std::string_view program, std::string_view name);

    void Jog(const Frame& flange);
    /// Stores the robot's position in the point, which is declared if need be.
    bool Teach(std::string_view path, const FrameTriple& frames);

    DataList Globals;

private:
    Scope ScopeOf(std::string_view program);
    bool Declare(std::string_view program, Variable variable);

    Programs& programs_;
};

}  // namespace deravidedoz::standin
