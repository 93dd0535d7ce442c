#include "standin/scanner.h"

#include <algorithm>
#include <utility>

#include "text/numbers.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;

constexpr std::size_t kLongestName = 24;

bool IsConstantCharacter(char c) {
    return IsNameCharacter(c) || c == '.' || c == '+' || c == '-';
}

}  // namespace

bool IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && !IsDigit(name.front()) &&
           std::ranges::all_of(name, IsNameCharacter);
}

void Scanner::SkipBlanks() {
    while (rest_.starts_with(' ') || rest_.starts_with('\t')) rest_.remove_prefix(1);
}

std::string_view Scanner::TakeWhile(bool (*belongs)(char)) {
    SkipBlanks();
    const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(run.size());
    return run;
}

bool Scanner::AtEnd() {
    SkipBlanks();
    return rest_.empty();
}

bool Scanner::Take(std::string_view mark) {
    SkipBlanks();
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(mark.size());
    return true;
}

bool Scanner::Sees(char mark) {
    return !AtEnd() && rest_.front() == mark;
}

std::string_view Scanner::TakeName() {
    return AtEnd() || IsDigit(rest_.front()) ? std::string_view() : TakeWhile(IsNameCharacter);
}

std::optional<std::size_t> Scanner::TakeCount() {
    return ParseInteger(TakeWhile(IsDigit));
}

std::optional<Value> Scanner::TakeValue(std::size_t depth) {
    if (Take("\"")) return TakeText();
    if (!Take("{")) return TakeConstant();
    auto structure = TakeMembers(depth);
    if (!Take("}")) return std::nullopt;
    return structure;
}

std::optional<Value> Scanner::TakeText() {
    const auto end = rest_.find('"');
    const auto text = rest_.substr(0, end);
    if (end == std::string_view::npos || HasLineBreak(text)) return std::nullopt;
    rest_.remove_prefix(end + 1);
    return TextValue(text);
}

std::optional<Value> Scanner::TakeConstant() {
    if (Take("#")) {
        const auto name = TakeName();
        if (name.empty()) return std::nullopt;
        return Value{Kind::Enum, '#' + ToUpper(name)};
    }
    const auto word = TakeWhile(IsConstantCharacter);
    if (const auto number = ParseReal(word)) return NumberValue(*number);
    if (const auto truth = ParseBool(word)) return BoolValue(*truth);
    return std::nullopt;
}

std::optional<Value> Scanner::TakeRow(std::size_t depth) {
    Value row{Kind::Array};
    do {
        auto element = TakeValue(depth + 1);
        if (!element || ++row.size > Value::kMostElements) return std::nullopt;
        row.elements.push_back(std::move(*element));
    } while (!AtEnd());
    return row;
}

std::optional<Value> Scanner::TakeMembers(std::size_t depth) {
    if (depth >= Value::kDeepestNesting) return std::nullopt;
    Value structure{Kind::Structure};
    auto name = TakeName();
    if (!name.empty() && Take(":")) structure.text = ToUpper(std::exchange(name, TakeName()));
    if (name.empty()) return structure;
    structure.members.reserve(
        1 + std::min<std::size_t>(std::ranges::count(rest_.substr(0, rest_.find('}')), ','), Value::kMostMembers));
    while (!name.empty() && structure.members.size() < Value::kMostMembers) {
        const bool isText = Take("[]");
        auto value = TakeValue(depth + 1);
        if (!value || (isText && value->kind != Kind::Text) || FindMember(structure, name) != nullptr) break;
        structure.members.push_back({ToUpper(name), std::move(*value)});
        if (!Take(",")) return structure;
        name = TakeName();
    }
    return std::nullopt;
}

std::optional<Value> ParseValue(std::string_view text, std::size_t depth) {
    Scanner scanner(text);
    auto value = scanner.TakeValue(depth);
    if (!scanner.AtEnd()) return std::nullopt;
    return value;
}

std::optional<Value> ParseStructure(std::string_view text) {
    Scanner scanner(text);
    if (scanner.AtEnd()) return std::nullopt;
    auto structure = scanner.Sees('{') ? scanner.TakeValue() : scanner.TakeMembers();
    if (!scanner.AtEnd()) return std::nullopt;
    return structure;
}

}  // namespace deravidedoz::standin
