#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/clock.h"

namespace deravidedoz::standin {

/// The circumstances that the package finds on the panel. They may be changed at any time.
struct Conditions {
    /// What `QueryEditChanged` answers. The editor sets it while a form is open.
    bool editInProgress = false;
    /// When false, `GetModuleText` answers null.
    bool hasModuleText = true;

    bool touchUpUnrestricted = true;
    bool touchUpRightLimited = false;
    /// The controller teaches no point.
    bool touchUpRefused = false;
    /// The variables, such as "XP1", that the program computes while it runs.
    std::vector<std::string> runtimeValues;

    /// No dialog is shown, neither a point dialog nor the touch-up dialog.
    bool dialogsRefused = false;
    /// What `AddWithDBParams` answers.
    std::optional<std::int32_t> dbParamsAnswer = 0;

    /// Stops the clock at this time; otherwise it is the machine's.
    std::optional<LocalTime> time;
};

}  // namespace deravidedoz::standin
