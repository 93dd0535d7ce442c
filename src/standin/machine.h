#pragma once

#include <string>
#include <string_view>

#include "standin/cell_files.h"
#include "standin/conditions.h"
#include "standin/controller.h"
#include "standin/fault_switch.h"
#include "standin/fold_models.h"
#include "standin/key_table.h"
#include "standin/programs.h"
#include "standin/regex_cache.h"
#include "standin/screen.h"

namespace deravidedoz::standin {

/// All the state of the stand-in. The services are faces of it, and keep little of their own.
struct Machine {
    FaultSwitch faults;
    Conditions conditions;
    Screen screen;
    CellFiles files;
    KeyTable settings;
    KeyTable config;
    Programs programs{files};
    Controller controller{programs};
    FoldModels foldModels{faults};
    RegexCache regexes;

    /// Teaches a point, unless the conditions forbid it.
    bool TouchUp(std::string_view path, const FrameTriple& frames) {
        return !conditions.touchUpRefused && controller.Teach(path, frames);
    }
};

/// Where `Machine::settings` files a section of one application.
inline std::string SettingsSection(std::string_view application, std::string_view section) {
    return Concat(application, '\\', section);
}

}  // namespace deravidedoz::standin
