#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/frame.h"

namespace deravidedoz::standin {

struct Member;

/// A value of the robot language.
struct Value {
    enum class Kind : std::uint8_t { Unset, Bool, Number, Enum, Text, Structure, Array };

    /// They keep the work and the recursion small, whatever a file or a script holds.
    static constexpr std::size_t kMostMembers = 256;
    static constexpr std::size_t kMostElements = 8192;
    static constexpr std::size_t kDeepestNesting = 32;

    Kind kind = Kind::Unset;
    /// A constant as the controller writes it, a text without its quotes, or the name of a structure's type.
    std::string text;
    std::vector<Member> members;
    /// Never empty in an array. The last one also stands for all that follow it, up to `size`.
    std::vector<Value> elements;
    std::size_t size = 0;
};

struct Member {
    std::string name;  ///< in capitals, without "[]"
    Value value;
};

Value BoolValue(bool truth);
Value NumberValue(double number);
Value TextValue(std::string_view text);
/// A FRAME; nothing when a coordinate is not finite.
std::optional<Value> FrameValue(const Frame& frame);
/// Any structure that has one of X, Y, Z, A, B and C. Those that it lacks count as 0.
std::optional<Frame> AsFrame(const Value& value);

/// Null when there is none. Names ignore letter case, and elements count from 1.
const Value* FindMember(const Value& structure, std::string_view name);
Value* FindMember(Value& structure, std::string_view name);
const Value* FindElement(const Value& array, std::size_t index);
Value* FindElement(Value& array, std::size_t index);

/// Whether the controller lets `source` be written over `target`: each part that both have is of the same kind.
bool Fits(const Value& target, const Value& source);
/// Writes the parts that `source` has and keeps the others.
void Overlay(Value& target, Value source);

/// As the controller reads it: 2.5, #BASE, "P1" or {FDAT: TOOL_NO 1,POINT2[] " "}; an array's elements in a row.
std::string Format(const Value& value);
/// The same, but a text comes without its quotes.
std::string FormatBare(const Value& value);
/// With "[]" behind the name of a text.
std::string ShownName(const Member& member);

}  // namespace deravidedoz::standin
