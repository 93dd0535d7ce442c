#include "package/paste.h"

#include <utility>

#include "codegen/declarations.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "package/conversion.h"
#include "package/opening.h"
#include "program/spline_parent.h"

namespace deravidedoz {
namespace {

constexpr Message kContentSeparately{"CopySplineContentSeparately", 30};
constexpr Message kNotPossible{"InsertCopyNotPossible", 30};
constexpr Message kFailed{"InsertCopyFailed", 32};
constexpr Message kInsideSplineBlock{"NotAllowedInsideAnOpenedSplineFold", 30};
constexpr LogOrigin kFailedOrigin{
    .source = kLogSource, .module = kPackageModule, .level = 32, .category = kPackageModule};

bool Refuse(PackageState& state, const Message& message, std::string_view reason) {
    ShowMessageDb(state, message, reason);
    return false;
}

bool FitSegmentIntoBlock(PackageState& state, const Instruction& line) {
    state.HostFoldModule = state.EditModel().FillMoxModule();
    if (!state.HostFoldModule) return !state.Failed();
    if (!FillSplineParentInfo(state, line.fileName, line.lineNo)) return false;
    if (SameParentFrames(state)) return true;
    const bool copied = state.CopyModel && std::exchange(state.CopyModel->CopyValid, false);
    return Refuse(state, kNotPossible, copied ? "FrameParameterDifferent" : "ClipboardEmpty");
}

/// A motion stands in a block only as one of its segments, which move in the block's frames. Without frames that can
/// be read it is refused, as its insertion there would be.
bool FitMotionIntoBlock(PackageState& state, Instruction& line) {
    state.HostFoldModule = state.EditModel().FillMoxModule();
    if (!state.HostFoldModule) return !state.Failed();
    if (!FillSplineParentInfo(state, line.fileName, line.lineNo)) {
        if (!state.Failed()) Notify(state, kInsideSplineBlock);
        return false;
    }
    return ConvertPtpToSpline(state, line) || Refuse(state, kNotPossible, "FrameParameterDifferent");
}

bool FitToPlace(PackageState& state, Instruction& line) {
    const bool intoBlock = edit_mode::Place(state.InsertEdMode) == edit_mode::kInsideSplineBlock;
    if (line.command == "SPL_PARENT") {
        if (state.CopyModel && !IsBlank(state.CopyModel->InnerSpline)) Notify(state, kContentSeparately);
        return true;
    }
    if (IsOneOf(line.variant, "SPL", "SLIN", "SCIRC")) {
        return intoBlock ? FitSegmentIntoBlock(state, line) : ConvertSplineToPtp(state, line);
    }
    const bool motion = line.command == "MOVE" || IsOneOf(line.variant, "PTP", "LIN", "CIRC");
    return !motion || !intoBlock || FitMotionIntoBlock(state, line);
}

/// Where a package that builds on this one declares data of its own.
bool AfterDataDeclHook(const Instruction& /*line*/) {
    return true;
}

bool DeclareData(PackageState& state, const Instruction& line) {
    if (!WriteDataListDecls(state, line.fileName)) {
        constexpr std::string_view kReason = "WrongQuarnParameter";
        ShowMessageDb(state, kFailed, kReason);
        WriteLog(state, kFailed.key, kReason, kFailedOrigin);
        return false;
    }
    return AfterDataDeclHook(line) || Refuse(state, kFailed, "WrongMorvelageParameter");
}

/// A spline is a path in space, and cannot pass through a point that is given in axis angles.
bool HasAxisPoint(PackageState& state, const CInlineForm& segment) {
    const auto inAxes = [&](std::string_view key) {
        return segment.Has(key) &&
               Contains(state.Files->GetVarType(*state.Client, segment.FileName(), "X" + segment.ValueOf(key)), "AXIS");
    };
    return inAxes("POINT1") || inAxes("POINT2");
}

}  // namespace

bool InsertCopiedMotions(PackageState& state, Instruction& line) {
    if (!FitToPlace(state, line) || state.Failed() || !OpenForm(state, line) || !DeclareData(state, line)) return false;
    auto& form = *state.CurrentIlf;
    state.ShownIlf = form.Copy();
    // The data sets exist now, so the lists can read them.
    form.SetParams("");
    return !form.IsSplineSegment() || !HasAxisPoint(state, form) || Refuse(state, kFailed, "WrongVarType");
}

}  // namespace deravidedoz
