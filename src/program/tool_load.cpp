#include "program/tool_load.h"

#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kNoLoad =
    "{LOAD: M 0.0, CM {FRAME: X 0.0, Y 0.0, Z 0.0, A 0.0, B 0.0, C 0.0}, J {INERTIA: X 0.0, Y 0.0, Z 0.0}}";
constexpr std::string_view kNoOffset = "{X 0.0,Y 0.0,Z 0.0,A 0.0,B 0.0,C 0.0}";

/// Answers whether the source could be read.
bool CopyVar(HostClient& client, std::string_view source, std::string_view target) {
    const auto value = client.GetVar(source);
    if (value) client.SetVar(target, *value);
    return value.has_value();
}

/// `defaults` begins the names of the controller's default mass and centre of mass. Without any, a load that was
/// never entered, which a negative mass stands for, weighs nothing.
void ActivateLoad(HostClient& client, std::string_view configured, std::string_view active,
                  std::string_view defaults = {}) {
    const auto mass = Concat(active, ".M");
    const auto centre = Concat(active, ".CM");
    if (LeadingNumber(client.GetVar(Concat(configured, ".M")).value_or("")) >= 0) {
        CopyVar(client, configured, active);
    } else if (defaults.empty()) {
        client.SetVar(mass, "0.0");
        client.SetVar(centre, kNoOffset);
    } else if (CopyVar(client, Concat(defaults, "_M"), mass)) {
        CopyVar(client, Concat(defaults, "_CM"), centre);
    }
}

}  // namespace

void SetToolLoadData(ModelState& state, int toolNumber) {
    HostClient& client = *state.Client;
    if (toolNumber == 0) {
        client.SetVar("$LOAD", kNoLoad);
    } else {
        ActivateLoad(client, Concat("LOAD_DATA[", toolNumber, ']'), "$LOAD", "$DEF_L");
    }
    ActivateLoad(client, "LOAD_A1_DATA", "$LOAD_A1");
    ActivateLoad(client, "LOAD_A2_DATA", "$LOAD_A2");
    ActivateLoad(client, "LOAD_A3_DATA", "$LOAD_A3", "$DEF_LA3");
}

}  // namespace deravidedoz
