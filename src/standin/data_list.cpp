/*
 * Keeps variables in a vector for their order, and beside it a map from name to index for lookup.
 * Both must change together, so new variables enter through `Add` alone.
 */
#include "standin/data_list.h"

#include <utility>

#include "standin/cell_error.h"
#include "standin/lines.h"

namespace deravidedoz::standin {

DataList::DataList(std::string_view text, std::string_view file) {
    for (int lineNo = 1; !text.empty(); ++lineNo) {
        const auto line = TakeLine(text);
        if (IsRemark(line)) continue;
        auto variable = ParseDeclaration(line);
        if (!variable)
            throw CellError(file, lineNo, "not a declaration \"DECL TYPE NAME=VALUE\" with a value of that type");
        if (!Add(std::move(*variable))) throw CellError(file, lineNo, "the name is declared twice");
    }
    // `Add` sets the flag, but a list just loaded matches its text.
    Changed = false;
}

const Variable* DataList::Find(std::string_view name) const {
    const auto* place = Lookup(places_, name);
    return place != nullptr ? &variables_[*place] : nullptr;
}

Variable* DataList::Edit(std::string_view name) {
    const auto* place = Lookup(places_, name);
    if (place == nullptr) return nullptr;
    // Marked when the variable is handed out, whether or not the caller then writes.
    Changed = true;
    return &variables_[*place];
}

bool DataList::Add(Variable variable) {
    if (!places_.emplace(variable.name, variables_.size()).second) return false;
    variables_.push_back(std::move(variable));
    Changed = true;
    return true;
}

void DataList::AddOrReplace(Variable variable) {
    if (Variable* old = Edit(variable.name)) {
        *old = std::move(variable);
    } else {
        Add(std::move(variable));
    }
}

void DataList::Remove(std::string_view name) {
    // Later indexes shift, so the map is rebuilt: without B, the C of A, B, C moves from 2 to 1.
    places_.clear();
    for (Variable& variable : std::exchange(variables_, {})) {
        if (!EqualsIgnoreCase(variable.name, name)) Add(std::move(variable));
    }
    // Needed when no variable is left, as `Add` is then not called.
    Changed = true;
}

std::string DataList::Text() const {
    std::string text;
    for (const Variable& variable : variables_) Append(text, Declaration(variable), '\n');
    return text;
}

}  // namespace deravidedoz::standin
