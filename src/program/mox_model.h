#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/fold_model.h"
#include "text/export.h"

namespace deravidedoz {

struct ProgramState;

/// The command and the variant of a spline block's form, and how its fold's metadata names the command.
inline constexpr std::string_view kSplineParent = "SPL_PARENT";
inline constexpr std::string_view kSplineParentVariant = "SPL_CP";
inline constexpr std::string_view kSplineParentMarker = "%CSPL_PARENT";

/// Point variables as instruction lines name them, with their "X".
using PointList = std::vector<std::string>;

/// A block of lines, cut in two.
struct BlockCut {
    bool split = false;
    std::string_view left;
    std::string_view right;  ///< begins with the LF of the line end that was cut
};

/// The surroundings of the instruction being edited, and the ways to read a program.
///
/// A `string_view` that an operation answers points into its argument: the fold model or the text.
class DERAVIDEDOZ_EXPORT CMoxModel {
public:
    explicit CMoxModel(ProgramState& state) : state_(&state) {}

    std::string FileName;

    // The spline block around the instruction
    std::string Variante;
    std::string Keyword;
    std::string ParentParams;
    std::string ParentFoldLine;
    int ParentToolNo = 0;
    int ParentBaseNo = 0;
    std::string ParentIpoMode;
    std::string ParentCpVel;
    std::string ParentFDAT;
    std::string ParentCPDAT;
    /// The instruction stands in no spline block: not merely that none has been read into this model.
    bool InNoSplineBlock = false;

    bool TqState = false;
    std::string FoldParaListName;
    std::string InnerCode;
    std::string InnerSpline;  ///< the segments among the inner code
    int StartLineOffset = 0;  ///< the lines of the inner code before them
    int StartLineNo = 0;
    int ProgLineNo = 0;
    int EndLineNo = 0;
    std::int16_t EdMode = 0;
    bool CopyValid = false;
    bool SplineToMove = false;
    /// The path data set that a motion made of a segment gets of its own, since the segment had none to give.
    bool NewPathDataSet = false;

    /// What `MatchSplinePoints` has found: each name once, whatever its letter case.
    const PointList& InnerPoints() const { return innerPoints_; }
    void ClearInnerPoints() { innerPoints_.clear(); }

    // Opening (mox_model.cpp). Null when there is no text, and with `Status::Failed` when the host fails.

    std::shared_ptr<const IMoxModule> FillMoxModule() const;
    std::shared_ptr<const IMoxModule> FillTextModule(std::string_view text) const;
    /// What a paste needs to know of the copied line: neither its place nor the state of the edit.
    std::shared_ptr<CMoxModel> Copy() const;
    /// Whether the spline block around the instruction has been read into this model.
    bool HasSplineParent() const { return !Keyword.empty(); }
    /// The instruction stands in no spline block, so nothing of one may be taken from here.
    void ForgetSplineParent();
    /// Whether the model says where the instruction stands: in the block read into it, or in none.
    bool KnowsSplineParent() const { return HasSplineParent() || InNoSplineBlock; }

    // Navigation (navigation.cpp), from the innermost fold that holds the line. The module may be null; without
    // module or fold the answer is empty.

    static std::string GetChilds(const IMoxModule* module, int line);
    static std::vector<std::string_view> GetChildCollection(const IMoxModule* module, int line);
    static std::string_view GetInnerCode(const IMoxModule* module, int line);
    static std::string_view GetFoldInnerText(const IMoxModule* module, int line);
    static std::string_view GetFoldStartLine(const IMoxModule* module, int line);
    static std::string_view GetFoldEndLine(const IMoxModule* module, int line);
    /// A line outside every fold is its own start and end.
    static int GetFoldStartLineNo(const IMoxModule* module, int line);
    static int GetFoldEndLineNo(const IMoxModule* module, int line);
    /// The whole text and the inner text of the fold's parent.
    static std::string_view GetFold(const IMoxModule* module, int line);
    static std::string_view GetParentInnerText(const IMoxModule* module, int line);
    /// For these three, a fold at the top level stands for its parent.
    static std::string_view GetParentStartLine(const IMoxModule* module, int line);
    static std::string_view GetParentEndLine(const IMoxModule* module, int line);
    /// Whether the start line holds the text. A "%C..." counts only as the command of the line's own metadata.
    static bool IsSpecifiedParentFold(const IMoxModule* module, int line, std::string_view scan);
    /// The outermost fold around this one, and the inner text of that around a line.
    static const IMoxFold& GetParent(const IMoxFold& fold);
    static std::string_view GetNestedInnerCode(const IMoxModule* module, int line);
    static std::vector<const IMoxFold*> GetTopLevelFolds(const IMoxModule* module);
    static std::vector<IMoxTextLine> GetTextLines(const IMoxModule* module);
    static std::optional<std::string_view> GetActLine(const IMoxModule* module, int line);

    // Fold lines and other texts (line_readers.cpp)

    static std::string_view GetParamFromFold(std::string_view foldLine, std::string_view separator = ",");
    static std::string_view GetVarianteFromFold(std::string_view foldLine, std::string_view separator = ",");
    static std::string_view GetKeywordFromFold(std::string_view foldLine, std::string_view separator = ",");
    /// What the editor shows of a fold line; empty when the line has no metadata.
    static std::string_view MatchDisplayedText(std::string_view foldLine);
    /// The members of the first `count` aggregates of a whole array's value, each taken whole: a text in quotes may
    /// hold a brace.
    static std::vector<std::string_view> MatchCurlyBracketsStream(std::string_view block, int count);
    /// The digits of "Line:12;", and the match of a pattern. Empty unless it occurs exactly once; a failure of the
    /// host becomes `Status::Failed`.
    std::string MatchBlockChangeLineParam(std::string_view params) const;
    std::string MatchTruncateString(std::string_view expression, std::string_view pattern) const;

    // Blocks of CR LF lines (block_splitters.cpp)

    static BlockCut TruncateFirstLine(std::string_view block);
    static BlockCut TruncateLastLine(std::string_view block);
    /// For each wildcard pattern in turn, the first drops all lines up to one that begins with it, the second only
    /// that line. Both fail without a pattern.
    static std::string TruncateLinesFarArg(std::string_view block, bool forward,
                                           std::span<const std::string_view> args);
    static std::string TruncateTokenLines(std::string_view block, bool forward, std::span<const std::string_view> args);

    // Frames (frames.cpp). Empty, with a status, when the controller's data do not allow an answer.

    /// The tool's value, not its variable.
    std::string GetToolFrame(int toolNumber) const;
    std::string GetBaseFrame(int baseNumber) const;

    // Points (point_lists.cpp). A matcher adds the names that the list lacks; a failure of the host becomes
    // `Status::Failed`.

    void MatchAllFoldPoints(std::string_view block, PointList& points, bool withCircAuxiliary = false) const;
    void MatchFoldPointsLIN(std::string_view block, PointList& points) const;
    void MatchSplinePoints(std::string_view block);
    /// Sorted. Folds without any point give one blank placeholder.
    PointList GetCartesianPointArray(std::string_view fileName, std::span<const IMoxFold* const> folds) const;
    PointList GetLINPointArray(std::span<const IMoxFold* const> folds) const;
    static bool DuplicateEntries(std::string_view item, const PointList& points);
    /// Letter case does not count; equal names keep their order.
    static void SortCollection(PointList& points);

private:
    ProgramState* state_;
    PointList innerPoints_;
};

}  // namespace deravidedoz
