/*
 * Answers the package's questions about names, numbers and pieces of program text. Apart from
 * Call(), which counts the request, the methods work on their arguments alone and keep nothing, so
 * they may come in any order. Where brackets or a prefix are missing the text comes back whole,
 * while a failed conversion gives an empty optional.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "standin/lines.h"
#include "standin/paths.h"
#include "standin/rounding.h"
#include "standin/scanner.h"
#include "standin/services.h"
#include "text/numbers.h"

namespace deravidedoz::standin {
namespace {

/// Digit by digit, so that no number is too long and "P009" becomes "P010".
std::string Raised(std::string name) {
    // Trailing nines turn to 0 and carry to the left: "P199" becomes "P100" and then, with its 1
    // raised, "P200".
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] == '9') name[--end] = '0';
    if (end > 0 && IsDigit(name[end - 1])) {
        ++name[end - 1];
    } else {
        // No digit is left to take the carry, so a 1 goes in front of the zeros: "P99" becomes
        // "P100", and "P" becomes "P1".
        name.insert(end, 1, '1');
    }
    return name;
}

/// What stands between the first opening and the last closing mark; all of it when they are not there.
std::string_view Inside(std::string_view text, char opening, char closing) {
    const auto start = text.find(opening);
    const auto end = text.rfind(closing);
    // A missing opening mark is npos, the largest value, so the second test covers it along with
    // marks in the wrong order.
    if (end == std::string_view::npos || start >= end) return text;
    return text.substr(start + 1, end - start - 1);
}

class Tools final : public Service<HostTools> {
public:
    using Service::Service;

    std::optional<std::string> NextName(std::string_view name, std::int16_t maxLength) override {
        Call();
        std::string next = Raised(std::string(name));
        // The raised name is measured, not the given one: "P99" with a limit of 3 is refused,
        // since "P100" is not cut.
        if (maxLength != kNoLengthLimit && std::cmp_greater(Length(next), maxLength)) return std::nullopt;
        return next;
    }

    bool ConvertLongText(std::string_view text) override {
        Call();
        // Nothing is converted; the answer only tells whether the text is free of control
        // characters.
        return !HasControlCharacter(text);
    }

    bool IsValidMoxName(std::string_view name) override {
        Call();
        return IsValidName(name);
    }

    std::string NormalizeName(std::string_view name) override {
        Call();
        constexpr std::string_view kWrapping = " \"";
        const auto first = name.find_first_not_of(kWrapping);
        // A name of nothing but blanks and quotes has to leave here, since substr would throw on
        // npos.
        if (first == std::string_view::npos) return "";
        return std::string(name.substr(first, name.find_last_not_of(kWrapping) - first + 1));
    }

    std::optional<std::int32_t> TextToLong(std::string_view text) override {
        Call();
        return NearestLong(text);
    }

    std::optional<std::int16_t> TextToInteger(std::string_view text) override {
        Call();
        const auto number = NearestLong(text);
        // Tested before the cast, which would turn 40000 into -25536.
        if (!number || !std::in_range<std::int16_t>(*number)) return std::nullopt;
        return static_cast<std::int16_t>(*number);
    }

    std::optional<double> TextToDouble(std::string_view text) override {
        Call();
        return ParseReal(text);
    }

    std::string DoubleToText(double value) override {
        Call();
        return RealToText(value);
    }

    double RoundDouble(double value, int digits) override {
        Call();
        return Round(value, digits);
    }

    bool CheckComparison(std::string_view text, std::string_view characters) override {
        Call();
        return text.find_first_of(characters) != std::string_view::npos;
    }

    std::string ExtractCallArgument(std::string_view parenthesised) override {
        Call();
        return std::string(Trim(Inside(parenthesised, '(', ')')));
    }

    std::string GetAggregateBody(std::string_view aggregate) override {
        Call();
        return std::string(Inside(aggregate, '{', '}'));
    }

    std::string StripPrefix(std::string_view text, std::string_view prefix) override {
        Call();
        // The prefix may stand anywhere, and what is in front of it goes too: "A.B=1" without "B="
        // gives "1".
        const auto start = text.find(prefix);
        return std::string(start == std::string_view::npos ? text : text.substr(start + prefix.size()));
    }

    std::string GetArrayElement(std::string_view array, std::int16_t index) override {
        Call();
        Scanner scanner(array);
        // The scanner only moves forward, so the earlier elements have to be taken to reach the
        // wanted one. An index below 1 skips the loop and ends with an empty text.
        for (int place = 1; place <= index; ++place) {
            const auto element = scanner.TakeValue();
            if (!element) break;
            if (place == index) return FormatBare(*element);
        }
        // A text without quotes or braces that the scanner cannot read counts as a single element:
        // index 1 gives it whole, a higher one nothing.
        const bool isBareText = array.find_first_of("\"{") == std::string_view::npos;
        return std::string(index == 1 && isBareText ? array : "");
    }

    std::string GetModulePath(std::string_view fileName) override {
        Call();
        return std::string(ModulePath(fileName));
    }

    std::string GetModuleDataPath(std::string_view path) override {
        Call();
        return DataPath(path);
    }
};

}  // namespace

std::unique_ptr<HostTools> MakeTools(Machine& machine) {
    return std::make_unique<Tools>(machine);
}

}  // namespace deravidedoz::standin
