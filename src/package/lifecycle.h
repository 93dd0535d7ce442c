#pragma once

#include <memory>

#include "package/package_state.h"

namespace deravidedoz {

/// Connects to the host's services and builds the catalogue. May be repeated.
void StartPackage(PackageState& state, std::shared_ptr<HostClient> client);
void ReleaseCatalog(PackageState& state);

/// Forgets what the catalogue's forms and lists were protected from while the operator worked on them.
void ForgetOperatorsEdits(PackageState& state);
/// Closes the current form and drops all that belongs to its edit. Leaves the status alone.
void EndEdit(PackageState& state);

}  // namespace deravidedoz
