#pragma once

#include <string>
#include <unordered_map>

#include "text/strings.h"

namespace deravidedoz::standin {

/// The controller ignores letter case in names of every kind.
template <typename Mapped>
using NameMap = std::unordered_map<std::string, Mapped, IgnoreCaseHash, IgnoreCaseEqual>;

/// Null when the map lacks the name.
template <typename Map>
auto* Lookup(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace deravidedoz::standin
