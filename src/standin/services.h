#pragma once

#include <memory>

#include "host/services.h"
#include "standin/machine.h"

namespace deravidedoz::standin {

/// What every service of the stand-in is built on.
template <typename Interface>
class Service : public Interface {
public:
    explicit Service(Machine& machine) : machine_(machine) {}

protected:
    /// Begins a call from the package, which the fault switch may fail. Each operation comes here exactly once.
    Machine& Call() const {
        machine_.faults.CountCall();
        return machine_;
    }

private:
    Machine& machine_;
};

std::shared_ptr<HostClient> MakeClient(Machine& machine);
std::unique_ptr<HostTools> MakeTools(Machine& machine);
std::unique_ptr<HostFiles> MakeFiles(Machine& machine);
std::unique_ptr<HostStructValue> MakeStructValue(Machine& machine);
std::unique_ptr<HostIniFile> MakeIniFile(Machine& machine);
std::unique_ptr<HostXmlDocument> MakeXmlDocument(Machine& machine, std::string_view path);

// dialogs.cpp
std::unique_ptr<HostPointDialogs> MakePointDialogs(Machine& machine);
std::shared_ptr<HostTouchUpDialog> MakeTouchUpDialog(Machine& machine);
std::shared_ptr<HostCircTouchUpDialog> MakeCircTouchUpDialog(Machine& machine);

// small_services.cpp
std::unique_ptr<HostMessages> MakeMessages(Machine& machine);
std::unique_ptr<HostLog> MakeLog(Machine& machine);
std::unique_ptr<SettingsStore> MakeSettingsStore(Machine& machine);
std::unique_ptr<ConfigDatabase> MakeConfigDatabase(Machine& machine);
std::unique_ptr<HostClock> MakeClock(Machine& machine);
std::unique_ptr<HostUserRights> MakeUserRights(Machine& machine);
std::unique_ptr<HostTokenizer> MakeTokenizer(Machine& machine);
std::unique_ptr<HostRegex> MakeRegex(Machine& machine);
std::unique_ptr<MoxModuleFactory> MakeMoxModuleFactory(Machine& machine);

}  // namespace deravidedoz::standin
