#pragma once

#include <string>
#include <string_view>

#include "catalog/catalog_state.h"

namespace deravidedoz {

inline constexpr int kRobotAxes = 6;

/// The two TORQMON forms: back to the defaults, and a limit for each axis.
void InitIlfTorqMon(CatalogState& state);
void InitIlfCollDetect(CatalogState& state);

/// The torque-monitoring data set that the lines of a fold use; empty when they use none.
std::string FindTqmCallName(ModelState& state, std::string_view code);
/// What was learnt on the way to a point no longer holds once the point is touched up: back to the defaults.
void SetTorqueMonitoringDefaults(CatalogState& state, std::string_view touchUpText);

}  // namespace deravidedoz
