/*
 * Holds old values until a group of changes is either completed, which runs the reports, or
 * undone, which drops them.
 */
#include "program/saved_variables.h"

#include <utility>

#include "model/services.h"

namespace deravidedoz {

void SavedVariables::Forget() {
    saved_.clear();
    for (const auto& report : std::exchange(reports_, {})) Attempt(report);
}

void SavedVariables::Restore(HostClient& client) {
    reports_.clear();
    // Newest first: a path saved as 1 and then as 2 ends at 1.
    for (; !saved_.empty(); saved_.pop_back()) {
        const Variable& variable = saved_.back();
        // A failed read counts as changed, so the write is still tried.
        bool unchanged = false;
        Attempt([&] { unchanged = client.GetVar(variable.path) == variable.value; });
        if (!unchanged) Attempt([&] { client.SetVar(variable.path, variable.value); });
    }
}

}  // namespace deravidedoz
