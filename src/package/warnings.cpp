#include "package/warnings.h"

#include <algorithm>
#include <utility>

#include "model/inline_form.h"
#include "model/param_entries.h"
#include "model/param_list.h"
#include "model/services.h"
#include "program/point_global.h"
#include "program/points.h"
#include "text/fold_metadata.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

/// The same point in other frames lies somewhere else.
bool FrameWarningDue(const PackageState& state) {
    if (!state.ParamListChangedInBlock || state.FrameWarningShown || !state.ShownIlf || !state.CurrentIlf) return false;
    const int points = GetIlfPointCount(*state.CurrentIlf);
    if (points == 0 || points != GetIlfPointCount(*state.ShownIlf)) return false;
    const auto target = Concat("POINT", points);
    return EqualsIgnoreCase(state.CurrentIlf->ValueOf(target), state.ShownIlf->ValueOf(target));
}

/// Another criterion cuts the corner differently.
bool ApproxWarningDue(const PackageState& state) {
    const auto approximated = [](const Checked<CInlineForm>& form) {
        return form && form->Has("CONT") && !form->ValueOf("CONT").empty();
    };
    return !StandingApproxChange(state).empty() && approximated(state.CurrentIlf) && approximated(state.ShownIlf);
}

void Warn(PackageState& state, std::string_view key) {
    const bool shown = FirePointMessage(state, key);
    SetLastError(state, shown ? Status::PointOrFrameCondition : Status::Failed);
}

bool CheckFrameDataChanged(PackageState& state) {
    const bool due = FrameWarningDue(state);
    if (due) Warn(state, "KeepAttentionForCollisionWhenChangingFrameDatas");
    // Once in an edit, but a warning that never reached the screen is still owed.
    if (due && state.LastErrorStatus != Status::Failed) state.FrameWarningShown = true;
    return due;
}

bool CheckApproxChanged(PackageState& state) {
    const bool due = ApproxWarningDue(state);
    if (due) Warn(state, "DistanceCriterionChangedKeepAttentionForCollision");
    return due;
}

/// The frame data that the block's points are stored in: the data set that it had when it was opened.
std::string StoredFramesPath(PackageState& state) {
    const auto& stored = state.ShownIlf ? *state.ShownIlf : *state.CurrentIlf;
    return Concat(state.Tools->GetModuleDataPath(state.CurrentIlf->FileName()), '/', stored.Get("SPL_NAME").DataName());
}

/// Another name can bring other frame data along, as surely as a change in the list can.
bool RunsInOtherFrames(PackageState& state, CParamList& list) {
    const auto path = StoredFramesPath(state);
    const std::pair<std::string_view, std::string_view> members[] = {
        {"TOOL_NO", "TOOL"}, {"BASE_NO", "BASE"}, {"IPO_FRAME", "IPO_FRAME"}};
    return std::ranges::any_of(members, [&](const auto& member) {
        const auto stored = state.Client->GetVar(Concat(path, '.', member.first));
        return stored && !IsBlank(*stored) && Trim(*stored) != list.Get(member.second).GetValue();
    });
}

/// Blocks of one name share their frame data, so the points of the others are stored in the same frames, and are
/// moved by a change of them just the same.
void MatchPointsOfBlocksNamed(PackageState& state, CMoxModel& model, std::string_view name) {
    const int position = state.CurrentIlf->PositionOf("SPL_NAME");
    auto folds = CMoxModel::GetTopLevelFolds(state.HostFoldModule.get());
    while (!folds.empty()) {
        const IMoxFold* fold = folds.back();
        folds.pop_back();
        const auto inner = fold->Childs();
        folds.insert(folds.end(), inner.begin(), inner.end());
        const auto text = fold->Text();
        const auto metadata = FindFoldMetadata(text.substr(0, text.find('\n')));
        if (!metadata || metadata->command != "SPL_PARENT") continue;
        for (const auto& entry : ScanEntries(metadata->params)) {
            bool named = false;
            Attempt([&] { named = entry.Number() == position && EqualsIgnoreCase(Trim(entry.Value()), name); });
            if (named) model.MatchSplinePoints(fold->InnerText());
        }
    }
}

/// The frames that the block's points are stored in.
void ReadOldFrames(PackageState& state, CMoxModel& model) {
    const auto path = StoredFramesPath(state);
    const auto read = [&](std::string_view member) {
        const auto value = state.Client->GetVar(Concat(path, '.', member));
        return value && !value->empty() ? value : std::nullopt;
    };
    if (const auto frames = state.Client->GetVar(path)) state.BeforeFrameChange.Save(path, *frames);
    if (const auto tool = read("TOOL_NO")) model.ParentToolNo = ToInt16(*tool);
    if (const auto base = read("BASE_NO")) model.ParentBaseNo = ToInt16(*base);
    if (const auto mode = read("IPO_FRAME")) model.ParentIpoMode = *mode;
}

}  // namespace

bool IsWarningDue(const PackageState& state) {
    return FrameWarningDue(state) || ApproxWarningDue(state);
}

bool RaiseCollisionWarnings(PackageState& state) {
    const bool frames = CheckFrameDataChanged(state);
    const bool approximation = CheckApproxChanged(state);
    return frames || approximation;
}

bool CheckKeepRobotCoordinates(PackageState& state) {
    if (!state.HostFoldModule || !state.EditExistingLine) return false;
    auto& list = state.CurrentIlf->Get<CParamListField>("SPL_NAME").List();
    if (!state.ParamListChangedInBlock && !RunsInOtherFrames(state, list)) return false;
    // An earlier answer may have had the points recomputed for an acceptance that the host never finished.
    state.BeforeFrameChange.Restore(*state.Client);
    auto& model = state.EditModel();
    model.ClearInnerPoints();
    model.MatchSplinePoints(model.InnerCode);
    const auto& name = state.CurrentIlf->ValueOf("SPL_NAME");
    if (state.ShownIlf && EqualsIgnoreCase(state.ShownIlf->ValueOf("SPL_NAME"), name)) {
        MatchPointsOfBlocksNamed(state, model, name);
    }
    if (model.InnerPoints().empty()) return false;
    ReadOldFrames(state, model);

    const FrameTriple frames{.tool = model.GetToolFrame(ToInt16(list.Get("TOOL").GetValue())),
                             .base = model.GetBaseFrame(ToInt16(list.Get("BASE").GetValue())),
                             .ipoMode = list.Get("IPO_FRAME").GetValue()};
    if (FireChangePosDialog(state, "KeepRobotCoordinates", state.CurrentIlf->FileName(), frames)) return true;
    SetLastError(state, Status::Failed);
    return false;
}

}  // namespace deravidedoz
