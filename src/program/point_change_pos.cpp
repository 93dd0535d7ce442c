#include "program/point_change_pos.h"

#include <algorithm>
#include <utility>

#include "program/frames.h"
#include "text/strings.h"

namespace deravidedoz {

namespace {

struct ChangePosNotice {
    std::string_view key;
    std::int32_t kind = 0;
    std::string_view module = kPackageModule;
};

constexpr ChangePosNotice kCannotChange{"ChangePosInternalError", 5, kLogSource};
constexpr ChangePosNotice kImproperKinematics{"ChangePosFailed", 7, kLogSource};
constexpr ChangePosNotice kPointFailed{"ChangePosFailed", 4, kLogSource};
constexpr ChangePosNotice kNothingChanged{"ChangePosFailedAllOrPart", 4};
constexpr ChangePosNotice kChanged{"CoordinatesChanged", 3};
constexpr ChangePosNotice kMaintained{"CoordinatesMaintained", 6};

void LogAnswer(ProgramState& state, std::string_view event, std::string_view softkey) {
    WriteLog(state, event, softkey, {.source = kPackageModule, .module = kPackageModule, .category = kPackageModule});
}

void FireMessage(ProgramState& state, const ChangePosNotice& notice) {
    state.PointDialogs->PostMessage({.Kind = notice.kind,
                                     .Module = std::string(notice.module),
                                     .Owner = std::string(kPackageModule),
                                     .Key = std::string(notice.key)});
}

void FireMessageWithLog(ProgramState& state, const ChangePosNotice& notice, std::string_view detail = {}) {
    WriteLog(state, notice.key, detail,
             {.source = notice.module, .module = kPackageModule, .category = kPackageModule});
    FireMessage(state, notice);
}

bool OnExternalAxes(std::string_view base) {
    return base.starts_with("EK(");
}

/// A base that moves has no fixed place in the world. Only on external axes can it be left out of the sum, provided
/// that it stays the same.
bool CanConvertBetween(std::string_view oldBase, std::string_view newBase) {
    for (const auto base : {oldBase, newBase}) {
        if (base.starts_with("EB(") || base.starts_with("LK(")) return false;
        if (OnExternalAxes(base) && oldBase != newBase) return false;
    }
    return true;
}

std::string Inverse(std::string_view frame) {
    return Concat("INV_POS(", frame, ')');
}

/// From the old base into the world, from the old tool to the flange, and back by way of the new ones.
std::string Conversion(std::string_view pose, const FrameTriple& from, const FrameTriple& to) {
    auto withNewTool = Concat(pose, ':', Inverse(from.tool), ':', to.tool);
    if (OnExternalAxes(from.base)) return withNewTool;
    return Concat(Inverse(to.base), ':', from.base, ':', withNewTool);
}

std::string Evaluate(HostClient& client, std::string_view expression) {
    auto value = client.GetVar(expression).value_or("");
    if (value.empty()) throw Failure(Concat("no value for ", expression));
    return value;
}

struct Member {
    char key = 0;      ///< the first letter of the name, in upper case
    std::string text;  ///< name and value, as the aggregate has them
};

/// The members behind the type, whatever their order.
std::vector<Member> MembersOf(HostTools& tools, std::string_view aggregate) {
    const auto body = tools.GetAggregateBody(aggregate);
    const auto typeEnd = body.find(':');
    const auto list = TrimStart(std::string_view(body).substr(typeEnd == std::string::npos ? 0 : typeEnd + 1));
    std::vector<Member> members;
    for (const auto piece : Split(list, ",")) {
        const auto name = Trim(piece);
        members.push_back({name.empty() ? '\0' : ToUpper(name.front()), std::string(piece)});
    }
    return members;
}

bool IsCoordinate(const Member& member) {
    return std::string_view("XYZABC").find(member.key) != std::string_view::npos;
}

bool IsStatusTurnOrAxis(const Member& member) {
    return std::string_view("STE").find(member.key) != std::string_view::npos;
}

}  // namespace

void CPointChangePos::Init(std::string_view key, std::string_view modulePath, std::shared_ptr<CMoxModel> model,
                           FrameTriple newFrames) {
    key_ = key;
    modulePath_ = modulePath;
    model_ = std::move(model);
    newFrames_ = std::move(newFrames);
}

HostDialogCommand CPointChangePos::Command() const {
    constexpr std::int32_t kKind = 1;
    auto command = Question(key_, Softkeys::CancelYesNo);
    command.Kind = kKind;
    return command;
}

void CPointChangePos::OnAnswer(PointDlgAnswer answer) {
    if (answer == PointDlgAnswer::Yes) {
        ChangePointsAndConfirm();
    } else if (answer == PointDlgAnswer::No) {
        LogAnswer(state_, kMaintained.key, "DialogSoftkeyNo");
        FireMessage(state_, kMaintained);
        Confirm();
    } else {
        if (answer == PointDlgAnswer::Cancel) LogAnswer(state_, kMaintained.key, "DialogSoftkeyCancel");
        Reject();
    }
}

void CPointChangePos::ChangePointsAndConfirm() {
    try {
        if (FireChangePosMessage()) Confirm();
    } catch (const Failure&) {
        // Without the confirmation the block keeps its old frames.
        state_.BeforeFrameChange.Restore(*client_);
        throw;
    }
}

bool CPointChangePos::BelongsToOpenEdit() const {
    return state_.HasEditModel() && model_.Get() == &state_.EditModel();
}

bool CPointChangePos::FireChangePosMessage() {
    // The new frames of a cancelled edit are never stored, so the points must not be made to fit them.
    if (!client_ || !BelongsToOpenEdit()) {
        FireMessageWithLog(state_, kCannotChange);
        return false;
    }
    std::vector<PointChange> changes;
    bool complete = true;
    for (const auto& name : model_->InnerPoints()) {
        // Read for each point: a frame that cannot be read is reported with every point that it concerns.
        const FrameTriple oldFrames{model_->GetToolFrame(model_->ParentToolNo),
                                    model_->GetBaseFrame(model_->ParentBaseNo), model_->ParentIpoMode};
        std::optional<PointChange> change;
        if (!Attempt([&] { change = Convert(name, oldFrames); })) {
            ReportFailedPoint(name);
            complete = false;
        } else if (!change) {
            // Nothing has been written yet, so the points handled so far keep their values too.
            FireMessageWithLog(state_, kImproperKinematics, "ImproperKinematics");
            return false;
        } else {
            changes.push_back(std::move(*change));
        }
    }
    if (!complete || !SetChangePos(changes)) {
        FireMessageWithLog(state_, kNothingChanged);
        return false;
    }
    // Told once the block is written in its new frames: one that cannot be written gets its points back.
    std::vector<std::string> changed;
    for (const auto& name : model_->InnerPoints()) changed.push_back(LogName(name));
    state_.BeforeFrameChange.TellWhenComplete([&state = state_, changed = std::move(changed)] {
        for (const auto& name : changed) WriteLog(state, "ChangePos", name, kPointLog);
        LogAnswer(state, kChanged.key, "DialogSoftkeyYes");
        FireMessageWithLog(state, kChanged);
    });
    return true;
}

std::optional<CPointChangePos::PointChange> CPointChangePos::Convert(std::string_view name,
                                                                     const FrameTriple& oldFrames) const {
    const auto stored = Evaluate(*client_, VariablePath(name));
    if (!CanConvertBetween(oldFrames.base, newFrames_.base)) return std::nullopt;
    for (const FrameTriple* frames : {&oldFrames, &newFrames_}) {
        if (frames->tool.empty() || frames->base.empty()) throw Failure("a frame is not known");
    }
    // With a fixed tool, a point holds the inverse: where the base is as seen from the tool.
    const auto invertedFor = [&](const FrameTriple& frames, const std::string& value) {
        auto pose = frames.ipoMode == kIpoTcp ? SetInvFrame(value) : value;
        if (pose.empty()) throw Failure(Concat("no inverse of ", value));
        return pose;
    };
    const auto converted = Evaluate(*client_, Conversion(invertedFor(oldFrames, stored), oldFrames, newFrames_));
    return PointChange{std::string(name), stored, MergeE6Pos(stored, invertedFor(newFrames_, converted))};
}

std::string CPointChangePos::SetInvFrame(std::string_view value) const {
    return client_->GetVar(Inverse(value)).value_or("");
}

std::string CPointChangePos::MergeE6Pos(std::string_view oldValue, std::string_view newValue) const {
    const auto oldMembers = MembersOf(*state_.Tools, oldValue);
    const auto newMembers = MembersOf(*state_.Tools, newValue);
    if (std::ranges::none_of(oldMembers, IsCoordinate)) throw Failure(Concat("not a Cartesian point: ", oldValue));
    std::string merged = "{E6POS: ";
    for (std::size_t i = 0; i < oldMembers.size(); ++i) {
        const Member& member = oldMembers[i];
        if (IsCoordinate(member)) {
            const auto converted = std::ranges::find(newMembers, member.key, &Member::key);
            if (converted == newMembers.end()) throw Failure(Concat("no ", member.key, " in ", newValue));
            merged += converted->text;
        } else if (IsStatusTurnOrAxis(member)) {
            merged += member.text;
        } else {
            continue;
        }
        if (i + 1 < oldMembers.size()) merged += ',';
    }
    return merged + '}';
}

bool CPointChangePos::SetChangePos(const std::vector<PointChange>& changes) {
    for (const PointChange& change : changes) {
        // Noted first: a write that breaks down may have got through all the same.
        state_.BeforeFrameChange.Save(VariablePath(change.name), change.oldValue);
        bool written = false;
        Attempt([&] { written = client_->SetVar(VariablePath(change.name), change.newValue); });
        if (written) continue;
        state_.BeforeFrameChange.Restore(*client_);
        ReportFailedPoint(change.name);
        return false;
    }
    return true;
}

std::string CPointChangePos::VariablePath(std::string_view name) const {
    return Concat(modulePath_, '/', name);
}

std::string CPointChangePos::LogName(std::string_view name) const {
    return Concat(modulePath_, '\\', name);
}

void CPointChangePos::ReportFailedPoint(std::string_view name) {
    FireMessageWithLog(state_, kPointFailed, Concat(LogName(name), " InternalError"));
}

}  // namespace deravidedoz
