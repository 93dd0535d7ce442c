#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/client.h"

namespace deravidedoz {

/// The earlier values of variables that may only change together.
class SavedVariables {
public:
    void Save(std::string path, std::string value) { saved_.push_back({std::move(path), std::move(value)}); }
    /// The change is complete, and there is no way back.
    void Forget() { saved_.clear(); }
    /// Writes back those that have changed, as far as the controller lets it, and forgets all. Never fails.
    void Restore(HostClient& client);

private:
    struct Variable {
        std::string path;
        std::string value;
    };

    std::vector<Variable> saved_;
};

}  // namespace deravidedoz
