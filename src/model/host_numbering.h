#pragma once

#include <functional>

#include "model/keyed_collection.h"

// The host knows a field, a group or a parameter by its number among the enabled ones; the package by its position
// among all of them.

namespace deravidedoz {

/// The position of the enabled item with that number, or 0.
template <typename Item, typename IsEnabled>
int PositionOfEnabled(const KeyedCollection<Item>& items, int number, IsEnabled isEnabled) {
    int position = 0;
    int enabled = 0;
    for (const Item& item : items) {
        ++position;
        if (std::invoke(isEnabled, item) && ++enabled == number) return position;
    }
    return 0;
}

/// The number of the first enabled item that matches, or 0.
template <typename Item, typename IsEnabled, typename Predicate>
int NumberOfEnabled(const KeyedCollection<Item>& items, IsEnabled isEnabled, Predicate matches) {
    int number = 0;
    for (const Item& item : items) {
        if (!std::invoke(isEnabled, item)) continue;
        ++number;
        if (matches(item)) return number;
    }
    return 0;
}

}  // namespace deravidedoz
