#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "model/model_state.h"
#include "standin/stand_in.h"

namespace deravidedoz {

using Texts = std::vector<std::string>;

/// What the operator was shown since the last call, in the panel's words: "message SetVarFailed (PL, 0): {A 1}" or
/// "dialog TouchUp: Cancel Yes No".
inline Texts TakeShown(standin::StandIn& host) {
    Texts texts;
    for (const auto& event : host.Display().TakeEvents()) texts.push_back(standin::Describe(event));
    return texts;
}

/// A layer's share of the package's state, connected to a stand-in on the default cell. Test fixtures derive from it.
template <std::derived_from<ModelState> State = ModelState>
struct Hosted {
    Hosted() {
        state.Client = host.Client();
        state.Tools = host.CreateTools();
        state.Files = host.CreateFiles();
        state.Messages = host.CreateMessages();
        state.Settings = host.CreateSettingsStore();
    }

    Texts TakeMessages() { return TakeShown(host); }

    /// The status, which is cleared as by the next call of the host.
    Status TakeStatus() { return std::exchange(state.LastErrorStatus, Status::Ok); }

    standin::StandIn host;
    State state{host};
};

}  // namespace deravidedoz
