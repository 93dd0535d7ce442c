#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/model_state.h"
#include "model/param_entries.h"
#include "model/services.h"
#include "text/strings.h"

// How the readers of parameter texts go about their work: the first fault sets the status, and ends all reading.

namespace deravidedoz {

/// Whether a reader may take the text: no status is set, and it has no line break, which sets one. Such a value would
/// end its fold line and put lines of its own into the robot program.
inline bool Admit(ModelState& state, std::string_view text) {
    if (!state.Failed() && HasLineBreak(text)) SetLastError(state, Status::MalformedEntry);
    return !state.Failed();
}

/// The text's entries, or none unless all are admitted: a comma must not let half of a refused value through.
inline std::vector<ParamEntry> AdmitEntries(ModelState& state, std::string_view text) {
    auto entries = ScanEntries(text);
    for (const ParamEntry& entry : entries) {
        if (!Admit(state, entry.text)) return {};
    }
    return entries;
}

/// The frame of every reader that changes a form: it does nothing while a status is set, and a failure sets one.
template <typename Form, typename Read>
void ReadInto(ModelState& state, Form& form, std::optional<std::string_view> fileName, Read read) {
    if (state.Failed()) return;
    Guarded(state, [&] {
        if (fileName) form.FileName(*fileName);
        read();
    });
}

/// What a reader makes of an entry without a colon, such as the rest of a value that held a comma.
enum class Strays : std::uint8_t { Ignore, Refuse };

/// Visits the entries until a status is set, which a failure does too. Answers whether none is set.
template <typename Visit>
bool VisitEntries(ModelState& state, const std::vector<ParamEntry>& entries, Strays strays, Visit visit) {
    for (const ParamEntry& entry : entries) {
        if (state.Failed()) break;
        if (entry.HasColon()) {
            Guarded(state, [&] { visit(entry); });
        } else if (strays == Strays::Refuse) {
            SetLastError(state, Status::MalformedEntry);
        }
    }
    return !state.Failed();
}

}  // namespace deravidedoz
