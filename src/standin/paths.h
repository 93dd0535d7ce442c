#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deravidedoz::standin {

/// The one spelling of a path in the cell: "/R1/MAIN.SRC" for "R1\.\MAIN.SRC". Nothing when it leaves the cell or can
/// be no file's name.
std::optional<std::string> CellPath(std::string_view path);
/// For two paths in that spelling.
bool LiesBelow(std::string_view folder, std::string_view path);

/// "/R1/MAIN" for "/R1/MAIN.SRC", and for the program's other paths. Empty for an empty name.
std::string_view ModulePath(std::string_view path);
/// "/R1/MAIN.DAT" for the same.
std::string DataPath(std::string_view path);

/// Whether the path names one of the controller's own data lists, which hold the global variables.
bool IsGlobalList(std::string_view path);

/// "/R1/MAIN/XP1.X" taken apart.
struct VariablePath {
    std::string_view program;  ///< empty for the open one
    std::string_view expression;
};
VariablePath SplitVariablePath(std::string_view path);

}  // namespace deravidedoz::standin
