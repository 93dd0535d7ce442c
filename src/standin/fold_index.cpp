#include "standin/fold_index.h"

#include <algorithm>
#include <utility>

#include "standin/lines.h"
#include "standin/scanner.h"
#include "text/numbers.h"

namespace deravidedoz::standin {
namespace {

/// Guessed on the low side, so that the tables of a usual program never have to grow.
constexpr std::size_t kBytesPerLine = 16;
constexpr std::size_t kBytesPerFold = 128;

/// Whether the line begins with the word, which is given in capitals.
bool BeginsWith(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ToUpper(line[i]) != word[i]) return false;
    }
    return line.size() == word.size() || !IsNameCharacter(line[word.size()]);
}

/// `TakeLine` at the speed of `memchr`, for a text that has no CR.
std::string_view TakeLineUpToLf(std::string_view& text) {
    const auto line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

FoldIndex::FoldIndex(std::shared_ptr<const std::string> text) : text_(std::move(text)) {
    const auto size = static_cast<std::uint32_t>(Narrow<std::int32_t>(text_->size()));
    lines_.reserve(size / kBytesPerLine + 1);
    folds_.reserve(size / kBytesPerFold);
    const bool hasCr = text_->find('\r') != std::string::npos;
    std::int32_t open = kNoFold;
    for (std::string_view rest = *text_; !rest.empty();) {
        if (hasCr) {
            open = AddLine(TakeLine(rest), open);
        } else {
            open = AddLine(TakeLineUpToLf(rest), open);
        }
    }
    lines_.push_back({size, kNoFold});
}

std::int32_t FoldIndex::AddLine(std::string_view line, std::int32_t open) {
    lines_.push_back({static_cast<std::uint32_t>(line.data() - text_->data()), open});
    const auto lineNo = static_cast<std::int32_t>(lines_.size());
    while (line.starts_with(' ') || line.starts_with('\t')) line.remove_prefix(1);
    if (BeginsWith(line, ";FOLD")) {
        lines_.back().fold = FoldCount();
        folds_.push_back({.firstLine = lineNo, .parent = open});
        return lines_.back().fold;
    }
    if (open == kNoFold || !BeginsWith(line, ";ENDFOLD")) return open;
    folds_[open].lastLine = lineNo;
    folds_[open].next = FoldCount();
    return folds_[open].parent;
}

std::string_view FoldIndex::Lines(std::int32_t first, std::int32_t last) const {
    const auto start = lines_[first - 1].offset;
    return std::string_view(*text_).substr(start, lines_[last].offset - start);
}

std::string_view FoldIndex::Line(std::int32_t lineNo) const {
    auto line = Lines(lineNo, lineNo);
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::int32_t FoldIndex::FoldAt(std::int32_t lineNo) const {
    // All around a fold that is not closed are not closed either, so there is no need to look further out.
    return lineNo >= 1 && lineNo <= LineCount() ? IfClosed(lines_[lineNo - 1].fold) : kNoFold;
}

std::vector<std::int32_t> FoldIndex::ChildrenOf(std::int32_t fold) const {
    std::vector<std::int32_t> children;
    const std::int32_t end = fold == kNoFold ? FoldCount() : folds_[fold].next;
    for (std::int32_t child = fold + 1; child < end;) {
        const bool closed = IfClosed(child) != kNoFold;
        if (closed) children.push_back(child);
        child = closed ? folds_[child].next : child + 1;
    }
    return children;
}

}  // namespace deravidedoz::standin
