#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/point_dialog.h"

namespace deravidedoz {

/// The frames of a spline block were changed: are its points recomputed, so that the robot goes where it went
/// before (Yes), or do they keep their numbers (No)?
class CPointChangePos final : public PointDialog {
public:
    explicit CPointChangePos(ProgramState& state) : PointDialog(state) {}

    /// The model has the block's `InnerPoints` and, as its parent values, the frames that they were taught in.
    void Init(std::string_view key, std::string_view modulePath, std::shared_ptr<CMoxModel> model,
              FrameTriple newFrames);

    /// Changes all points or none, and tells the operator which.
    bool FireChangePosMessage();

    /// The position and orientation of the new value with the status, turn and external axes of the old one. Fails
    /// when the new value lacks a coordinate, or the old one has none.
    std::string MergeE6Pos(std::string_view oldValue, std::string_view newValue) const;
    /// Empty when the controller cannot invert the value.
    std::string SetInvFrame(std::string_view value) const;

private:
    struct PointChange {
        std::string name;
        std::string oldValue;
        std::string newValue;
    };

    HostDialogCommand Command() const override;
    void OnAnswer(PointDlgAnswer answer) override;
    void ChangePointsAndConfirm();

    bool BelongsToOpenEdit() const;
    /// Nothing when the frames involve a kinematics that cannot be left out of the sum. Fails when the point cannot
    /// be read or converted.
    std::optional<PointChange> Convert(std::string_view name, const FrameTriple& oldFrames) const;
    bool SetChangePos(const std::vector<PointChange>& changes);

    std::string VariablePath(std::string_view name) const;
    std::string LogName(std::string_view name) const;
    void ReportFailedPoint(std::string_view name);

    std::string key_;
    std::string modulePath_;
    Checked<CMoxModel> model_;
    FrameTriple newFrames_;
};

}  // namespace deravidedoz
