/*
 * Takes a line of a script apart, word by word. The readers remove what they take from the front
 * of rest_, so they have to be called in the order in which the arguments stand. The blank after a
 * word stays behind, and Text counts on it.
 */
#include "panel/arguments.h"

#include <algorithm>
#include <limits>

#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

constexpr std::string_view kBlanks = " \t";

[[noreturn]] void Expected(std::string_view what, std::string_view found) {
    throw ScriptError(found.empty() ? Concat("expected ", what) : Concat("expected ", what, ", not \"", found, '"'));
}

}  // namespace

bool Arguments::AtEnd() const {
    return rest_.find_first_not_of(kBlanks) == std::string_view::npos;
}

void Arguments::End() const {
    if (!AtEnd()) Expected("the end of the line", Trim(rest_));
}

std::string_view Arguments::Word(std::string_view name) {
    if (AtEnd()) Expected(name, "");
    return OptionalWord();
}

std::string_view Arguments::OptionalWord() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const auto word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
}

bool Arguments::Take(std::string_view word) {
    // The word is tried on a copy, so one that does not match is still there for the next reader.
    if (Arguments(*this).OptionalWord() != word) return false;
    OptionalWord();
    return true;
}

std::string_view Arguments::OneOf(std::initializer_list<std::string_view> words) {
    const auto word = OptionalWord();
    // A missing word is empty and fails here too, with the choices listed as in
    // "yes|no|ok|cancel".
    if (std::ranges::find(words, word) == words.end()) Expected(Join(words, "|"), word);
    return word;
}

std::int32_t Arguments::Integer(std::string_view name, std::int32_t min, std::int32_t max) {
    const auto word = OptionalWord();
    const auto number = ParseInteger(word);
    // The limits themselves are allowed. A missing word is reported like a malformed one, under
    // the given name.
    if (!number || *number < min || *number > max) Expected(name, word);
    return *number;
}

std::int32_t Arguments::Number(std::string_view name) {
    return Integer(name, 0, std::numeric_limits<std::int32_t>::max());
}

double Arguments::Real(std::string_view name) {
    const auto word = OptionalWord();
    const auto number = ParseReal(word);
    if (!number) Expected(name, word);
    return *number;
}

}  // namespace deravidedoz::panel
