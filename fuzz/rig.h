#pragma once

#include <ostream>
#include <string_view>

#include "panel/panel.h"
#include "standin/stand_in.h"

namespace deravidedoz::fuzz {

/// A cell that has every option, so that all forms can be reached, with an empty program open.
struct FullCell : standin::StandIn {
    static constexpr std::string_view kProgram = "/R1/MAIN.SRC";
    static constexpr std::string_view kUnitFile = R"(HMI\Config\Save\VelUnitsConfig.xml)";
    static constexpr std::string_view kUserList = R"(ZEDEZUD\INIT\WAIT_UserList.ini)";

    FullCell() {
        Knobs().time = LocalTime{2024, 2, 29, 12, 0};
        Put("$MOTIONCOOP", "TRUE");
        Put("$PROGCOOP", "TRUE");
        Setting("CP_VEL", "SwitchUnit", "True");
        PutFile(kUnitFile, R"(<Units><TechParamReal Unit="m/min" FactorSI="60" IlfMode="Active"/></Units>)");
        PutFile(kUserList, "[USERLIST]\nItem1=Ready\nItem2=Count\n");
        Open(kProgram);
    }
};

/// For a panel that is only to work the controller and the dialogs.
inline Package* NoPackage(HostServices* /*services*/) {
    return nullptr;
}

/// A panel that prints nothing, and to which a malformed line is just another refusal.
class SilentPanel {
public:
    SilentPanel(standin::StandIn& standIn, PackageFactory factory) : panel_(standIn, factory, nowhere_) {}

    bool Execute(std::string_view line) {
        try {
            return panel_.Execute(line);
        } catch (const panel::ScriptError&) {
            return false;
        }
    }
    const panel::Editor& State() const { return panel_.State(); }

private:
    std::ostream nowhere_{nullptr};
    panel::Panel panel_;
};

}  // namespace deravidedoz::fuzz
