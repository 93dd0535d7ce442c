#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/codes.h"
#include "model/access.h"

namespace deravidedoz {

// What a definition can say about a field. A field with a key takes its value, and each shortcut, limit and format
// that is given here, from its section of the settings; the definition is only the default.

struct TextOptions {
    std::optional<std::string_view> shortcut;
    PRM_DEF access = PRM_DEF::Shown;
    std::string_view key;
    std::int32_t cbf = callback::kNone;
    std::string_view skb;
    bool enableASCII = true;
    std::string_view prefix;  ///< of a name field
};

template <typename Number>
struct BoundedOptions {
    std::optional<Number> min;
    std::optional<Number> max;
    std::optional<Number> step;
    std::optional<std::string_view> format;  ///< of a real field
    std::optional<std::string_view> shortcut;
    PRM_DEF access = PRM_DEF::Shown;
    std::string_view key;
    std::int32_t cbf = callback::kNone;
    std::string_view skb;
    bool enableASCII = true;
    bool limit = true;
};
using NumberOptions = BoundedOptions<std::int32_t>;
using FloatOptions = BoundedOptions<double>;

struct ListOptions {
    std::optional<int> pos;  ///< with a key: the first start stores this entry's value as the list's default
    std::optional<std::string_view> shortcut;
    PRM_DEF access = PRM_DEF::Shown;
    std::string_view key;
    std::int32_t cbf = callback::kNone;
    std::optional<std::string_view> skb;
    bool enableASCII = true;
};

}  // namespace deravidedoz
