#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/client.h"

namespace deravidedoz {

/// The earlier values of variables that may only change together.
class SavedVariables {
public:
    void Save(std::string path, std::string value) { saved_.push_back({std::move(path), std::move(value)}); }
    /// What the operator and the log are to be told once the change is complete. A change that is undone is never
    /// told of.
    void TellWhenComplete(std::function<void()> report) { reports_.push_back(std::move(report)); }
    /// The change is complete, and there is no way back. Tells what there is to tell. Never fails.
    void Forget();
    /// Writes back those that have changed, as far as the controller lets it, and forgets all. Never fails.
    void Restore(HostClient& client);

private:
    struct Variable {
        std::string path;
        std::string value;
    };

    std::vector<Variable> saved_;
    std::vector<std::function<void()>> reports_;
};

}  // namespace deravidedoz
