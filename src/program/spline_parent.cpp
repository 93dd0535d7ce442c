/*
 * Finds the spline block around a program line and reads the tool, base, mode, velocity and data
 * sets that its segments share. The path runs from the fold's first line to its parameter text,
 * from there to the names of the data sets, and through the host to their values. Results go into
 * the edit model, where SameParentFrames later compares them with those of the copied line.
 * HostFoldModule has to be filled beforehand, since the fold lookups read it.
 */
#include "program/spline_parent.h"

#include <utility>

#include "model/helpers.h"
#include "program/points.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

std::string StoredValue(const CInlineForm& form, std::string_view key, std::string_view params) {
    return form.GetParamByKey(key, params).value_or(FoldParamEntry{}).value;
}

/// The value of the data set that a fold's parameter text names in this field.
std::string ReadDataSet(ModelState& state, const CInlineForm& form, std::string_view key, std::string_view params,
                        std::string_view fileName) {
    // The parameter text holds only the bare name. With a prefix "F" and a stored "P1", the
    // variable read is "FP1" in the module's data list.
    return ReadVariableText(state, Concat(state.Tools->GetModuleDataPath(fileName), '/', form.Get(key).Prefix(),
                                          StoredValue(form, key, params)));
}

/// 0 for a missing member, nothing for one that is no number.
std::optional<std::int16_t> FrameNumber(ModelState& state, HostStructValue& frames, std::string_view member) {
    const auto text = HasStructMember(frames, member);
    // A missing TOOL_NO or BASE_NO thus passes as 0, while a text that cannot be converted makes
    // GetSplineParentValues give up.
    return text ? state.Tools->TextToInteger(*text) : 0;
}

}  // namespace

bool IsInSplineParent(ProgramState& state, int line) {
    const IMoxModule* module = state.HostFoldModule.get();
    CMoxModel& model = state.EditModel();
    // Both notes are written whatever the answer is, so a line outside a spline block also
    // replaces the ones from an earlier call.
    model.ParentFoldLine = CMoxModel::GetParentStartLine(module, line);
    model.StartLineNo = CMoxModel::GetFoldStartLineNo(module, line);
    return CMoxModel::IsSpecifiedParentFold(module, line, kSplineParentMarker);
}

bool FillSplineParentInfo(ProgramState& state, std::string_view fileName, int line, std::string_view keyword,
                          std::string_view variant) {
    if (!IsInSplineParent(state, line)) return false;
    CMoxModel& model = state.EditModel();
    const auto params = CMoxModel::GetParamFromFold(model.ParentFoldLine);
    // All values are read before the first of the block's values is set. When reading fails, the
    // model keeps its previous tool, base and mode, and only the two notes from IsInSplineParent
    // are new.
    auto values = GetSplineParentValues(state, params, fileName, keyword, variant);
    if (!values) return false;
    model.Variante = variant;
    model.Keyword = keyword;
    model.ParentParams = params;
    model.ParentToolNo = values->toolNo;
    model.ParentBaseNo = values->baseNo;
    model.ParentIpoMode = std::move(values->ipoMode);
    model.ParentCpVel = std::move(values->cpVel);
    model.ParentFDAT = std::move(values->frameData);
    model.ParentCPDAT = std::move(values->pathData);
    model.InNoSplineBlock = false;
    return true;
}

std::optional<SplineParentValues> GetSplineParentValues(ProgramState& state, std::string_view params,
                                                        std::string_view fileName, std::string_view keyword,
                                                        std::string_view variant) {
    const auto form = FindFormOrSetStatus(state, keyword, variant);
    // SPL_NAME names the frame data set and is indispensable. CP_VEL and CP_PARAMS are optional,
    // and their values stay empty when the form lacks them.
    if (!form || !form->Has("SPL_NAME")) return std::nullopt;
    SplineParentValues values;
    if (form->Has("CP_VEL")) values.cpVel = StoredValue(*form, "CP_VEL", params);
    if (form->Has("CP_PARAMS")) values.pathData = ReadDataSet(state, *form, "CP_PARAMS", params, fileName);
    values.frameData = ReadDataSet(state, *form, "SPL_NAME", params, fileName);

    const auto frames = ParseStruct(state, values.frameData);
    if (!frames) return std::nullopt;
    const auto tool = FrameNumber(state, *frames, "TOOL_NO");
    const auto base = FrameNumber(state, *frames, "BASE_NO");
    auto mode = HasStructMember(*frames, "IPO_FRAME");
    // The mode has no default: a data set without IPO_FRAME is rejected, although one without
    // TOOL_NO is accepted with 0.
    if (!tool || !base || !mode) return std::nullopt;
    values.toolNo = *tool;
    values.baseNo = *base;
    values.ipoMode = std::move(*mode);
    return values;
}

std::string GetFoldPointValue(ProgramState& state, std::string_view fileName, int line, std::string_view keyword,
                              std::string_view variant) {
    const auto form = FindFormOrSetStatus(state, keyword, variant);
    const CField* point = form ? FindFramePoint(*form) : nullptr;
    if (point == nullptr) return {};
    // This is the fold at the line itself, not the parent fold that FillSplineParentInfo reads.
    const auto params = CMoxModel::GetParamFromFold(CMoxModel::GetFoldStartLine(state.HostFoldModule.get(), line));
    return ReadDataSet(state, *form, point->KEY, params, fileName);
}

bool SameParentFrames(ProgramState& state) {
    // HasEditModel is asked first because EditModel() would create a model just for the
    // comparison.
    if (!state.HasEditModel() || !state.CopyModel) return false;
    const CMoxModel& edited = state.EditModel();
    const CMoxModel& copied = *state.CopyModel;
    // A segment from outside any block has no block's frames to agree with.
    return copied.HasSplineParent() && edited.ParentToolNo == copied.ParentToolNo &&
           edited.ParentBaseNo == copied.ParentBaseNo && edited.ParentIpoMode == copied.ParentIpoMode;
}

std::string ReadVariableText(ModelState& state, std::string_view name) {
    // Callers cannot tell an unreadable variable from one whose value is empty.
    return state.Client->GetVar(name).value_or("");
}

std::optional<std::string> HasStructMember(HostStructValue& value, std::string_view name) {
    return value.GetMember(name);
}

}  // namespace deravidedoz
