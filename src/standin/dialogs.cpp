/*
 * Puts the package's dialogs on the machine's screen as questions and carries the choice back. A
 * posted dialog answers through an object that keeps the chosen position and raises `AnswerEvent`.
 * A touch-up dialog is given its target and its point first; `Fire` then asks, and the choice
 * leads to `Finish`, which teaches the point if told to, informs the target and raises the event.
 * The screen's callbacks hold weak references, so a choice made after the package has let go of a
 * dialog has no effect.
 */
#include <utility>

#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class DialogAnswer final : public Service<HostDialogAnswer> {
public:
    using Service::Service;

    std::int16_t Answer() override {
        Call();
        return position_;
    }

    void Give(std::int16_t position) {
        // Stored before the event, because the handler may ask `Answer()` at once.
        position_ = position;
        // A copy is called, so the handler may replace or clear the event while it runs.
        if (const auto handler = AnswerEvent) handler();
    }

private:
    std::int16_t position_ = 0;
};

class PointDialogs final : public Service<HostPointDialogs> {
public:
    using Service::Service;

    std::shared_ptr<HostDialogAnswer> PostDialog(const HostDialogCommand& command) override {
        Machine& machine = Call();
        if (machine.conditions.dialogsRefused) return nullptr;
        Dialog dialog{.key = command.Key, .params = command.Params};
        // The screen counts the enabled softkeys, the package counts all. With the second of three
        // disabled, the answers stand for positions 0 and 2, so choice 1 is given back as 2.
        std::vector<std::int16_t> positions;
        for (std::size_t i = 0; i < command.Softkeys.size(); ++i) {
            if (!command.Softkeys[i].enabled) continue;
            dialog.answers.push_back(command.Softkeys[i].text);
            positions.push_back(static_cast<std::int16_t>(i));
        }
        auto answer = std::make_shared<DialogAnswer>(machine);
        machine.screen.Ask(std::move(dialog), [weak = std::weak_ptr(answer), positions](std::size_t chosen) {
            if (const auto held = weak.lock()) held->Give(positions[chosen]);
        });
        return answer;
    }

    void PostMessage(const HostMessageCommand& command) override {
        Call().screen.Show({command.Key, command.Module, command.Kind, Join(command.Params, ", ")});
    }
};

/// What the touch-up dialogs for one and for two points have in common: both ask once, about one point.
template <typename Interface>
class TouchUpQuestion : public Service<Interface>, public std::enable_shared_from_this<TouchUpQuestion<Interface>> {
public:
    using Service<Interface>::Service;

    // The target is not owned, so it must outlive the question.
    void SetAnswerTarget(ITouchUp& target) override {
        this->Call();
        target_ = &target;
    }

    bool Fire(std::string_view /*title*/, HostClient& /*client*/) override {
        Machine& machine = this->Call();
        // True tells that no dialog was shown; false, that one waits for its answer.
        if (machine.conditions.dialogsRefused) return true;
        // The index of "Yes" in the answers below; "Cancel" and "No" both leave the point
        // untaught.
        constexpr std::size_t kYes = 1;
        // `weak_from_this` needs an object owned by a shared pointer, which the `Make` functions
        // at the end provide.
        machine.screen.Ask({"TouchUp", {"Cancel", "Yes", "No"}, {point_, frames_.tool, frames_.base, frames_.ipoMode}},
                           [weak = this->weak_from_this(), &machine](std::size_t chosen) {
                               if (const auto held = weak.lock()) held->Finish(machine, chosen == kYes);
                           });
        return false;
    }

protected:
    static constexpr std::int16_t kFirstPoint = 1;
    static constexpr std::int16_t kSecondPoint = 2;

    void Prepare(std::string_view modulePath, std::string_view point, const FrameTriple& frames,
                 std::int16_t pointParam) {
        this->Call();
        modulePath_ = modulePath;
        point_ = point;
        frames_ = frames;
        pointIndex_ = pointParam == kSecondPoint ? kSecondPoint : kFirstPoint;
    }

private:
    // The two interfaces' events take different arguments, so the subclass has to raise its own.
    virtual void RaiseAnswerEvent() = 0;

    void Finish(Machine& machine, bool teach) {
        // For the point "P1" the path ends in "/XP1". `taught` is also false when the machine does
        // not carry out the touch-up.
        const bool taught = teach && machine.TouchUp(Concat(modulePath_, "/X", point_), frames_);
        try {
            if (target_ != nullptr) target_->ITouchUp_AnswerObject({taught, pointIndex_, point_});
        } catch (const Failure&) {
            // The dialog has gone all the same, and the package opens no other until it is told so.
            RaiseAnswerEvent();
            throw;
        }
        RaiseAnswerEvent();
    }

    ITouchUp* target_ = nullptr;
    std::string modulePath_;
    std::string point_;
    FrameTriple frames_;
    std::int16_t pointIndex_ = kFirstPoint;
};

class TouchUpDialog final : public TouchUpQuestion<HostTouchUpDialog> {
public:
    using TouchUpQuestion::TouchUpQuestion;

    void Init(std::string_view modulePath, std::string_view pointName, const FrameTriple& frames,
              std::int16_t pointParam, std::int16_t /*pointCount*/) override {
        Prepare(modulePath, pointName, frames, pointParam);
    }

private:
    void RaiseAnswerEvent() override {
        if (const auto handler = AnswerEvent) handler();
    }
};

class CircTouchUpDialog final : public TouchUpQuestion<HostCircTouchUpDialog> {
public:
    using TouchUpQuestion::TouchUpQuestion;

    void Init(std::string_view modulePath, std::string_view point1, std::string_view point2, const FrameTriple& frames,
              std::int16_t pointParam, std::int16_t /*pointCount*/) override {
        // The frames serve either point; the name decides which of the two is taught.
        Prepare(modulePath, pointParam == kSecondPoint ? point2 : point1, frames, pointParam);
    }

private:
    void RaiseAnswerEvent() override {
        if (const auto handler = AnswerEvent) handler(nullptr);
    }
};

}  // namespace

std::unique_ptr<HostPointDialogs> MakePointDialogs(Machine& machine) {
    return std::make_unique<PointDialogs>(machine);
}

std::shared_ptr<HostTouchUpDialog> MakeTouchUpDialog(Machine& machine) {
    return std::make_shared<TouchUpDialog>(machine);
}

std::shared_ptr<HostCircTouchUpDialog> MakeCircTouchUpDialog(Machine& machine) {
    return std::make_shared<CircTouchUpDialog>(machine);
}

}  // namespace deravidedoz::standin
