#include "package/permissions.h"

#include <memory>
#include <optional>

#include "model/helpers.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "package/fold_context.h"
#include "program/spline_parent.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr Message kNotAllowed{"NotAllowed", 30, kEditorModule};
constexpr Message kInsideFold{"NotAllowedInsideAnOpenedFold", 30};
constexpr Message kInsideSplineBlock{"NotAllowedInsideAnOpenedSplineFold", 30};
constexpr Message kNotAtThisLine{"InsertNotAllowedAtThisLine", 30};

bool Refuse(PackageState& state, const Message& message) {
    Notify(state, message);
    return false;
}

bool CheckAllowedSameModule(PackageState& state, std::string_view sourceFile, std::string_view destinationFile) {
    return sourceFile == destinationFile || Refuse(state, kNotAllowed);
}

bool CheckAllowedEditMode(PackageState& state, std::int16_t edMode) {
    return edit_mode::IsEditable(edMode) || Refuse(state, kNotAllowed);
}

bool MayPasteIntoSplineBlock(PackageState& state, const Instruction& line) {
    state.HostFoldModule = state.EditModel().FillMoxModule();
    state.EditModel().ProgLineNo = line.lineNo;
    const auto* module = state.HostFoldModule.get();
    if (module == nullptr) return false;
    if (!CMoxModel::IsSpecifiedParentFold(module, line.lineNo, kSplineParentMarker)) return Refuse(state, kInsideFold);

    const auto text = CMoxModel::GetActLine(module, line.lineNo);
    if (text && Contains(*text, Trim(CMoxModel::GetParentEndLine(module, line.lineNo)))) {
        return Refuse(state, kNotAtThisLine);
    }
    const auto form = FindInlineForm(state, line.command, line.variant, line.lineNo).form;
    if (!form) return false;
    // A motion becomes a segment on its way in.
    return form->ILFType != Placement::OffSpline || line.command == "MOVE" || Refuse(state, kInsideSplineBlock);
}

bool MayPaste(PackageState& state, const Instruction& line, std::int16_t edMode) {
    switch (edit_mode::Place(edMode)) {
    case edit_mode::kTopLevel:
    case edit_mode::kOnClosedFold:
        return true;
    case edit_mode::kInsideFold:
        return Refuse(state, kInsideFold);
    case edit_mode::kInsideSplineBlock:
        return MayPasteIntoSplineBlock(state, line);
    default:
        return false;
    }
}

bool IsSegmentMonitored(PackageState& state, const Instruction& line) {
    const auto frames =
        ParseStruct(state, GetFoldPointValue(state, line.fileName, line.lineNo, line.command, line.variant));
    // Frame data from before there was collision detection lack the member, and were never monitored.
    const auto monitored = frames ? frames->GetMember("TQ_STATE") : std::nullopt;
    return monitored && ToBool(*monitored);
}

/// By the time of the paste another program may be open, so what a spline line needs of its block is kept now. What an
/// earlier copy kept is dropped first: a segment whose block cannot be read knows nothing of where it stood.
void RecordCopy(PackageState& state, const Instruction& line) {
    state.CopyModel = std::make_shared<CMoxModel>(state);
    const bool block = line.command == "SPL_PARENT";
    if (!block && !IsOneOf(line.variant, "SPL", "SLIN", "SCIRC")) return;
    state.HostFoldModule = state.EditModel().FillMoxModule();
    if (!state.HostFoldModule) return;
    const bool outsideBlock = !block && !IsInSplineParent(state, line.lineNo);
    if (block) {
        ReadFoldContext(state, line.lineNo);
    } else {
        if (!outsideBlock && !FillSplineParentInfo(state, line.fileName, line.lineNo)) return;
        state.EditModel().TqState = IsSegmentMonitored(state, line);
    }
    state.CopyModel = state.EditModel().Copy();
    // A segment outside any block has only its own values, and must not take along those of the block last read.
    if (outsideBlock) state.CopyModel->ForgetSplineParent();
    state.CopyModel->CopyValid = true;
}

}  // namespace

bool IsActionAllowed(PackageState& state, const Instruction& line, std::string_view destinationFile,
                     std::int16_t edMode, std::int16_t mode) {
    state.HostCallMode = mode;
    switch (mode) {
    case call_mode::kChange:
    case call_mode::kUnchecked:
        return true;
    case call_mode::kInsert:
    case call_mode::kReopen:
        return CheckAllowedSameModule(state, line.fileName, destinationFile);
    case call_mode::kDelete:
        return CheckAllowedEditMode(state, edMode);
    case call_mode::kCopy:
        RecordCopy(state, line);
        return true;
    case call_mode::kPaste:
        state.InsertEdMode = edMode;
        if (!MayPaste(state, line, edMode)) return false;
        state.InsertFileName = line.fileName;
        return true;
    default:
        return false;
    }
}

}  // namespace deravidedoz
