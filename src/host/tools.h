#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace deravidedoz {

/// Text, number and path conversions, done the controller's way. The package owns one from start-up to teardown.
class HostTools {
public:
    /// For `NextName`: a name may grow to any length.
    static constexpr std::int16_t kNoLengthLimit = -1;

    virtual ~HostTools() = default;

    /// The name with its trailing number raised; nothing when that would be longer than `maxLength`.
    virtual std::optional<std::string> NextName(std::string_view name, std::int16_t maxLength) = 0;
    /// Whether a long text of the configuration database may be shown.
    virtual bool ConvertLongText(std::string_view text) = 0;
    virtual bool IsValidMoxName(std::string_view name) = 0;
    /// Without the quotes and the blanks that a text has in a data list.
    virtual std::string NormalizeName(std::string_view name) = 0;

    virtual std::optional<std::int32_t> TextToLong(std::string_view text) = 0;
    virtual std::optional<std::int16_t> TextToInteger(std::string_view text) = 0;
    virtual std::optional<double> TextToDouble(std::string_view text) = 0;
    virtual std::string DoubleToText(double value) = 0;
    virtual double RoundDouble(double value, int digits) = 0;

    /// Whether one of the characters occurs in the text.
    virtual bool CheckComparison(std::string_view text, std::string_view characters) = 0;
    /// "TM1" for "(TM1)".
    virtual std::string ExtractCallArgument(std::string_view parenthesised) = 0;
    /// What stands between the outer braces of an aggregate.
    virtual std::string GetAggregateBody(std::string_view aggregate) = 0;
    /// What follows the prefix.
    virtual std::string StripPrefix(std::string_view text, std::string_view prefix) = 0;
    /// An element (from 1) of a whole array's value, a text without its quotes; empty when there is none.
    virtual std::string GetArrayElement(std::string_view array, std::int16_t index) = 0;

    /// The path that leads to the variables of a program.
    virtual std::string GetModulePath(std::string_view fileName) = 0;
    /// The path of a program's data list, from its file name or its module path.
    virtual std::string GetModuleDataPath(std::string_view path) = 0;
};

}  // namespace deravidedoz
