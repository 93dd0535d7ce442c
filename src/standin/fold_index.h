#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz::standin {

/// Where the lines and the folds of a text lie, found in one pass. Lines count from 1, folds from 0 in the order in
/// which they open.
///
/// A ";FOLD" that is never closed and an ";ENDFOLD" that closes nothing are plain lines. Were such a fold to reach to
/// the end of the text, editing it would replace the rest of the program.
class FoldIndex {
public:
    static constexpr std::int32_t kNoFold = -1;

    struct Fold {
        std::int32_t firstLine = 0;
        std::int32_t lastLine = 0;  ///< 0 as long as it is not closed
        std::int32_t parent = kNoFold;
        std::int32_t next = 0;  ///< the first fold that opens behind its last line
    };

    explicit FoldIndex(std::shared_ptr<const std::string> text);

    const std::shared_ptr<const std::string>& Text() const { return text_; }
    std::int32_t LineCount() const { return static_cast<std::int32_t>(lines_.size()) - 1; }
    /// The lines from `first` to `last`, with their line ends.
    std::string_view Lines(std::int32_t first, std::int32_t last) const;
    /// Without its line end.
    std::string_view Line(std::int32_t lineNo) const;

    const Fold& operator[](std::int32_t fold) const { return folds_[fold]; }
    /// The innermost fold that holds the line, or `kNoFold`.
    std::int32_t FoldAt(std::int32_t lineNo) const;
    std::int32_t ParentOf(std::int32_t fold) const { return IfClosed(folds_[fold].parent); }
    /// For `kNoFold`, the folds of the top level.
    std::vector<std::int32_t> ChildrenOf(std::int32_t fold) const;

private:
    struct LineStart {
        std::uint32_t offset;
        std::int32_t fold;
    };

    /// Answers the fold that is open behind the line.
    std::int32_t AddLine(std::string_view line, std::int32_t open);
    std::int32_t IfClosed(std::int32_t fold) const {
        return fold != kNoFold && folds_[fold].lastLine != 0 ? fold : kNoFold;
    }
    std::int32_t FoldCount() const { return static_cast<std::int32_t>(folds_.size()); }

    std::shared_ptr<const std::string> text_;
    std::vector<LineStart> lines_;  ///< with one more for the end of the text
    std::vector<Fold> folds_;
};

}  // namespace deravidedoz::standin
