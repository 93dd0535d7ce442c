#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/client.h"
#include "host/codes.h"
#include "host/services.h"
#include "model/access.h"
#include "model/checked.h"
#include "model/keyed_collection.h"

namespace deravidedoz {

class CInlineForm;
class CParamList;

/// The name under which the package keeps its settings and signs its folds.
inline constexpr std::string_view kApplication = "DERAVIDEDOZ";
/// Major, minor and revision, as a fold's metadata names them.
inline constexpr std::string_view kRevision = "5.5.32";

/// The object model's share of the package's state. Each higher layer derives its own share from the one below, and
/// `CMV` owns the whole. Forms, fields and lists refer to it, so it is neither copied nor moved.
struct ModelState {
    explicit ModelState(HostServices& services) : Services(services) {}
    ModelState(const ModelState&) = delete;
    ModelState& operator=(const ModelState&) = delete;

    bool Failed() const { return LastErrorStatus != Status::Ok; }
    /// Whether a field, list entry or parameter with this access is enabled under the current mask.
    bool Shows(PRM_DEF access) const { return SharesBit(access, AccessMask); }

    HostServices& Services;
    Checked<HostClient> Client;
    Checked<HostTools> Tools;
    Checked<HostFiles> Files;
    Checked<HostMessages> Messages;
    Checked<SettingsStore> Settings;

    Status LastErrorStatus = Status::Ok;
    PRM_DEF AccessMask = PRM_DEF::Shown;
    bool ChangeLogOn = false;
    bool CpVelUnitSwitch = false;
    double DefVelCpMax = 0;  ///< the greatest path velocity, in m/s
    double MinVelCp = 0;     ///< the least path velocity that a form takes, in m/s
    /// The settings that were refused, each as its section and key: the operator is told of each once.
    std::set<std::string, std::less<>> RefusedSettings;

    /// The catalogue's forms and lists are edited in place: each keeps the values of its last use.
    KeyedCollection<std::shared_ptr<CParamList>> ParamListCatalog;
    KeyedCollection<std::shared_ptr<CInlineForm>> IlfCatalog;
    /// The form being edited: the catalogue's own object.
    Checked<CInlineForm> CurrentIlf;
};

}  // namespace deravidedoz
