#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/fold_model.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// The start of a line, or of the one that would follow the last.
struct Position {
    std::int32_t line = 1;
    std::size_t offset = 0;
};

/// Whole lines, from `begin` up to but not including `end`.
struct Span {
    Position begin;
    Position end;
};

/// What the package knows an instruction by. All empty for a plain line.
struct Instruction {
    std::string command;
    std::string variant;
    std::string revision;
    std::string params;
};

/// An instruction where it stands.
struct Occurrence {
    Instruction instruction;
    Span span;
    std::int16_t editMode = 0;
};

struct Replacement {
    Span span;
    std::string text;  ///< whole lines, each ending with LF

    /// By how many lines the program grows.
    std::int32_t Growth() const;
};

/// One state of a program's text. It never changes, and its folds are only worked out when a question needs them.
class Listing {
public:
    /// Each line of the text ends with LF.
    Listing(standin::StandIn& standIn, std::shared_ptr<const std::string> text);

    const std::shared_ptr<const std::string>& Text() const { return text_; }
    std::string_view Text(const Span& span) const;
    std::int32_t LineCount() const { return lineCount_; }
    std::optional<std::int32_t> FirstLineWith(std::string_view part) const;
    /// For a line from 1 to one past the last.
    Position StartOf(std::int32_t line) const;

    /// The innermost fold with metadata that holds the line, or else the line itself.
    Occurrence InstructionAt(std::int32_t line) const;
    /// The lines of the fold with metadata that starts on this line.
    std::optional<Span> FoldStartingAt(std::int32_t line) const;
    /// Where a new instruction goes when the cursor is on this line, or on 0.
    Position PlaceAfter(std::int32_t line) const;
    /// For the empty line that stands in for a new instruction.
    std::int16_t EditModeOfNewLine(std::int32_t line) const;

    /// The replacements are in the order of the text and do not overlap.
    Listing With(std::span<const Replacement> replacements) const;

private:
    Listing(standin::StandIn& standIn, std::shared_ptr<const std::string> text, std::int32_t lineCount);
    const IMoxModule& Folds() const;
    const IMoxFold* InstructionFoldAt(std::int32_t line) const;
    Span Lines(std::int32_t first, std::int32_t last) const;

    standin::StandIn* standIn_;
    std::shared_ptr<const std::string> text_;
    std::int32_t lineCount_;
    mutable std::shared_ptr<const IMoxModule> folds_;
};

}  // namespace deravidedoz::panel
