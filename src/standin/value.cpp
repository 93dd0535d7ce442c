/*
 * Builds, compares, merges and writes out values of the robot language. A value is a tree, so Fits
 * and Overlay go through target and source side by side and call themselves for each shared part,
 * while Format turns one tree into text. Overlay replaces a part of another kind without
 * complaint, so a caller that must keep the kinds has to ask Fits first.
 */
#include "standin/value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;

// FrameValue and AsFrame both walk this table, and its order is the order in which a frame's
// members are written.
constexpr std::array<std::pair<std::string_view, double Frame::*>, 6> kCoordinates{
    {{"X", &Frame::x}, {"Y", &Frame::y}, {"Z", &Frame::z}, {"A", &Frame::a}, {"B", &Frame::b}, {"C", &Frame::c}}};

// One search for both forms of FindMember: a const structure gives a const pointer. With equal
// names the first one wins.
template <typename Structure>
auto* MemberOf(Structure& structure, std::string_view name) {
    const auto found = std::ranges::find_if(
        structure.members, [name](const Member& member) { return EqualsIgnoreCase(member.name, name); });
    return found == structure.members.end() ? nullptr : &found->value;
}

bool MembersFit(const Value& target, const Value& source) {
    std::size_t count = target.members.size();
    for (const Member& member : source.members) {
        const Value* old = FindMember(target, member.name);
        if (old == nullptr) {
            ++count;
        } else if (!Fits(*old, member.value)) {
            return false;
        }
    }
    // Only members new to the target add to the count: 250 old ones and a source with 6 new and 3
    // shared make 256 and fit, a seventh new one does not.
    return count <= Value::kMostMembers;
}

bool ElementsFit(const Value& target, const Value& source) {
    for (std::size_t i = 0; i < source.elements.size(); ++i) {
        const Value* old = FindElement(target, i + 1);
        // A source that lists more elements than the target's size is refused here, since
        // FindElement gives null beyond it.
        if (old == nullptr || !Fits(*old, source.elements[i])) return false;
    }
    return true;
}

void OverlayMembers(Value& target, Value source) {
    // A type name already there is kept; only a structure without one takes the source's.
    if (target.text.empty()) target.text = std::move(source.text);
    for (Member& member : source.members) {
        if (Value* old = FindMember(target, member.name)) {
            Overlay(*old, std::move(member.value));
        } else {
            target.members.push_back(std::move(member));
        }
    }
}

void AppendValue(std::string& text, const Value& value);

void AppendStructure(std::string& text, const Value& structure) {
    text += '{';
    if (!structure.text.empty()) Append(text, structure.text, ": ");
    std::string_view comma;
    for (const Member& member : structure.members) {
        if (member.value.kind == Kind::Unset) continue;
        // The separator is empty until a member has been written, so skipped unset members leave
        // no stray comma, not even at the start.
        Append(text, std::exchange(comma, ","), ShownName(member), ' ');
        AppendValue(text, member.value);
    }
    text += '}';
}

void AppendArray(std::string& text, const Value& array) {
    // Lives outside the loop so that the last listed element repeats up to the size: elements 0
    // and 1 with size 5 give "0 1 1 1 1".
    std::string element;
    for (std::size_t i = 0; i < array.size; ++i) {
        if (i < array.elements.size()) element = Format(array.elements[i]);
        if (i > 0) text += ' ';
        text += element;
    }
}

void AppendValue(std::string& text, const Value& value) {
    if (value.kind == Kind::Structure) {
        AppendStructure(text, value);
    } else if (value.kind == Kind::Array) {
        AppendArray(text, value);
    } else if (value.kind == Kind::Text) {
        Append(text, '"', value.text, '"');
    } else {
        text += value.text;
    }
}

}  // namespace

Value BoolValue(bool truth) {
    return {Kind::Bool, truth ? "TRUE" : "FALSE"};
}

Value NumberValue(double number) {
    return {Kind::Number, RealToText(number)};
}

Value TextValue(std::string_view text) {
    return {Kind::Text, std::string(text)};
}

std::optional<Value> FrameValue(const Frame& frame) {
    Value value{Kind::Structure, "FRAME"};
    for (const auto& [name, coordinate] : kCoordinates) {
        if (!std::isfinite(frame.*coordinate)) return std::nullopt;
        value.members.push_back({std::string(name), NumberValue(frame.*coordinate)});
    }
    return value;
}

std::optional<Frame> AsFrame(const Value& value) {
    // Stays empty until a coordinate turns up, which tells a structure without any from a frame at
    // zero. A coordinate that is no number rejects the whole value.
    std::optional<Frame> frame;
    for (const auto& [name, coordinate] : kCoordinates) {
        const Value* member = FindMember(value, name);
        if (member == nullptr) continue;
        if (member->kind != Kind::Number) return std::nullopt;
        if (!frame) frame = Frame{};
        (*frame).*coordinate = ToReal(member->text);
    }
    return frame;
}

const Value* FindMember(const Value& structure, std::string_view name) {
    return MemberOf(structure, name);
}

Value* FindMember(Value& structure, std::string_view name) {
    return MemberOf(structure, name);
}

const Value* FindElement(const Value& array, std::size_t index) {
    if (index < 1 || index > array.size) return nullptr;
    // Past the listed elements the last one answers: with 2 listed and size 5, index 4 gives the
    // second. This relies on an array never having an empty list.
    return &array.elements[std::min(index, array.elements.size()) - 1];
}

Value* FindElement(Value& array, std::size_t index) {
    if (index < 1 || index > array.size) return nullptr;
    // One more than asked for, to go on standing for the rest.
    const auto needed = std::min(index + 1, array.size);
    // With 1 listed, size 5 and index 2, the list grows to 3, so a write to the second leaves the
    // third standing for 3 to 5. Growing may move the elements, so pointers from earlier calls
    // must not be kept.
    if (array.elements.size() < needed) array.elements.resize(needed, Value(array.elements.back()));
    return &array.elements[index - 1];
}

bool Fits(const Value& target, const Value& source) {
    // An unset target takes any kind, but an unset source does not fit a target that has one.
    if (target.kind == Kind::Unset) return true;
    return target.kind == source.kind && MembersFit(target, source) && ElementsFit(target, source);
}

void Overlay(Value& target, Value source) {
    if (target.kind == Kind::Structure && source.kind == Kind::Structure) {
        OverlayMembers(target, std::move(source));
    } else if (target.kind == Kind::Array && source.kind == Kind::Array) {
        for (std::size_t i = 0; i < source.elements.size(); ++i) {
            if (Value* old = FindElement(target, i + 1)) Overlay(*old, std::move(source.elements[i]));
        }
    } else {
        // Plain constants and parts of differing kinds are replaced whole, kind included.
        target = std::move(source);
    }
}

std::string Format(const Value& value) {
    std::string text;
    AppendValue(text, value);
    return text;
}

std::string FormatBare(const Value& value) {
    // Only the outermost text loses its quotes; one inside a structure or an array keeps them.
    return value.kind == Kind::Text ? value.text : Format(value);
}

std::string ShownName(const Member& member) {
    return member.value.kind == Kind::Text ? member.name + "[]" : member.name;
}

}  // namespace deravidedoz::standin
