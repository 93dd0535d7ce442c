/*
 * Sets up the package's services and catalogue, takes them down again, and clears what an edit has
 * left in the shared state. StartPackage begins with a release, so a repeated start builds on
 * fresh services. EndEdit clears only the edit and keeps the catalogue for the next one.
 */
#include "package/lifecycle.h"

#include <utility>

#include "catalog/catalog.h"
#include "catalog/io_forms.h"
#include "model/helpers.h"
#include "model/param_list.h"
#include "model/services.h"
#include "package/change_log.h"

namespace deravidedoz {

void StartPackage(PackageState& state, std::shared_ptr<HostClient> client) {
    ResetChangeLog(state);
    state.AccessMask = PRM_DEF::Shown;
    // Must come before the services are created, because it also drops the pointers to them.
    ReleaseCatalog(state);
    state.Tools = state.Services.CreateTools();
    state.Files = state.Services.CreateFiles();
    state.Messages = state.Services.CreateMessages();
    state.Settings = state.Services.CreateSettingsStore();
    // A null client leaves the connection of an earlier start in place.
    if (client) state.Client = std::move(client);

    state.CpVelUnitSwitch = ReadSettingBool(state, "CP_VEL", "SwitchUnit", "False");
    state.RopgOption = IsSwitchedOn(state, "ROPg_Option");
    InitIlfCatalog(state);
    state.ChangeLogOn = ReadSettingBool(state, "WRITELOG", "State", "True");

    state.ModulProcActive = false;
    state.PendingCommand.clear();
    state.PendingVariant.clear();
    state.EditExistingLine = false;
}

void ReleaseCatalog(PackageState& state) {
    // The catalogue is closed first, while the services it may still need exist.
    ExitIlfCatalog(state);
    state.Messages = nullptr;
    state.Settings = nullptr;
    state.Tools = nullptr;
    state.Files = nullptr;
}

void ForgetOperatorsEdits(PackageState& state) {
    // The lists stay in the catalogue; only their record of edits goes.
    for (const auto& list : state.ParamListCatalog) list->ForgetEdits();
    state.SwitchMemory = {};
    state.NamedSignals.clear();
}

void EndEdit(PackageState& state) {
    // A failure while closing the form must not keep the rest of the edit's state alive.
    Attempt([&] { ResetIoIlf(state); });
    // Needs the client, and comes before the edit's state is dropped.
    if (state.Client) state.BeforeFrameChange.Restore(*state.Client);
    DropEditState(state);
    ForgetOperatorsEdits(state);
    state.EditExistingLine = false;
    state.ModulProcActive = false;
    state.HostCallMode = call_mode::kNone;
    state.BlockChangeRunning = false;
    state.FrameWarningShown = false;
    state.DisplayOutdated = false;
    state.ParamListChangedInBlock = false;
    state.WarningDue = false;
    state.LineBeforeFold = false;
    state.PendingVariant.clear();
    state.ApproxDisplayText.clear();
    state.ApproxChangedKind.clear();
    // A second try, lest the next record begin with what this edit has left in the log.
    if (!Attempt([&] { ResetChangeLog(state); })) ResetChangeLog(state);
}

}  // namespace deravidedoz
