#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "standin/name_map.h"
#include "standin/variable.h"

namespace deravidedoz::standin {

/// Variables in the order of their declaration.
class DataList {
public:
    DataList() = default;
    /// One declaration a line; blank lines and comments are passed over. Throws `CellError`, naming `file`.
    DataList(std::string_view text, std::string_view file);

    /// Null when the list lacks it. Good until the next change to the list.
    const Variable* Find(std::string_view name) const;
    /// The same, for a variable that is about to be written.
    Variable* Edit(std::string_view name);
    /// False when the list has the name.
    bool Add(Variable variable);
    void AddOrReplace(Variable variable);
    void Remove(std::string_view name);

    const std::vector<Variable>& Variables() const { return variables_; }
    std::string Text() const;

    /// Set by every change, and cleared by whoever saves the list.
    bool Changed = false;

private:
    std::vector<Variable> variables_;
    NameMap<std::size_t> places_;
};

}  // namespace deravidedoz::standin
