#include "panel/document.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz::panel {

void Document::Open(std::string_view fileName) {
    if (!standIn_.Open(fileName)) throw Failure(Concat(fileName, " is no program of this cell"));
    MoveCursor(Current().LineCount());
}

const Listing& Document::Current() {
    auto text = standIn_.Text();
    if (!text) throw Failure("no program is open");
    if (!listing_ || listing_->Text() != text) {
        listing_.emplace(standIn_, std::move(text));
        MoveCursor(std::min(cursor_, listing_->LineCount()));
    }
    return *listing_;
}

void Document::Goto(std::int32_t line) {
    if (line < 0 || line > Current().LineCount()) throw Failure(Concat("the program has no line ", line));
    MoveCursor(line);
}

void Document::Find(std::string_view text) {
    const auto line = Current().FirstLineWith(text);
    if (!line) throw Failure(Concat("no line holds \"", text, '"'));
    MoveCursor(*line);
}

Occurrence Document::InstructionAtCursor() {
    const auto& listing = Current();
    if (cursor_ == 0) throw Failure("no instruction is at the cursor");
    return listing.InstructionAt(cursor_);
}

Position Document::Place() {
    const auto& listing = Current();
    return place_ ? *place_ : listing.PlaceAfter(cursor_);
}

Span Document::MakeRoom(Position place) {
    const Replacement emptyLine{{place, place}, "\n"};
    withoutRoom_ = Current();
    Publish(withoutRoom_->With({&emptyLine, 1}));
    return {place, {place.line + 1, place.offset + emptyLine.text.size()}};
}

void Document::TakeRoomBack() {
    if (withoutRoom_) Publish(*std::exchange(withoutRoom_, std::nullopt));
}

void Document::Write(const Replacement& instruction) {
    const auto start = instruction.span.begin;
    const auto within = Listing(standIn_, std::make_shared<const std::string>(instruction.text)).PlaceAfter(1);
    withoutRoom_.reset();
    Publish(Current().With({&instruction, 1}));
    cursor_ = start.line;
    place_ = Position{start.line + within.line - 1, start.offset + within.offset};
}

void Document::Remove(const Span& span) {
    const Replacement nothing{span, ""};
    Publish(Current().With({&nothing, 1}));
    MoveCursor(span.begin.line - 1);
}

void Document::Replace(std::span<const Replacement> replacements) {
    if (replacements.empty()) return;
    Publish(Current().With(replacements));
    std::int32_t shift = 0;
    for (const auto& replacement : replacements) {
        const auto lastLine = replacement.span.end.line - 1;
        if (lastLine <= cursor_) {
            shift += replacement.Growth();
        } else if (replacement.span.begin.line <= cursor_) {
            shift += std::min(0, lastLine + replacement.Growth() - cursor_);
        }
    }
    MoveCursor(cursor_ + shift);
}

void Document::Publish(Listing listing) {
    standIn_.Text(listing.Text());
    listing_ = std::move(listing);
}

void Document::MoveCursor(std::int32_t line) {
    cursor_ = line;
    place_.reset();
}

}  // namespace deravidedoz::panel
