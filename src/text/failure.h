#pragma once

#include <stdexcept>

#include "text/export.h"

namespace deravidedoz {

/// The one exception type: thrown by checked accessors and conversions, and by a host call that breaks down.
class DERAVIDEDOZ_EXPORT Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace deravidedoz
