#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/struct_value.h"
#include "program/program_state.h"

namespace deravidedoz {

/// What the segments of a spline block take from it.
struct SplineParentValues {
    int toolNo = 0;
    int baseNo = 0;
    std::string ipoMode;
    std::string cpVel;
    std::string frameData;  ///< the values of the two data sets
    std::string pathData;
};

/// Whether a line of `HostFoldModule` lies in a spline block. Notes `ParentFoldLine` and `StartLineNo` in the edit
/// model.
bool IsInSplineParent(ProgramState& state, int line);

/// Gives the edit model the values of the block around the line. False outside a block, and when they cannot be read.
bool FillSplineParentInfo(ProgramState& state, std::string_view fileName, int line,
                          std::string_view keyword = kSplineParent, std::string_view variant = kSplineParentVariant);

/// From the parameter text of a block's fold and the data sets that it names.
std::optional<SplineParentValues> GetSplineParentValues(ProgramState& state, std::string_view params,
                                                        std::string_view fileName, std::string_view keyword,
                                                        std::string_view variant);

/// The value of the frame data set of the instruction at a line of `HostFoldModule`; empty when there is none.
std::string GetFoldPointValue(ProgramState& state, std::string_view fileName, int line, std::string_view keyword,
                              std::string_view variant);

/// Whether the block that was copied from and the one being edited have the same tool, base and mode.
bool SameParentFrames(ProgramState& state);

/// Empty when the variable cannot be read.
std::string ReadVariableText(ModelState& state, std::string_view name);
/// The member's value, if it has that member.
std::optional<std::string> HasStructMember(HostStructValue& value, std::string_view name);

}  // namespace deravidedoz
