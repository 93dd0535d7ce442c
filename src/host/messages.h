#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/client.h"

namespace deravidedoz {

/// Shows messages to the operator. The host finds the text by key and module, and gives the type its meaning.
/// The package owns one from start-up to teardown.
class HostMessages {
public:
    virtual ~HostMessages() = default;

    virtual void Show(HostClient& client, std::string_view key, std::int16_t type, std::string_view parameter,
                      std::string_view module) = 0;
    /// Like `Show`, for a parameter that is itself a text key.
    virtual void ShowDb(HostClient& client, std::string_view key, std::int16_t type, std::string_view parameterKey,
                        std::string_view module) = 0;
    /// Asks whether `ShowDb` may be used: 0 or more for yes, less for "show nothing". An older panel, which only
    /// has `Show`, answers nothing.
    virtual std::optional<std::int32_t> AddWithDBParams(HostClient& client, std::string_view text) = 0;
};

}  // namespace deravidedoz
