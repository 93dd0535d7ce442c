#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "catalog/motion_switch.h"
#include "codegen/codegen_state.h"
#include "host/log.h"

namespace deravidedoz {

/// A program line as the host names it.
struct Instruction {
    std::string params;  ///< the fold's text from "%P" on; empty for a new line
    std::string fileName;
    std::int16_t lineNo = 0;
    std::string command;
    std::string variant;
};

/// The record of an accepted line, which is written together with the line's text.
struct LineRecord {
    std::string event;  ///< "New" or "Change"
    std::int16_t lineNo = 0;
    std::string fileName;
};

/// The whole state of one package object.
struct PackageState : CodegenState {
    using CodegenState::CodegenState;

    /// What a soft key has chosen to be opened by the next refresh.
    std::string PendingCommand;
    std::string PendingVariant;

    // Until the edit ends
    MotionSwitchMemory SwitchMemory;
    std::map<std::string, std::string> NamedSignals;  ///< by variant: the signal that the form's name field is about
    bool ParamListChangedInBlock = false;             ///< tool, base or mode of an existing line were changed
    bool FrameWarningShown = false;
    std::string ChangeLogFrom;  ///< the first half of the change record, the line as it was when it was opened
    std::optional<LineRecord> AcceptedLine;  ///< what the log is to say once the accepted line is written
    bool DisplayOutdated = false;  ///< a change broke off half done, and the host still shows the form as it was

    std::int16_t InsertEdMode = 0;  ///< where the lines of a paste are to go
    bool CoopListUpdated = false;   ///< the REMOTE forms have yet to hear of new partners
    std::string MotionSyncTail;     ///< the last motion edited, as another package wants it
    std::unique_ptr<HostLog> ChangeLog;
};

}  // namespace deravidedoz
