#pragma once

#include "host/package.h"

namespace deravidedoz::integrity {

/// The package, with every operation that has to answer with a status and not with an exception watched: an
/// exception that leaves one fails the test, and goes on to the host. Only `IXVP_InitMorvel`, `IXVP_GetPointName`,
/// `IXVP_CancelInlineForm` and the answer of a touch-up may throw.
Package* CreateGuardedPackage(HostServices* services);

}  // namespace deravidedoz::integrity
