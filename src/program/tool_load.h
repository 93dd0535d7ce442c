#pragma once

#include "model/model_state.h"

namespace deravidedoz {

/// Makes the loads of the tool and of the arm the active ones. An absolutely accurate robot needs them to know where
/// it is.
void SetToolLoadData(ModelState& state, int toolNumber);

}  // namespace deravidedoz
