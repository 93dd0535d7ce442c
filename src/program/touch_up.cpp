/*
 * Opens the dialog that asks the operator whether to teach a point, after checking that the point
 * can be taught at all. GetIlfPointName is the guarded entry: it finds the form, fills a copy from
 * the line's parameters when no form is open, and has CheckPointFrameData test the names, frames
 * and rights. Only a point that passes reaches MakeDialog, which ties the dialog to its owner.
 * Along the way the edit model and HostFoldModule are updated, so the order of the steps matters.
 */
#include "program/touch_up.h"

#include <utility>

#include "model/param_list.h"
#include "program/frame_list.h"
#include "program/frames.h"
#include "program/point_dialog.h"
#include "program/points.h"
#include "program/spline_parent.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr Message kCommandWithoutPoint{"CommandWithoutPoint", 22};

std::string_view AskedField(const TouchUpRequest& request) {
    // Every number other than 2 selects the first point.
    return request.pointParam == 2 ? kPoint2 : kPoint1;
}

/// Without an open form, the host offers both points of a circle.
bool OffersBothPoints(const ProgramState& state, const CInlineForm& form) {
    return !state.CurrentIlf && GetIlfPointCount(form) == 2;
}

/// The catalogue's form keeps the values of its last use, and none of its point names may stand in for the line's.
std::shared_ptr<CInlineForm> FormOfLine(const CInlineForm& catalogForm, const TouchUpRequest& request) {
    // The names are blanked and the parameters set on a copy, so the catalogue's form keeps its
    // own values.
    auto form = catalogForm.Copy();
    for (const auto key : {kPoint1, kPoint2}) {
        if (auto* point = form->Find<CTextField>(key)) point->Value("");
    }
    // This has to follow the blanking, which would otherwise wipe the names just read from the
    // line.
    form->SetParams(request.params, request.fileName);
    return form;
}

bool CheckPointNames(ProgramState& state, const TouchUpRequest& request, const CInlineForm& form) {
    const auto check = [&](std::string_view key) {
        const CField& point = form.Get(key);
        const bool valid = HasValidName(state, point);
        if (!valid) Notify(state, kInvalidMoxName, point.GetValue());
        return valid;
    };
    // With both points on offer, the second is checked only if the first is valid, so one invalid
    // name is shown at a time. Otherwise only the point asked for counts.
    return OffersBothPoints(state, form) ? check(kPoint1) && check(kPoint2) : check(AskedField(request));
}

bool ReadBlockOfSegment(ProgramState& state, const TouchUpRequest& request, const CInlineForm& segment) {
    if (!FillSplineParentInfo(state, request.fileName, request.line, segment.ParentKey, segment.ParentVar)) {
        ShowMessageDb(state, kCommandWithoutPoint, "SplineParameterNotAvailable");
        return false;
    }
    if (state.CurrentIlf) state.CurrentIlf->SetParams(state.CurrentIlf->GetFieldParams(false));
    return true;
}

/// For the torque monitoring, which starts afresh when a point has been taught.
void NoteTaughtLine(ProgramState& state, const TouchUpRequest& request, std::string_view frameList) {
    CMoxModel& model = state.EditModel();
    model.InnerCode = CMoxModel::GetInnerCode(state.HostFoldModule.get(), request.line);
    model.FileName = request.fileName;
    // A new segment has no fold yet, and the data set that is named in its block is another segment's.
    const bool newSegment =
        Contains(CMoxModel::GetFoldStartLine(state.HostFoldModule.get(), request.line), kSplineParentMarker);
    // For a new segment the list is not consulted and the state is simply false.
    model.TqState = !newSegment && ToBool(CatalogList(state, frameList).Get("TQ_STATE").GetValue());
}

