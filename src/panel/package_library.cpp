#include "panel/package_library.h"

#include <dlfcn.h>

namespace deravidedoz::panel {

PackageLibrary::PackageLibrary(const std::filesystem::path& file)
    : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (handle_) factory_ = reinterpret_cast<PackageFactory>(dlsym(handle_.get(), kPackageFactoryName));
    if (factory_ == nullptr) throw Failure(dlerror());
}

}  // namespace deravidedoz::panel
