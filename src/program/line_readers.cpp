#include <algorithm>
#include <utility>

#include "model/helpers.h"
#include "model/services.h"
#include "program/fold_pieces.h"
#include "program/program_state.h"
#include "text/fold_metadata.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr auto kNowhere = std::string_view::npos;

std::string_view SkipWhiteSpace(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
}

/// The piece is taken to begin with its mark, wherever that stands.
std::string_view MarkedValue(std::string_view line, std::string_view separator, std::string_view mark) {
    const auto piece = LastPieceWith(line, separator, mark);
    return Trim(piece.substr(Left(piece, mark.size()).size()));
}

constexpr std::string_view kTagOpening = ";%{";

/// Whether a ";%{PE}%" begins there, whatever its tag of one or two characters.
bool IsTagAt(std::string_view line, std::size_t at) {
    constexpr std::string_view kClosing = "}%";
    if (!line.substr(at).starts_with(kTagOpening)) return false;
    const auto rest = line.substr(at + kTagOpening.size());
    for (const std::size_t length : {1U, 2U}) {
        if (rest.substr(Left(rest, length).size()).starts_with(kClosing)) return true;
    }
    return false;
}

/// Where the last tag of the line begins.
std::size_t FindLastTag(std::string_view line) {
    for (auto at = line.rfind(kTagOpening); at != kNowhere; at = line.substr(0, at).rfind(kTagOpening)) {
        if (IsTagAt(line, at)) return at;
    }
    return kNowhere;
}

/// Where the aggregate at the start of the text closes. A brace in a text in quotes, such as a controller's name, is
/// part of the text, and an aggregate inside is taken whole.
std::size_t AggregateEnd(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (text[at] == '{') {
            ++depth;
        } else if (text[at] == '}' && --depth == 0) {
            return at;
        }
    }
    return kNowhere;
}

/// A group (0: all) of the pattern's only match.
std::string OnlyMatch(ModelState& state, std::string_view text, std::string_view pattern, std::size_t group) {
    std::string matched;
    Guarded(state, [&] {
        auto matches = state.Services.CreateRegex()->Search(text, pattern, {.multiLine = true});
        if (matches.size() == 1 && group < matches.front().groups.size()) {
            matched = std::move(matches.front().groups[group]);
        }
    });
    return matched;
}

}  // namespace

std::string_view CMoxModel::GetParamFromFold(std::string_view foldLine, std::string_view separator) {
    if (separator == ",") {
        if (const auto metadata = FindFoldMetadata(foldLine)) return metadata->params;
    }
    for (const auto piece : Split(foldLine, separator)) {
        if (Contains(piece, "%P")) return foldLine.substr(piece.data() - foldLine.data());
    }
    return {};
}

std::string_view CMoxModel::GetVarianteFromFold(std::string_view foldLine, std::string_view separator) {
    return MarkedValue(foldLine, separator, "%V");
}

std::string_view CMoxModel::GetKeywordFromFold(std::string_view foldLine, std::string_view separator) {
    return MarkedValue(foldLine, separator, "%C");
}

std::string_view CMoxModel::MatchDisplayedText(std::string_view foldLine) {
    constexpr std::string_view kFold = ";FOLD ";
    auto line = SkipWhiteSpace(foldLine);
    if (!EqualsIgnoreCase(line.substr(0, kFold.size()), kFold)) return {};
    line = SkipWhiteSpace(line.substr(kFold.size()));
    line = line.substr(0, line.find('\n'));
    // A comment may quote a tag: the line's own metadata counts where it is opened by one.
    const auto metadata = FindFoldMetadata(line);
    const auto end = metadata && IsTagAt(line, metadata->start) ? metadata->start : FindLastTag(line);
    return end == kNowhere ? "" : line.substr(0, end);
}

std::vector<std::string_view> CMoxModel::MatchCurlyBracketsStream(std::string_view block, int count) {
    std::vector<std::string_view> contents;
    while (std::ssize(contents) < count) {
        block = SkipWhiteSpace(block);
        const auto end = AggregateEnd(block);
        const auto colon = block.substr(0, end).find(':');
        if (!block.starts_with('{') || end == kNowhere || colon == kNowhere) break;
        if (!IsValidIdentifier(block.substr(1, colon - 1))) break;
        contents.push_back(Trim(block.substr(colon + 1, end - colon - 1)));
        block.remove_prefix(end + 1);
    }
    return contents;
}

std::string CMoxModel::MatchBlockChangeLineParam(std::string_view params) const {
    return OnlyMatch(*state_, params, R"(Line:\s*(\d+)\s*;+)", 1);
}

std::string CMoxModel::MatchTruncateString(std::string_view expression, std::string_view pattern) const {
    return OnlyMatch(*state_, expression, pattern, 0);
}

}  // namespace deravidedoz
