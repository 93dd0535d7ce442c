#pragma once

#include <memory>
#include <string_view>

#include "program/point_change_pos.h"
#include "program/point_questions.h"

namespace deravidedoz {

/// Holds the running point dialog, as `PointDialogHolder`, and lets go of it and of itself once it is answered.
class DERAVIDEDOZ_EXPORT CPointGlobal {
public:
    explicit CPointGlobal(ProgramState& state) : state_(state) {}
    CPointGlobal(const CPointGlobal&) = delete;
    CPointGlobal& operator=(const CPointGlobal&) = delete;
    ~CPointGlobal() { SetDialog(nullptr); }

    /// The dialog that was held before is no longer listened to.
    void SetDialog(std::shared_ptr<PointDialog> dialog);

private:
    ProgramState& state_;
    std::shared_ptr<PointDialog> dialog_;
};

/// Puts a dialog that has had its `Init` on the screen, in place of any other. Answers whether it is shown.
bool FirePointDialog(ProgramState& state, const std::shared_ptr<PointDialog>& dialog);

/// The approximation change that the current form still carries: `ApproxDisplayText`, or nothing once the operator
/// has made the motion one of the other kind, whose approximation was never changed.
std::string_view StandingApproxChange(const ProgramState& state);

/// Fires a `CPointMessage`, whose Ok logs the standing approximation change.
bool FirePointMessage(ProgramState& state, std::string_view key);

/// Fires a `CPointChangePos` for the points and the old frames of the edit model, unless a status is set.
bool FireChangePosDialog(ProgramState& state, std::string_view key, std::string_view fileName, FrameTriple newFrames);

}  // namespace deravidedoz
