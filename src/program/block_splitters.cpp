#include <algorithm>

#include "program/mox_model.h"
#include "text/failure.h"
#include "text/strings.h"
#include "text/wildcard.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kCrLf = "\r\n";

using Lines = std::vector<std::string_view>;

BlockCut CutAt(std::string_view block, std::size_t lineEnd) {
    if (lineEnd == std::string_view::npos) return {.left = block};
    return {.split = true, .left = block.substr(0, lineEnd), .right = block.substr(lineEnd + 1)};
}

bool BeginsWith(std::string_view line, std::string_view pattern) {
    return MatchesWildcard(Trim(line), Concat(pattern, '*'));
}

/// Has `thinOut` work on the lines in the order of the scan, and puts together what it leaves.
template <typename ThinOut>
std::string RemainingLines(std::string_view block, bool forward, std::span<const std::string_view> args,
                           ThinOut thinOut) {
    if (args.empty()) throw Failure("no line to look for");
    auto lines = Split(block, kCrLf);
    if (lines.size() < 2) return {};
    if (!forward) std::ranges::reverse(lines);
    thinOut(lines);
    if (!forward) std::ranges::reverse(lines);
    std::string text;
    for (const auto line : lines) Append(text, line, kCrLf);
    return text;
}

}  // namespace

BlockCut CMoxModel::TruncateFirstLine(std::string_view block) {
    return CutAt(block, block.find(kCrLf));
}

BlockCut CMoxModel::TruncateLastLine(std::string_view block) {
    const auto closed = block.ends_with(kCrLf) ? kCrLf.size() : 0;
    return CutAt(block, block.substr(0, block.size() - closed).rfind(kCrLf));
}

std::string CMoxModel::TruncateLinesFarArg(std::string_view block, bool forward,
                                           std::span<const std::string_view> args) {
    return RemainingLines(block, forward, args, [&](Lines& lines) {
        for (auto& line : lines) line = Trim(line);
        for (const auto arg : args) {
            const auto found = std::ranges::find_if(lines, [&](auto line) { return BeginsWith(line, arg); });
            lines.erase(lines.begin(), found == lines.end() ? found : found + 1);
        }
    });
}

std::string CMoxModel::TruncateTokenLines(std::string_view block, bool forward,
                                          std::span<const std::string_view> args) {
    return RemainingLines(block, forward, args, [&](Lines& lines) {
        auto next = lines.begin();
        for (const auto arg : args) {
            next = std::find_if(next, lines.end(), [&](auto line) { return BeginsWith(line, arg); });
            if (next != lines.end()) next = lines.erase(next);
        }
    });
}

}  // namespace deravidedoz
