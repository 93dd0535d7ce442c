#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/client.h"
#include "host/services.h"
#include "standin/cell_error.h"
#include "standin/conditions.h"
#include "standin/fault_switch.h"
#include "standin/frame.h"
#include "standin/screen.h"

namespace deravidedoz::standin {

struct Machine;

/// The controller and the panel's services, starting on the default cell. It outlives the package and whatever it
/// hands out.
///
/// `Client()` and the `HostServices` are for the package: each call on them counts for the fault switch. The rest
/// is for the editor and for tests, and never counts.
class StandIn : public HostServices {
public:
    StandIn();
    ~StandIn() override;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    /// Works on this folder from now on; to be called first. Throws `CellError`. So does whatever is the first to
    /// need a program of the folder, usually `Open`.
    void Load(std::string_view folder);
    /// Writes the changed files, creating the folder if need be. Does nothing without `Load`. Throws `CellError`.
    void Save();
    /// Puts a file, such as "HMI\Config\Save\VelUnitsConfig.xml", into the cell and gives it a new date. False when
    /// the path leaves the cell.
    bool PutFile(std::string_view path, std::string_view content);
    void RemoveFile(std::string_view path);

    /// Edits the program, such as "/R1/MAIN.SRC", which is empty when new. False when the name is no file's name or
    /// leads outside the cell.
    bool Open(std::string_view fileName);
    /// As it was given to `Open`; empty when no program is open.
    const std::string& FileName() const;
    /// The open program's lines, each ending with LF. Null when no program is open.
    std::shared_ptr<const std::string> Text() const;
    /// Replaces the open program's text; CR LF and CR become LF. Fails when no program is open.
    void Text(std::string text);
    /// The same without copy or scan, for a text that has LF line ends only, such as an earlier `Text()`.
    void Text(std::shared_ptr<const std::string> text);
    /// The folds of any text. The work is shared with the package's model of the same string.
    std::shared_ptr<const IMoxModule> Model(std::shared_ptr<const std::string> text);
    /// The open program's declarations in their order, each as "DECL TYPE NAME=VALUE" and LF.
    std::string DataListText() const;
    /// Puts the open program's data list back to an earlier `DataListText()`.
    void DataListText(std::string_view text);

    /// Reads a variable or evaluates an expression.
    std::optional<std::string> Get(std::string_view expression);
    /// Writes a variable, an element or a member.
    bool Put(std::string_view path, std::string_view value);
    /// Adds "DECL TYPE NAME=VALUE" to the open program's data list.
    bool Declare(std::string_view declaration);
    /// Adds it to the global variables, or replaces the one of that name.
    bool DeclareGlobal(std::string_view declaration);
    /// Takes a global variable away, as on a controller that lacks it.
    void RemoveGlobal(std::string_view name);
    /// Moves the flange, in world coordinates.
    void Jog(const Frame& flange);

    /// A setting of the package.
    std::optional<std::string> Setting(std::string_view section, std::string_view key) const;
    void Setting(std::string_view section, std::string_view key, std::string_view value);
    /// An entry of the configuration database.
    std::optional<std::string> ConfigEntry(std::string_view section, std::string_view key) const;
    void ConfigEntry(std::string_view section, std::string_view key, std::string_view value);

    /// Messages, dialogs, the verdict on a held action, and the log.
    Screen& Display();
    Conditions& Knobs();
    FaultSwitch& Faults();

    std::shared_ptr<HostClient> Client() { return client_; }

    std::unique_ptr<HostTools> CreateTools() override;
    std::unique_ptr<HostFiles> CreateFiles() override;
    std::unique_ptr<HostMessages> CreateMessages() override;
    std::unique_ptr<SettingsStore> CreateSettingsStore() override;
    std::unique_ptr<HostPointDialogs> CreatePointDialogs() override;
    std::unique_ptr<HostLog> CreateLog() override;
    std::unique_ptr<HostStructValue> CreateStructValue() override;
    std::unique_ptr<HostTokenizer> CreateTokenizer() override;
    std::unique_ptr<HostRegex> CreateRegex() override;
    std::unique_ptr<HostIniFile> CreateIniFile() override;
    std::unique_ptr<HostUserRights> CreateUserRights() override;
    std::unique_ptr<MoxModuleFactory> CreateMoxModuleFactory() override;
    std::shared_ptr<HostTouchUpDialog> CreateTouchUpDialog() override;
    std::shared_ptr<HostCircTouchUpDialog> CreateCircTouchUpDialog() override;
    ConfigDatabase& Config() override { return *config_; }
    HostClock& Clock() override { return *clock_; }

private:
    std::unique_ptr<Machine> machine_;
    std::shared_ptr<HostClient> client_;
    std::unique_ptr<ConfigDatabase> config_;
    std::unique_ptr<HostClock> clock_;
};

}  // namespace deravidedoz::standin
