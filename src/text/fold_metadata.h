#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace deravidedoz {

/// The machine-readable comment that ends the first line of an instruction's fold:
///
///     ;FOLD WAIT Time=1 sec;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CWAIT,%VWAIT,%P 2:1
///
/// The members are views into the line.
struct FoldMetadata {
    std::size_t start = 0;  ///< where ";%" stands in the line
    std::string_view revision;
    std::string_view module;
    std::string_view command;
    std::string_view variant;
    std::string_view params;  ///< from "%P" to the end of the line; empty when the fold has none
};

/// The line's own metadata, whatever a comment or a long text in it looks like.
std::optional<FoldMetadata> FindFoldMetadata(std::string_view foldLine);

}  // namespace deravidedoz
