#pragma once

#include <string>
#include <string_view>

#include "codegen/fold.h"

namespace deravidedoz {

void WriteTorqueLimits(CodegenState& state, Fold& fold);
void WriteTorqueDefaults(CodegenState& state, Fold& fold);
void WriteCollisionDetection(CodegenState& state, Fold& fold);

// A motion that is monitored keeps its data set, or gets a new one declared.

/// The lines that monitor a spline segment, if its point asks for that.
void WriteSegmentMonitoring(CodegenState& state, Fold& fold);
/// The lines that monitor the current PTP, LIN or CIRC, each ending in CR; empty when its point asks for none.
std::string WriteTqmTriggerLines(CodegenState& state, std::string_view fileName);
/// Whether the data set that such a motion would be given can be declared: checked before the line writes anything.
bool CanDeclareTorqueDataSet(CodegenState& state);
/// The fold with these lines behind the activation of its data set. A fold that has no such line is given back
/// without its label, and its point is no longer monitored.
std::string CheckCollDetectFold(CodegenState& state, std::string_view foldText, std::string_view monitoringLines);

}  // namespace deravidedoz
