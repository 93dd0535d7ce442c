/*
 * Reads a declaration line into a typed variable and writes one back. ParseDeclaration takes type,
 * name, dimensions and value off one Scanner in the order of the text, and IsOfType must accept
 * the value before a Variable is built. A line that fails a check gives nothing. Declaration goes
 * the other way and takes an array's size from the stored dimension text.
 */
#include "standin/variable.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "standin/scanner.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;

std::optional<std::vector<std::size_t>> TakeDimensions(Scanner& scanner) {
    std::vector<std::size_t> dimensions;
    // No brackets, or "[]", give an empty vector; nothing at all means brackets that cannot be
    // read.
    if (scanner.Take("[]") || !scanner.Take("[")) return dimensions;
    do {
        const auto size = scanner.TakeCount();
        if (!size || *size == 0 || *size > Value::kMostElements) return std::nullopt;
        dimensions.push_back(*size);
    } while (scanner.Take(","));
    if (!scanner.Take("]")) return std::nullopt;
    return dimensions;
}

std::string DimensionsText(const std::vector<std::size_t>& dimensions) {
    return dimensions.empty() ? "" : Concat('[', Join(dimensions, ","), ']');
}

// Structures get the declared type as their text, those in an array too; other kinds keep theirs.
void NameType(Value& value, const std::string& type) {
    if (value.kind == Kind::Structure) value.text = type;
    for (Value& element : value.elements) NameType(element, type);
}

}  // namespace

std::optional<Variable> ParseDeclaration(std::string_view line) {
    Scanner scanner(line);
    if (!EqualsIgnoreCase(scanner.TakeName(), "DECL")) return std::nullopt;
    std::string type = ToUpper(scanner.TakeName());
    const auto name = scanner.TakeName();
    const auto dimensions = TakeDimensions(scanner);
    if (!IsValidName(name) || !dimensions || !scanner.Take("=")) return std::nullopt;

    // The last dimension of a CHAR array is the length of its texts.
    const std::size_t rank = dimensions->size() - (type == "CHAR" && !dimensions->empty() ? 1 : 0);
    // CHAR T[16] has rank 0 and reads one value; CHAR T[16,24] and INT A[16] have rank 1 and read
    // a row.
    auto value = rank == 0 ? scanner.TakeValue() : scanner.TakeRow();
    if (rank > 1 || !value || !scanner.AtEnd() || !IsOfType(*value, type)) return std::nullopt;
    if (rank == 1) {
        // A row may be shorter than the array but not longer. Only size is raised to the declared
        // one; no elements are added.
        if (value->size > dimensions->front()) return std::nullopt;
        value->size = dimensions->front();
    }
    NameType(*value, type);
    return Variable{std::move(type), std::string(name), DimensionsText(*dimensions), std::move(*value)};
}

std::string Declaration(const Variable& variable) {
    std::string line = Concat("DECL ", variable.type, ' ', variable.name, variable.dimensions, '=');
    if (variable.value.kind != Kind::Array) return line + Format(variable.value);
    std::string_view blank;
    for (const Value& element : variable.value.elements) Append(line, std::exchange(blank, " "), Format(element));
    return line;
}

bool IsOfType(const Value& value, std::string_view type) {
    if (value.kind == Kind::Array) {
        return std::ranges::all_of(value.elements, [type](const Value& element) { return IsOfType(element, type); });
    }
    if (type == "BOOL") return value.kind == Kind::Bool;
    // What counts is that ParseInteger answers, so 0 passes; 2.5 and 3000000000 fit REAL only.
    if (type == "INT") return value.kind == Kind::Number && ParseInteger(value.text);
    if (type == "REAL") return value.kind == Kind::Number;
    if (type == "CHAR") return value.kind == Kind::Text;
    if (type == "FRAME" || IsAxisType(type) || IsCartesianType(type)) return value.kind == Kind::Structure;
    return value.kind == Kind::Structure || value.kind == Kind::Enum;
}

bool IsAxisType(std::string_view type) {
    return IsOneOf(type, "E6AXIS", "AXIS");
}

bool IsCartesianType(std::string_view type) {
    return IsOneOf(type, "E6POS", "POS");
}

}  // namespace deravidedoz::standin
