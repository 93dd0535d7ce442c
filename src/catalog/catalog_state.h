#pragma once

#include <string>
#include <vector>

#include "model/keyed_collection.h"
#include "model/unit_list.h"
#include "program/program_state.h"

namespace deravidedoz {

/// How many signals of each kind the controller has. These sizes serve when it does not say.
struct IoRangeSizes {
    int NumOut = 1024;  ///< inputs as well as outputs
    int CycFlagCount = 32;
    int TimerCount = 32;
    int FlagCount = 1024;
    int AnOutCount = 32;
};

/// The values used last, from which a new motion starts. Names are kept without their prefix.
struct Suggestion {
    std::string POINT1;
    std::string POINT2;  ///< where the last motion ended
    std::string CP_PARAMS;
    std::string PTP_PARAMS;
    std::string CONT;
    std::string CP_VEL;  ///< in m/s
    std::string PTP_VEL;
    std::string SYNC_PARAMS;
    std::string SPL_NAME;
    std::string TM_ID;
};

/// The catalogue's share of the package's state.
struct CatalogState : ProgramState {
    using ProgramState::ProgramState;

    IoRangeSizes Io;
    CFreeUnitList::Units VelUnits;
    /// The variant of a "MOVE" that is asked for without one.
    std::string DefaultMotionKeyword;
    Suggestion LastSuggestion;
    /// Each form as the catalogue built it, which no fill touches.
    std::vector<std::shared_ptr<const CInlineForm>> BuiltIlfs;

    /// The open form has changed, so the host's next request for it is a refresh and not a new edit.
    bool ModulProcActive = false;

    std::vector<std::string> EwfUserList;
    KeyedCollection<int> EwfOperandMaxList;
    bool EwfUserMonitor = true;
};

}  // namespace deravidedoz
