#pragma once

#include <memory>

#include "host/clock.h"
#include "host/config_database.h"
#include "host/files.h"
#include "host/fold_model.h"
#include "host/ini_file.h"
#include "host/log.h"
#include "host/messages.h"
#include "host/point_dialogs.h"
#include "host/regex.h"
#include "host/settings.h"
#include "host/struct_value.h"
#include "host/tokenizer.h"
#include "host/tools.h"
#include "host/touch_up.h"
#include "host/user_rights.h"

namespace deravidedoz {

/// Makes the host's service objects. The host owns it, and it outlives the package.
///
/// Any call into the host, here or on a service, may throw `Failure`. No `Create...` answers null.
class HostServices {
public:
    virtual ~HostServices() = default;

    virtual std::unique_ptr<HostTools> CreateTools() = 0;
    virtual std::unique_ptr<HostFiles> CreateFiles() = 0;
    virtual std::unique_ptr<HostMessages> CreateMessages() = 0;
    virtual std::unique_ptr<SettingsStore> CreateSettingsStore() = 0;
    virtual std::unique_ptr<HostPointDialogs> CreatePointDialogs() = 0;
    virtual std::unique_ptr<HostLog> CreateLog() = 0;
    virtual std::unique_ptr<HostStructValue> CreateStructValue() = 0;
    virtual std::unique_ptr<HostTokenizer> CreateTokenizer() = 0;
    virtual std::unique_ptr<HostRegex> CreateRegex() = 0;
    virtual std::unique_ptr<HostIniFile> CreateIniFile() = 0;
    virtual std::unique_ptr<HostUserRights> CreateUserRights() = 0;
    virtual std::unique_ptr<MoxModuleFactory> CreateMoxModuleFactory() = 0;
    virtual std::shared_ptr<HostTouchUpDialog> CreateTouchUpDialog() = 0;
    virtual std::shared_ptr<HostCircTouchUpDialog> CreateCircTouchUpDialog() = 0;

    virtual ConfigDatabase& Config() = 0;
    virtual HostClock& Clock() = 0;
};

}  // namespace deravidedoz
