#pragma once

#include <cstdint>
#include <exception>

#include "model/services.h"

namespace deravidedoz {

enum class OnFailure { KeepQuiet, TellOperator };

/// The frame around the work of a host operation: no status comes in, and no failure goes out.
/// Answers whether the work ended without a status.
template <typename Work>
bool RunCall(ModelState& state, OnFailure onFailure, Work&& work) {
    SetLastError(state, Status::Ok);
    try {
        work();
    } catch (const std::exception&) {
        if (onFailure == OnFailure::TellOperator) Attempt([&] { Notify(state, kInternalError); });
        SetLastError(state, Status::Failed);
    }
    return !state.Failed();
}

/// The same for work that answers callback flags.
template <typename Work>
std::int32_t RunFlaggedCall(ModelState& state, OnFailure onFailure, Work&& work) {
    std::int32_t flags = callback::kNone;
    return RunCall(state, onFailure, [&] { flags = work(); }) ? flags : callback::kFailed;
}

}  // namespace deravidedoz
