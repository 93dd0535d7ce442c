#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "standin/data_list.h"

namespace deravidedoz::standin {

/// A variable, or a part of one, as in "$WS_CONFIG[2].WS_NAME[]". The names are views into the text it was read from.
struct Reference {
    struct Step {
        enum class Kind : std::uint8_t { Member, Element, Whole };

        Kind kind = Kind::Whole;  ///< "[]" or "[,]", behind an array or a text
        std::string_view member;
        std::size_t index = 0;
    };

    std::string_view name;
    std::vector<Step> steps;
};

/// The variables that one program sees: those of its data list, then the global ones.
struct Scope {
    DataList* local = nullptr;  ///< null where there is no data list
    std::string_view localPath;
    DataList* globals = nullptr;

    bool IsLocal(std::string_view name) const { return local != nullptr && local->Find(name) != nullptr; }
    /// Null when there is no such thing.
    const Variable* Find(std::string_view name) const;
    const Value* Read(const Reference& reference) const;

    /// Writes the parts that the value has, and adds the members that a structure lacks. False, and nothing changes,
    /// when it does not fit.
    bool Write(const Reference& reference, Value value) const;
    /// The same from a text. A text value may come without its quotes, and an empty value leaves a member unset.
    bool Write(const Reference& reference, std::string_view text) const;
};

}  // namespace deravidedoz::standin
