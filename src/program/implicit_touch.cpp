#include "program/implicit_touch.h"

#include <memory>
#include <utility>

#include "program/frames.h"
#include "program/point_global.h"
#include "program/points.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::int16_t kTaughtMessageType = 104;

/// What a point is to its motion, and so what the operator is told about it.
struct Role {
    PointKind kind;
    std::string_view keyPrefix;
    Status pending;  ///< holds the acceptance back, and is the type of the message that says so
    std::string_view module = kPackageModule;
};

constexpr Role kOnlyPoint{PointKind::Point, "Point", Status::PointOrFrameCondition};
constexpr Role kHelpPoint{PointKind::HelpPoint, "HelpPoint", Status::FirstPointPending};
constexpr Role kTargetPoint{PointKind::TargetPoint, "TargetPoint", Status::SecondPointPending};
constexpr Role kStartPoint{PointKind::HelpPoint, "StartPoint", Status::FirstPointPending, kApplication};
constexpr Role kSearchPoint{PointKind::TargetPoint, "SearchPoint", Status::SecondPointPending, kApplication};

/// One point of the form being accepted.
class AcceptedPoint {
public:
    AcceptedPoint(ProgramState& state, const Role& role, std::string_view modulePath, const FrameTriple& frames)
        : state_(state),
          role_(role),
          modulePath_(modulePath),
          frames_(frames),
          name_(state.CurrentIlf->ValueOf(FieldOf(role.kind))),
          shownAlike_(state.ShownIlf && GetIlfPointCount(*state.ShownIlf) == GetIlfPointCount(*state.CurrentIlf)) {}

    /// Sets a status unless the point is now ready for use.
    void Settle() {
        const VarState declared = state_.Client->VarExists(PointPath(modulePath_, name_));
        if (declared != VarState::Undeclared) {
            if (declared == VarState::InDataList && (WasRenamed() || IsGained())) {
                Ask<CPointExist>("DlgTouchUpExistingPoint");
            }
        } else if (HasPredecessor()) {
            Ask<CPointCopy>("DlgCopyPreviousPosition");
        } else if (role_.kind == PointKind::HelpPoint) {
            // The robot stands at one place only, and that goes to the second point.
            ReportUntaught();
            if (shownAlike_) TakePointAsShown(state_, role_.kind, name_);
        } else {
            Teach();
        }
    }

private:
    bool WasRenamed() const { return shownAlike_ && state_.ShownIlf->ValueOf(FieldOf(role_.kind)) != name_; }

    /// A motion that has just become a circle had no second point. Its name was proposed, as on a new line, so a point
    /// that already has that name is asked about before it is used; also one that the operator has just taught, since
    /// the line as stored has no field to note that in.
    bool IsGained() const { return state_.EditExistingLine && role_.kind == PointKind::TargetPoint && !shownAlike_; }

    bool HasPredecessor() const { return state_.EditExistingLine && !IsGained(); }

    template <typename Dialog>
    void Ask(std::string key) {
        const auto dialog = std::make_shared<Dialog>(state_);
        dialog->Init({std::move(key), std::string(modulePath_), name_, frames_, role_.kind});
        SetLastError(state_, FirePointDialog(state_, dialog) ? role_.pending : Status::Failed);
    }

    void Teach() {
        if (!state_.Client->TouchUpPoint(PointPath(modulePath_, name_), frames_)) {
            ReportUntaught();
            return;
        }
        SetCoopUpdate(state_, PointUpdate::TaughtImplicitly, name_);
        Notify(state_, {Concat(role_.keyPrefix, "ImplizitTouched"), kTaughtMessageType, role_.module}, name_);
    }

    void ReportUntaught() {
        const auto type = static_cast<std::int16_t>(role_.pending);
        ShowMessage(state_, {Concat(role_.keyPrefix, "UnTouched"), type, role_.module}, "ImplizitTouch", name_);
        SetLastError(state_, role_.pending);
    }

    ProgramState& state_;
    const Role& role_;
    std::string_view modulePath_;
    const FrameTriple& frames_;
    std::string name_;
    bool shownAlike_;  ///< the form as shown had as many points
};

bool MayTeach(ProgramState& state, const CInlineForm& form) {
    const auto first = PointVariable(form.ValueOf(kPoint1));
    if (!form.Has(kPoint2)) {
        const bool allowed = CheckTouchUpRight(state, {first});
        return !CheckRuntimeValueTouchUp(state, {first}) && allowed;
    }
    const auto second = PointVariable(form.ValueOf(kPoint2));
    return CheckTouchUpRight(state, {first, second}) && !CheckRuntimeValueTouchUp(state, {first, second});
}

void SettlePoints(ProgramState& state, const CInlineForm& form, std::string_view fileName) {
    const auto frames = GetPointFrameData(state, form);
    if (!frames) return;
    if (!MayTeach(state, form)) {
        if (!state.Failed()) SetLastError(state, Status::PointOrFrameCondition);
        return;
    }
    const auto modulePath = state.Tools->GetModulePath(fileName);
    const auto settle = [&](const Role& role) { AcceptedPoint(state, role, modulePath, *frames).Settle(); };
    if (!form.Has(kPoint2)) {
        settle(kOnlyPoint);
        return;
    }
    const bool search = IsOneOf(form.Variante, "NORMAL", "NORMAL_PTP");
    settle(search ? kStartPoint : kHelpPoint);
    if (!state.Failed()) settle(search ? kSearchPoint : kTargetPoint);
}

}  // namespace

void ShowNewLine(ProgramState& state, const CInlineForm* before) {
    const auto shown = state.CurrentIlf->Copy();
    const auto modulePath = state.Tools->GetModulePath(shown->FileName());
    for (const std::string_view key : {kPoint1, kPoint2}) {
        auto* point = shown->Find<CTextField>(key);
        if (point == nullptr) continue;
        const bool settled = before != nullptr && before->Has(key) && before->ValueOf(key) == point->Value();
        if (!settled && state.Client->VarExists(PointPath(modulePath, point->Value())) == VarState::InDataList) {
            // Not written through the field: that would point the catalogue's frame list elsewhere.
            point->Value("");
        }
    }
    state.ShownIlf = shown;
}

void ImplizitTouch(ProgramState& state, std::string_view fileName, std::int16_t mode) {
    if (state.Failed()) return;
    Guarded(state, [&] {
        if (IsBlank(fileName)) throw Failure("no program to teach a point in");
        const CInlineForm& form = *state.CurrentIlf;
        if (mode != call_mode::kPaste && GetIlfPointCount(form) > 0) SettlePoints(state, form, fileName);
    });
}

}  // namespace deravidedoz
