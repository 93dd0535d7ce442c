#pragma once

#include <string_view>

#include "host/client.h"

namespace deravidedoz {

/// A question to the operator. It is answered later, on the same thread, after the current call has returned.
/// Implemented by the host; host and package share each dialog.
class ICDialog {
public:
    virtual ~ICDialog() = default;
    /// Puts the dialog on the screen. Mind the answer: the package's point dialogs say true when they are shown,
    /// the host's touch-up dialogs say true when they are not.
    virtual bool Fire(std::string_view title, HostClient& client) = 0;
};

}  // namespace deravidedoz
