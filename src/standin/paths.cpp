#include "standin/paths.h"

#include <algorithm>
#include <vector>

#include "standin/lines.h"
#include "text/strings.h"

namespace deravidedoz::standin {
namespace {

constexpr std::string_view kSeparators = "/\\";
/// What can stand in an expression before a "/" does, and so stands in no file name.
constexpr std::string_view kExpressionMarks = "\"<>=";
constexpr std::size_t kExtensionLength = 4;
/// Leaves room for an extension and for the mark of a file that is being written.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLongestPath = 1000;

bool HasProgramExtension(std::string_view path) {
    return path.size() >= kExtensionLength &&
           IsOneOf(ToUpper(path.substr(path.size() - kExtensionLength)), ".SRC", ".SUB", ".DAT");
}

}  // namespace

std::optional<std::string> CellPath(std::string_view path) {
    if (path.size() > kLongestPath || HasControlCharacter(path) ||
        path.find_first_of(kExpressionMarks) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string slashed = ReplaceAll(path, "\\", "/");
    std::vector<std::string_view> names;
    for (const auto name : Split(slashed, "/")) {
        if (name.size() > kLongestName || (name == ".." && names.empty())) return std::nullopt;
        if (name == "..") {
            names.pop_back();
        } else if (!IsOneOf(name, "", ".")) {
            names.push_back(name);
        }
    }
    if (names.empty() || slashed.ends_with('/')) return std::nullopt;
    return '/' + Join(names, "/");
}

bool LiesBelow(std::string_view folder, std::string_view path) {
    return path.size() > folder.size() && path[folder.size()] == '/' &&
           EqualsIgnoreCase(path.substr(0, folder.size()), folder);
}

std::string_view ModulePath(std::string_view path) {
    while (HasProgramExtension(path)) path.remove_suffix(kExtensionLength);
    return path;
}

std::string DataPath(std::string_view path) {
    return path.empty() ? "" : Concat(ModulePath(path), ".DAT");
}

bool IsGlobalList(std::string_view path) {
    const auto name = ModulePath(path.substr(path.find_last_of(kSeparators) + 1));
    return EqualsIgnoreCase(name, "$CONFIG") || EqualsIgnoreCase(name, "$GLOBAL");
}

VariablePath SplitVariablePath(std::string_view path) {
    const auto separator = path.substr(0, path.find_first_of(kExpressionMarks)).find_last_of(kSeparators);
    if (separator == std::string_view::npos) return {"", path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

}  // namespace deravidedoz::standin
