#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codegen/codegen_state.h"
#include "model/inline_form.h"
#include "model/param_list.h"

namespace deravidedoz {

/// What a fold's metadata says about its place.
namespace fold_tag {
constexpr std::string_view kCommand = "PE";
constexpr std::string_view kInSplineBlock = "E";
constexpr std::string_view kSplineBlock = "P";
}  // namespace fold_tag

/// The fold of the current form, while its lines are being written.
struct Fold {
    CInlineForm& form;
    std::string_view fileName;
    std::string_view tag = fold_tag::kCommand;
    std::string_view backwardStart = "FALSE";  ///< whether a motion may be started backwards: "TRUE" or "FALSE"
    std::optional<std::string> header;         ///< the usual first line when a writer sets none
    /// Each ends with a CR. They are added through `Line`, but for those that the program already holds and keeps.
    std::string lines;

    /// The value of a field.
    std::string operator[](std::string_view key) const { return form.ValueOf(key); }

    /// One line, whatever its pieces hold: a name from outside that holds a line end cannot add one.
    template <typename... Pieces>
    void Line(const Pieces&... pieces) {
        AppendLine(lines, Concat(pieces...));
    }

    /// The first line with the form's tidied display, and with a display of the writer's own.
    std::string Header() const;
    std::string Header(std::string_view display) const;
    /// The whole fold. It ends without a line break, and its first line is one line whatever its display holds.
    std::string Text() const;
};

/// The value of a key for program text: that of its enabled field, else the data-set component behind it.
std::string GetParamExpression(const ModelState& state, std::string_view key);

/// Writes the list's data sets. One that is not written sets a status, since the fold is about to name it.
void WriteDataSets(ModelState& state, CParamList& list);

}  // namespace deravidedoz
