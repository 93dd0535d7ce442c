#pragma once

#include <cstdint>
#include <optional>

#include "catalog/catalog_state.h"

namespace deravidedoz {

/// The condition editor's share of the package's state.
struct ConditionState : CatalogState {
    using CatalogState::CatalogState;

    /// The date that the user list file had when the templates were last built for an opening.
    std::optional<std::int64_t> EwfUserListStamp;
};

}  // namespace deravidedoz
