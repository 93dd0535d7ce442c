#pragma once

#include <cstdint>
#include <string_view>

namespace deravidedoz {

/// Who wrote a log record, and how it is filed.
struct LogOrigin {
    std::string_view source;
    std::string_view module;
    std::int16_t level = 10;
    std::string_view category;
    /// The host files the record by these two numbers.
    std::int32_t number1 = 2;
    std::int32_t number2 = 2;
};

/// Collects one record for the panel's log. The package owns each one that it creates.
class HostLog {
public:
    virtual ~HostLog() = default;
    /// Forgets the event and the details.
    virtual void Reset() = 0;
    virtual void Event(std::string_view event) = 0;
    /// Adds a detail to those given before.
    virtual void Detail(std::string_view detail) = 0;
    /// Writes what has been collected.
    virtual void Write(const LogOrigin& origin) = 0;
};

}  // namespace deravidedoz
