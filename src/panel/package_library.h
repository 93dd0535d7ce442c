#pragma once

#include <filesystem>
#include <memory>

#include "host/package.h"

namespace deravidedoz::panel {

/// The package's shared library. It outlives the package, and the host too, which may hold on to the package's code.
class PackageLibrary {
public:
    /// Throws `Failure` when the file is not such a library.
    explicit PackageLibrary(const std::filesystem::path& file);

    PackageFactory Factory() const { return factory_; }

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
    PackageFactory factory_ = nullptr;
};

}  // namespace deravidedoz::panel
