#pragma once

#include <cstdint>
#include <string>

#include "waitcond/condition_state.h"

namespace deravidedoz {

/// The generator's share of the package's state.
struct CodegenState : ConditionState {
    using ConditionState::ConditionState;

    /// A block change in between does not undo the host's last mode, but it is no paste.
    bool IsPasting() const { return HostCallMode == call_mode::kPaste && !BlockChangeRunning; }

    std::int16_t HostCallMode = call_mode::kInsert;  ///< `nMode` of the last check or acceptance
    bool BlockChangeRunning = false;
    bool RopgOption = false;     ///< each motion is acknowledged before it starts
    std::string InsertFileName;  ///< the program that pasted lines come from

    /// The members of the last-used records as they were written last, to whichever program.
    struct {
        std::string lastQuarn;
        std::string lastTqm;
    } TextCache;
};

}  // namespace deravidedoz
