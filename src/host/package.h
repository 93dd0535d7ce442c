#pragma once

#include "host/block_change.h"
#include "host/services.h"
#include "host/touch_up.h"
#include "host/xvp.h"
#include "text/export.h"
#include "text/failure.h"

namespace deravidedoz {

/// The package object, as the host sees it.
class Package : public IXVP, public ITouchUp, public IBlockChangeHelper2 {};

/// The library's one entry point. The caller owns the package, and deletes it before `services` goes and before the
/// library is unloaded. Null when the package cannot be created.
extern "C" DERAVIDEDOZ_EXPORT Package* CreateDeravidedozPackage(HostServices* services);

/// For `dlsym`.
using PackageFactory = decltype(&CreateDeravidedozPackage);
inline constexpr const char* kPackageFactoryName = "CreateDeravidedozPackage";

}  // namespace deravidedoz
