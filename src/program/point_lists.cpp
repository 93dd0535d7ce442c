/*
 * Finds point names in program text with regular expressions. `VisitMotionLines` hands the groups
 * of each match to a visitor, which picks the names that count for its command, and a `Collector`
 * drops repeats. The spline variant adds to the model's own inner points, while the two array
 * methods join the text of folds and return sorted lists.
 */
#include <algorithm>
#include <unordered_set>

#include "model/services.h"
#include "program/program_state.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kNoPoint = "     ";

// White space in the patterns is any but a line end, so a match never reaches into the next line.

std::string MotionPattern(std::string_view commands) {
    // `CIRC XP1, XP2` gives the groups CIRC, XP1 and XP2. `LIN XP1 C_DIS` matches too, with C_DIS
    // as the third group, so callers may take a second name only from circles. The white space
    // required after the command keeps `SPL` from matching `SPLINE`.
    return Concat(R"(^[^\S\r\n]*()", commands, R"()[^\S\r\n]+(\w+)[^\S\r\n]*,*[^\S\r\n]*(\w*))");
}
constexpr std::string_view kSearchPattern =
    R"(^[^\S\r\n]*BF_Search[^\S\r\n]*\([^\S\r\n]*#MoveWithLin[^\S\r\n]*,[^\S\r\n]*(X\w+)\))";

/// The groups of a motion pattern, and that of the search pattern behind it.
struct MotionLine {
    std::string_view command;
    std::string_view first;
    std::string_view second;
    // Group 4, because the search pattern follows the three groups of the motion pattern.
    std::string_view searched;
};

template <typename Visit>
void VisitMotionLines(ModelState& state, std::string_view block, std::string_view pattern, Visit visit) {
    Guarded(state, [&] {
        for (const RegexMatch& match : state.Services.CreateRegex()->Search(block, pattern, {.multiLine = true})) {
            const auto group = [&](std::size_t number) {
                // A pattern without the search part has no group 4; it reads as empty, and
                // `Collector` skips empty names.
                return number < match.groups.size() ? std::string_view(match.groups[number]) : "";
            };
            visit(MotionLine{group(1), group(2), group(3), group(4)});
        }
    });
}

/// Adds to a list the names that it lacks, without searching it each time.
template <typename NameSet>
class Collector {
public:
    // Starts from the names already in the list, so several calls can fill the same one without
    // repeats.
    explicit Collector(PointList& points) : points_(points), known_(points.begin(), points.end()) {}

    void Add(std::string_view name) {
        // Names keep the order and spelling of their first appearance: where case is ignored,
        // `XP1` followed by `xp1` leaves `XP1`.
        if (!name.empty() && known_.emplace(name).second) points_.emplace_back(name);
    }

private:
    PointList& points_;
    NameSet known_;
};
using ExactCollector = Collector<std::unordered_set<std::string>>;
using AnyCaseCollector = Collector<std::unordered_set<std::string, IgnoreCaseHash, IgnoreCaseEqual>>;

std::string TextOf(std::span<const IMoxFold* const> folds) {
    std::string text;
    // The line end keeps the last line of one fold from running into the first of the next, where
    // `^` could no longer match.
    for (const IMoxFold* fold : folds) Append(text, Require(fold).Text(), '\n');
    return text;
}

}  // namespace

void CMoxModel::MatchAllFoldPoints(std::string_view block, PointList& points, bool withCircAuxiliary) const {
    ExactCollector collector(points);
    const auto pattern = Concat(MotionPattern("PTP|LIN|CIRC|SPL|SLIN|SCIRC"), '|', kSearchPattern);
    VisitMotionLines(*state_, block, pattern, [&](const MotionLine& line) {
        const bool circle = IsOneOf(ToUpper(line.command), "CIRC", "SCIRC");
        // For `CIRC XP1, XP2`, XP1 is the auxiliary point: without `withCircAuxiliary` only XP2 is
        // added.
        if (!circle || withCircAuxiliary) collector.Add(line.first);
        if (circle) collector.Add(line.second);
        collector.Add(line.searched);
    });
}

void CMoxModel::MatchFoldPointsLIN(std::string_view block, PointList& points) const {
    ExactCollector collector(points);
    VisitMotionLines(*state_, block, MotionPattern("LIN"), [&](const MotionLine& line) { collector.Add(line.first); });
}

void CMoxModel::MatchSplinePoints(std::string_view block) {
    // The controller knows a command, and a point, under any letter case; no point may be recomputed twice.
    AnyCaseCollector collector(innerPoints_);
    VisitMotionLines(*state_, block, MotionPattern("SPL|SLIN|SCIRC"), [&](const MotionLine& line) {
        collector.Add(line.first);
        if (EqualsIgnoreCase(line.command, "SCIRC")) collector.Add(line.second);
    });
}

PointList CMoxModel::GetCartesianPointArray(std::string_view fileName, std::span<const IMoxFold* const> folds) const {
    PointList points;
    MatchAllFoldPoints(TextOf(folds), points);
    if (points.empty()) return {std::string(kNoPoint)};
    std::erase_if(points, [&](const std::string& point) {
        // The substring covers both `AXIS` and `E6AXIS`.
        return Contains(state_->Files->GetVarType(*state_->Client, fileName, point), "AXIS");
    });
    SortCollection(points);
    return points;
}

PointList CMoxModel::GetLINPointArray(std::span<const IMoxFold* const> folds) const {
    PointList points;
    MatchFoldPointsLIN(TextOf(folds), points);
    if (points.empty()) return {std::string(kNoPoint)};
    SortCollection(points);
    return points;
}

bool CMoxModel::DuplicateEntries(std::string_view item, const PointList& points) {
    // Compares letter for letter, so `XP1` and `xp1` are different entries.
    return std::ranges::find(points, item) != points.end();
}

void CMoxModel::SortCollection(PointList& points) {
    // Being stable, the sort leaves names that differ only in case in the order they were found.
    std::ranges::stable_sort(points, {}, [](const std::string& point) { return ToLower(point); });
}

}  // namespace deravidedoz
