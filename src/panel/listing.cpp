#include "panel/listing.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "host/codes.h"
#include "text/fold_metadata.h"
#include "text/numbers.h"

namespace deravidedoz::panel {
namespace {

constexpr std::string_view kSplineBlockCommand = "SPL_PARENT";

std::int32_t CountLines(std::string_view text) {
    return Narrow<std::int32_t>(std::ranges::count(text, '\n'));
}

std::int32_t FirstLine(const IMoxFold& fold) {
    return fold.StartLine().LineNo;
}

std::int32_t LastLine(const IMoxFold& fold) {
    return fold.EndLine().LineNo;
}

std::optional<FoldMetadata> MetadataOf(const IMoxFold& fold) {
    return FindFoldMetadata(fold.StartLine().Text);
}

bool IsSplineBlock(const IMoxFold& fold) {
    const auto metadata = MetadataOf(fold);
    return metadata && metadata->command == kSplineBlockCommand;
}

std::int16_t EditMode(const IMoxFold* around, std::int16_t atTopLevel) {
    if (around == nullptr) return static_cast<std::int16_t>(edit_mode::kEditable + atTopLevel);
    return edit_mode::kEditable + (IsSplineBlock(*around) ? edit_mode::kInsideSplineBlock : edit_mode::kInsideFold);
}

/// The line of a new instruction, for a cursor in a spline block but on none of its segments. The block's first and
/// last fold are the ones that hold SPLINE and ENDSPLINE; nothing may get outside of these.
std::int32_t PlaceInBlock(const IMoxFold& block, std::int32_t line) {
    if (line == LastLine(block)) return line + 1;
    const auto folds = block.Childs();
    if (folds.size() > 1 && !MetadataOf(*folds.back())) line = std::min(line, FirstLine(*folds.back()) - 1);
    if (!folds.empty() && !MetadataOf(*folds.front())) line = std::max(line, LastLine(*folds.front()));
    return line + 1;
}

}  // namespace

std::int32_t Replacement::Growth() const {
    return CountLines(text) - (span.end.line - span.begin.line);
}

Listing::Listing(standin::StandIn& standIn, std::shared_ptr<const std::string> text)
    : standIn_(&standIn), text_(std::move(text)), lineCount_(CountLines(*text_)) {}

Listing::Listing(standin::StandIn& standIn, std::shared_ptr<const std::string> text, std::int32_t lineCount)
    : standIn_(&standIn), text_(std::move(text)), lineCount_(lineCount) {}

std::string_view Listing::Text(const Span& span) const {
    return std::string_view(*text_).substr(span.begin.offset, span.end.offset - span.begin.offset);
}

std::optional<std::int32_t> Listing::FirstLineWith(std::string_view part) const {
    const std::string_view text = *text_;
    const auto at = text.find(part);
    if (at >= text.size()) return std::nullopt;
    return CountLines(text.substr(0, at)) + 1;
}

Position Listing::StartOf(std::int32_t line) const {
    if (line == 1) return {};
    if (line == lineCount_ + 1) return {line, text_->size()};
    const auto found = Folds().LineAt(line);
    if (!found) throw Failure(Concat("the program has no line ", line));
    return {line, static_cast<std::size_t>(found->Text.data() - text_->data())};
}

Occurrence Listing::InstructionAt(std::int32_t line) const {
    const auto* fold = InstructionFoldAt(line);
    if (fold == nullptr) return {{}, Lines(line, line), EditMode(Folds().NodeAt(line), edit_mode::kOnClosedFold)};
    const auto metadata = MetadataOf(*fold).value();
    return {{std::string(metadata.command), std::string(metadata.variant), std::string(metadata.revision),
             std::string(metadata.params)},
            Lines(FirstLine(*fold), LastLine(*fold)),
            EditMode(fold->Parent(), edit_mode::kOnClosedFold)};
}

std::optional<Span> Listing::FoldStartingAt(std::int32_t line) const {
    const auto* fold = Folds().NodeAt(line);
    if (fold == nullptr || FirstLine(*fold) != line || !MetadataOf(*fold)) return std::nullopt;
    return Lines(line, LastLine(*fold));
}

Position Listing::PlaceAfter(std::int32_t line) const {
    // Whatever holds the last line ends there.
    if (line == 0 || line == lineCount_) return StartOf(line + 1);
    const auto* fold = InstructionFoldAt(line);
    if (fold == nullptr) return StartOf(line + 1);
    return StartOf(IsSplineBlock(*fold) ? PlaceInBlock(*fold, line) : LastLine(*fold) + 1);
}

std::int16_t Listing::EditModeOfNewLine(std::int32_t line) const {
    return EditMode(Folds().NodeAt(line), edit_mode::kTopLevel);
}

Listing Listing::With(std::span<const Replacement> replacements) const {
    auto size = text_->size();
    auto lineCount = lineCount_;
    for (const auto& replacement : replacements) {
        size += replacement.text.size() - Text(replacement.span).size();
        lineCount += replacement.Growth();
    }
    std::string text;
    // Rounded up, so that a growing program reuses the memory of its last state instead of mapping fresh pages.
    text.reserve(std::bit_ceil(size));
    Position done;
    for (const auto& replacement : replacements) {
        Append(text, Text({done, replacement.span.begin}), replacement.text);
        done = replacement.span.end;
    }
    text.append(*text_, done.offset);
    return {*standIn_, std::make_shared<const std::string>(std::move(text)), lineCount};
}

const IMoxModule& Listing::Folds() const {
    if (!folds_) folds_ = standIn_->Model(text_);
    return *folds_;
}

const IMoxFold* Listing::InstructionFoldAt(std::int32_t line) const {
    const auto* fold = Folds().NodeAt(line);
    while (fold != nullptr && !MetadataOf(*fold)) fold = fold->Parent();
    return fold;
}

Span Listing::Lines(std::int32_t first, std::int32_t last) const {
    return {StartOf(first), StartOf(last + 1)};
}

}  // namespace deravidedoz::panel