std::shared_ptr<ICDialog> MakeDialog(ProgramState& state, const TouchUpRequest& request, const CInlineForm& form,
                                     const TeachablePoint& point, TouchUpOwner& owner) {
    const auto modulePath = state.Tools->GetModulePath(request.fileName);
    const auto pointCount = Narrow<std::int16_t>(GetIlfPointCount(form));
    if (OffersBothPoints(state, form)) {
        auto dialog = state.Services.CreateCircTouchUpDialog();
        dialog->SetAnswerTarget(owner);
        dialog->Init(modulePath, form.ValueOf(kPoint1), form.ValueOf(kPoint2), point.frames, request.pointParam,
                     pointCount);
        // The owner gets the dialog by its concrete type, while the caller gets the same object as
        // an ICDialog to open.
        owner.SetTouchCircDlg(dialog);
        return dialog;
    }
    auto dialog = state.Services.CreateTouchUpDialog();
    dialog->SetAnswerTarget(owner);
    dialog->Init(modulePath, point.name, point.frames, request.pointParam, pointCount);
    owner.SetTouchUpDlg(dialog);
    return dialog;
}

std::optional<TeachablePoint> OpenTouchUp(ProgramState& state, const TouchUpRequest& request, TouchUpOwner& owner) {
    auto form = FindFormOrSetStatus(state, request.command, request.variant);
    if (!form) return std::nullopt;
    // This may drop the open form and the edit model, so it comes before the test of CurrentIlf
    // and before anything is noted in the model. Once the form is dropped, the line's own
    // parameters are used instead.
    LogPointNameInconsistent(state);
    if (!state.CurrentIlf && GetIlfPointCount(*form) > 0) form = FormOfLine(*form, request);
    if (state.Failed()) return std::nullopt;

    const auto point = CheckPointFrameData(state, request, *form);
    // A point alone is not enough: a failure recorded in the state on the way also keeps the
    // dialog from opening.
    if (!point || state.Failed()) return std::nullopt;
    OpenDialog(state, MakeDialog(state, request, *form, *point, owner), ShownWhen::FireIsFalse);
    return point;
}

}  // namespace

std::optional<TeachablePoint> GetIlfPointName(ProgramState& state, const TouchUpRequest& request, TouchUpOwner& owner) {
    std::optional<TeachablePoint> point;
    // While another host dialog is open nothing is done. If a step throws, even the opening of the
    // dialog, `point` has not been assigned and the answer is empty.
    if (!state.OpenHostDialog) Guarded(state, [&] { point = OpenTouchUp(state, request, owner); });
    return point;
}

std::optional<TeachablePoint> CheckPointFrameData(ProgramState& state, const TouchUpRequest& request,
                                                  const CInlineForm& form) {
    const bool segment = TakesBlockFrames(form);
    const auto refuse = [&] {
        Notify(state, kCommandWithoutPoint);
        return std::nullopt;
    };
    // A segment is checked in the frames of its block, which are read further on.
    if (GetIlfPointCount(form) == 0 || (!segment && !CheckIpoMode(state, form))) return refuse();
    if (!CheckPointNames(state, request, form)) return std::nullopt;

    // The module must be in place before ReadBlockOfSegment, which looks up the segment's block in
    // it.
    state.HostFoldModule = state.EditModel().FillMoxModule();
    if (segment && !ReadBlockOfSegment(state, request, form)) return std::nullopt;
    // Only now does the edit model hold the mode of the block, so a segment's check could not come
    // earlier.
    if (segment && !CheckIpoMode(state, form)) return refuse();
    auto frames = GetPointFrameData(state, form);
    if (!frames) return std::nullopt;

    auto name = form.ValueOf(AskedField(request));
    const auto variable = PointVariable(name);
    // For the name "P1" the variable is "XP1". The runtime check runs only once the right is
    // granted, so a point refused for lack of it gets no second message.
    if (!CheckTouchUpRight(state, {variable}) || CheckRuntimeValueTouchUp(state, {variable})) return std::nullopt;
    // This comes last, so that a refused point leaves the noted line and monitoring state alone.
    // Without a module there is no fold to read them from.
    if (state.HostFoldModule) NoteTaughtLine(state, request, segment ? kSegmentFrameList : kFrameList);
    return TeachablePoint{std::move(name), std::move(*frames)};
}

void LogPointNameInconsistent(ProgramState& state) {
    // A form that is still open although the host reports no changed edit is taken as left over.
    // With a changed edit, or no open form, everything stays as it is.
    if (state.Client->QueryEditChanged() || !state.CurrentIlf) return;
    DropEditState(state);
    WriteLog(state, "QuarnPointName-inconsistent ILF", "", kPointLog);
}

}  // namespace deravidedoz
