#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "panel/listing.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// The open program and the cursor in it. The stand-in holds the text, so that the package sees every change.
/// What cannot be done throws `Failure` and changes nothing.
class Document {
public:
    explicit Document(standin::StandIn& standIn) : standIn_(standIn) {}

    void Open(std::string_view fileName);
    const std::string& FileName() const { return standIn_.FileName(); }
    /// Valid until the next change.
    const Listing& Current();

    std::int32_t Cursor() const { return cursor_; }
    void Goto(std::int32_t line);
    void Find(std::string_view text);
    Occurrence InstructionAtCursor();
    /// Where a new instruction goes.
    Position Place();

    /// Puts in the empty line that stands for a new instruction until it is written over or taken out again.
    Span MakeRoom(Position place);
    void TakeRoomBack();

    /// Puts an instruction's lines in, and the cursor on the first of them.
    void Write(const Replacement& instruction);
    /// The cursor goes to the line before, so that the next new instruction takes the place.
    void Remove(const Span& span);
    /// The cursor stays with its instruction.
    void Replace(std::span<const Replacement> replacements);

private:
    void Publish(Listing listing);
    void MoveCursor(std::int32_t line);

    standin::StandIn& standIn_;
    std::optional<Listing> listing_;
    std::optional<Listing> withoutRoom_;
    std::int32_t cursor_ = 0;
    /// Known after a write, which saves the next insertion a pass over the whole program.
    std::optional<Position> place_;
};

}  // namespace deravidedoz::panel
