#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/client.h"
#include "model/inline_form.h"
#include "program/program_state.h"

namespace deravidedoz {

/// The catalogue's list of a motion's or a spline block's frames, and that of a segment.
inline constexpr std::string_view kFrameList = "FDAT";
inline constexpr std::string_view kSegmentFrameList = "FSPL";

/// The interpolation modes: the robot carries the tool, or it carries the part past a fixed tool.
inline constexpr std::string_view kIpoBase = "#BASE";
inline constexpr std::string_view kIpoTcp = "#TCP";

/// The numbers of a tool and a base, and the interpolation mode.
struct FrameChoice {
    int tool = 0;
    int base = 0;
    std::string ipoMode;
};

/// The shown field whose frame data hold the form's tool, base and interpolation mode: the target point of a motion,
/// or the name of a spline block. A segment has none: it moves in the frames of its block.
const CField* FrameDataField(const CInlineForm& form);

/// Whether the form is a spline segment, which moves in the frames of its block whatever its own frame data say.
bool TakesBlockFrames(const CInlineForm& form);

/// The frames of the block that the edited segment lies in, as the program model last read them. Nothing without a
/// program model.
std::optional<FrameChoice> BlockFrames(ProgramState& state);

/// The expression for a base, which may ride on another kinematic system. Empty when there is none; the operator
/// has then been told of missing or wrong machine data.
std::string GetMachineFrameExpr(ProgramState& state, int baseNumber);

/// The frames with the corrections that the controller has switched on.
FrameTriple GetCorrectionFrameText(ProgramState& state, FrameTriple frames, int baseNumber);

/// Whether the form moves with a fixed tool but names no base for it. A segment goes by its block's frames.
bool IsFixedToolWithoutBase(ProgramState& state, const CInlineForm& form);

/// The frames that the form's points are taught in. Nothing for a form without frames; nothing, with a message and
/// a status, when no point may be taught now.
std::optional<FrameTriple> GetPointFrameData(ProgramState& state, const CInlineForm& form);

/// Whether both forms have frames, and the same.
bool ComparePointFrames(ProgramState& state, const CInlineForm* a, const CInlineForm* b);

}  // namespace deravidedoz
