#include <cstdlib>
#include <memory>

#include "host/package.h"

// The smallest host: it has no services to offer, and is told that there can be no package without them.
int main() {
    const std::unique_ptr<deravidedoz::Package> package(deravidedoz::CreateDeravidedozPackage(nullptr));
    return package ? EXIT_FAILURE : EXIT_SUCCESS;
}
