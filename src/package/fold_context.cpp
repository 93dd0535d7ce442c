/*
 * Finds the fold around a line and, if it is a spline block, cuts out the lines between its
 * opening and closing statements. The results go into the shared EditModel, where IsLineBeforeFold
 * reads them back to compare positions. HostFoldModule must be filled beforehand, since the fold
 * is looked up there.
 */
#include "package/fold_context.h"

#include <utility>

namespace deravidedoz {
namespace {

struct SplineBlockText {
    std::string text;  ///< each line ends in CR
    int offset = 0;    ///< the number of lines before it
};

constexpr std::string_view kSplineStatement = "SPLINE WITH $VEL";
constexpr std::string_view kSplineEnd = "ENDSPLINE";

constexpr bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t';
}

/// The robot language knows its words in any letter case, with any blanks and tabs before and between them.
bool BeginsWithWords(std::string_view line, std::string_view words) {
    std::size_t at = 0;
    bool first = true;
    for (const auto word : Split(words, " ")) {
        const auto start = at;
        while (at < line.size() && IsWhiteSpace(line[at])) ++at;
        // Later words need a blank before them: "  spline   With $VEL" matches, "SPLINEWITH $VEL"
        // does not. Nothing is required after the last word, so "$VEL.CP" matches as well.
        if ((!first && at == start) || !EqualsIgnoreCase(line.substr(at, word.size()), word)) return false;
        at += word.size();
        first = false;
    }
    return true;
}

/// The lines between the fold of the SPLINE statement and that of ENDSPLINE.
SplineBlockText GetSplineBlockText(PackageState& state, std::string_view innerCode) {
    if (!Contains(ToUpper(innerCode), kSplineEnd)) return {};
    const auto module = state.EditModel().FillTextModule(innerCode);
    const auto lines = CMoxModel::GetTextLines(module.get());
    int start = 0;
    int end = 0;
    for (const auto& line : lines) {
        if (BeginsWithWords(line.Text, kSplineStatement)) {
            start = CMoxModel::GetFoldEndLineNo(module.get(), line.LineNo);
        } else if (BeginsWithWords(line.Text, kSplineEnd)) {
            end = CMoxModel::GetFoldStartLineNo(module.get(), line.LineNo) - 1;
            break;
        }
    }
    if (start == 0 || end < start) return {};

    SplineBlockText block{.offset = start};
    for (const auto& line : lines) {
        if (line.LineNo > start && line.LineNo <= end) Append(block.text, line.Text, '\r');
    }
    return block;
}

}  // namespace

void ReadFoldContext(PackageState& state, int lineNo) {
    auto& model = state.EditModel();
    model.InnerCode = CMoxModel::GetInnerCode(state.HostFoldModule.get(), lineNo);
    model.StartLineNo = CMoxModel::GetFoldStartLineNo(state.HostFoldModule.get(), lineNo);
    auto block = GetSplineBlockText(state, model.InnerCode);
    model.InnerSpline = std::move(block.text);
    model.StartLineOffset = block.offset;
}

bool IsLineBeforeFold(PackageState& state, int lineNo) {
    // Answering the question also overwrites the fold data in EditModel.
    ReadFoldContext(state, lineNo);
    const auto& model = state.EditModel();
    return lineNo < model.StartLineNo + model.StartLineOffset && !state.IsPasting() &&
           edit_mode::Place(model.EdMode) != edit_mode::kOnClosedFold;
}

}  // namespace deravidedoz
