#include "panel/description.h"

#include <algorithm>
#include <cmath>

#include "standin/lines.h"
#include "standin/rounding.h"
#include "text/numbers.h"
#include "text/strings.h"

// Quoted texts are not escaped, so a quote, a brace or a comma proves nothing. But no text holds a line end, and
// every line begins with notation: the reader goes by how a line begins.

namespace deravidedoz::panel {
namespace {

constexpr auto kNowhere = std::string_view::npos;
/// What the package makes of a text that is no number.
constexpr std::int32_t kUnreadableInteger = 1;

std::string_view Before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

/// From the line's first quote to its last.
std::string_view Quoted(std::string_view line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    return first == last ? std::string_view() : line.substr(first + 1, last - first - 1);
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

/// The text of the number that follows the label.
std::string_view NumberAfter(std::string_view line, std::string_view label) {
    const auto at = line.find(label);
    if (at == kNowhere) return {};
    line.remove_prefix(at + label.size());
    return line.substr(0, line.find_first_of(",}"));
}

void ReadText(ShownField& field, FieldKind kind, std::string_view line) {
    field.kind = kind;
    field.value = kind == FieldKind::Free ? Unescaped(Quoted(line)) : std::string(Quoted(line));
}

void ReadNumber(ShownField& field, FieldKind kind, std::string_view line) {
    line = Before(line, "FORMAT[]");
    field.kind = kind;
    field.value = NumberAfter(line, "VALUE ");
    field.min = ParseReal(NumberAfter(line, "MIN "));
    field.max = ParseReal(NumberAfter(line, "MAX "));
}

void ReadListEntry(ShownField& field, std::string_view line) {
    field.kind = FieldKind::List;
    field.choices.emplace_back(Before(Quoted(line), "\", DISP[] \""));
    if (field.choices.size() == 1) field.value = field.choices.front();
}

void ReadListPosition(ShownField& field, std::string_view line) {
    const auto position = ParseInteger(NumberAfter(line, "POS ")).value_or(0);
    const bool offered = position >= 1 && position <= std::ssize(field.choices);
    field.value = offered ? field.choices[position - 1] : "";
}

void ReadLine(ShownField& field, std::string_view line) {
    if (line.starts_with("NAME[]")) {
        field.name = Quoted(line);
    } else if (line.starts_with("{STATIC:")) {
        ReadText(field, FieldKind::Static, line);
    } else if (line.starts_with("{FREE:")) {
        ReadText(field, FieldKind::Free, line);
    } else if (line.starts_with("{NAME:")) {
        ReadText(field, FieldKind::Name, line);
    } else if (line.starts_with("{NUMBER:")) {
        ReadNumber(field, FieldKind::Number, line);
    } else if (line.starts_with("{FLOAT:")) {
        ReadNumber(field, FieldKind::Real, line);
    } else if (line.starts_with("ITEM[") || line.starts_with(", ITEM[")) {
        ReadListEntry(field, line);
    } else if (line.starts_with(", POS ")) {
        ReadListPosition(field, line);
    } else if (line.starts_with("ASCII FALSE")) {
        field.typable = false;
    }
}

bool StartsField(std::string_view line) {
    return line.starts_with("FIELD[") || line.starts_with("PARAM[");
}

/// Whether a piece after a comma begins with a number and a colon, as an entry does.
bool HoldsAnotherEntry(std::string_view text) {
    for (auto comma = text.find(','); comma != kNowhere; comma = text.find(',', comma + 1)) {
        const auto piece = text.substr(comma + 1, text.find(',', comma + 1) - comma - 1);
        const auto colon = piece.find(':');
        if (colon != kNowhere && ParseInteger(piece.substr(0, colon))) return true;
    }
    return false;
}

std::string WithinLimits(const ShownField& field, double number) {
    if (field.min) number = std::max(number, *field.min);
    if (field.max) number = std::min(number, *field.max);
    return RealToText(std::isfinite(number) ? number : 0);
}

}  // namespace

std::optional<std::string> ShownField::Objection(std::string_view text) const {
    if (kind == FieldKind::Static) return "is static";
    if (kind == FieldKind::List) {
        if (std::ranges::find(choices, text) != choices.end()) return std::nullopt;
        return Concat("does not offer \"", text, '"');
    }
    if (!typable && (kind == FieldKind::Free || kind == FieldKind::Name)) return "takes no typed text";
    // The package would read "P1, 5:50" as two changes, and the second would never be shown.
    const bool endsAtComma = commas == Commas::EndTheValue && text.find(':', text.find(',')) != kNowhere;
    if (endsAtComma || (commas == Commas::KeptUpToAnEntry && HoldsAnotherEntry(text))) return "takes one value only";
    return std::nullopt;
}

void ShownField::Enter(std::string_view text) {
    const auto entry = Trim(Before(text, ","));
    switch (kind) {
    case FieldKind::Free:
        value = commas == Commas::EndTheValue ? Before(text, ",") : text;
        break;
    case FieldKind::Name:
        value = entry;
        break;
    case FieldKind::Number:
        value = WithinLimits(*this, standin::NearestLong(entry).value_or(kUnreadableInteger));
        break;
    case FieldKind::Real:
        value = WithinLimits(*this, LeadingNumber(entry));
        break;
    default:
        value = text;
    }
}

std::vector<ShownField> ReadDescription(std::string_view description) {
    std::vector<ShownField> fields;
    while (!description.empty()) {
        const auto line = standin::TakeLine(description);
        if (StartsField(line)) {
            fields.emplace_back();
        } else if (!fields.empty()) {
            ReadLine(fields.back(), line);
        }
    }
    return fields;
}

}  // namespace deravidedoz::panel
