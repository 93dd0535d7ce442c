#pragma once

#include <string_view>

#include "host/client.h"

namespace deravidedoz {

/// The rights of the operator who is logged in. The package owns each one that it creates.
class HostUserRights {
public:
    virtual ~HostUserRights() = default;
    /// Whether the right is limited.
    virtual bool QueryUserRight(HostClient& client, std::string_view right) = 0;
};

}  // namespace deravidedoz
