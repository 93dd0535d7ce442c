#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/client.h"
#include "host/dialog.h"

namespace deravidedoz {

/// How a touch-up ended: the host's answer, a value.
struct HostTouchUpAnswer {
    bool TouchedUp = false;
    std::int16_t PointIndex = 0;  ///< 1 or 2
    std::string ResultText;
};

/// Implemented by the package, which is told how each touch-up ended. Unlike most of `IXVP`, the answer has no call
/// frame of its own: what goes wrong in it reaches the host as `Failure`.
class ITouchUp {
public:
    virtual ~ITouchUp() = default;
    virtual void ITouchUp_AnswerObject(const HostTouchUpAnswer& obj) = 0;
};

/// The host's dialog that teaches one point, shared by host and package.
class HostTouchUpDialog : public ICDialog {
public:
    /// The target is not owned. It and `AnswerEvent` are used only while the package holds the dialog.
    virtual void SetAnswerTarget(ITouchUp& target) = 0;
    /// The point is named without its "X".
    virtual void Init(std::string_view modulePath, std::string_view pointName, const FrameTriple& frames,
                      std::int16_t pointParam, std::int16_t pointCount) = 0;

    /// Called after the answer target. The host keeps the dialog and a copy of the handler alive during the call.
    std::function<void()> AnswerEvent;
};

/// The same for the two points of a circle.
class HostCircTouchUpDialog : public ICDialog {
public:
    virtual void SetAnswerTarget(ITouchUp& target) = 0;
    virtual void Init(std::string_view modulePath, std::string_view point1, std::string_view point2,
                      const FrameTriple& frames, std::int16_t pointParam, std::int16_t pointCount) = 0;

    /// Hands over the one-point dialog that the host goes on with, or null.
    std::function<void(std::shared_ptr<HostTouchUpDialog>)> AnswerEvent;
};

}  // namespace deravidedoz
