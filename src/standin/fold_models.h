#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/fold_model.h"
#include "standin/fault_switch.h"
#include "standin/fold_index.h"

namespace deravidedoz::standin {

/// Makes the fold models, and keeps each for as long as anybody could ask for it again.
class FoldModels {
public:
    /// Two faces of one index: only the package's calls count for the fault switch.
    struct Models {
        std::shared_ptr<const FoldIndex> index;
        std::shared_ptr<const IMoxModule> forPackage;
        std::shared_ptr<const IMoxModule> forPanel;
    };

    explicit FoldModels(FaultSwitch& faults) : faults_(faults) {}

    /// A null text is an empty one.
    Models Of(std::shared_ptr<const std::string> text);

private:
    FaultSwitch& faults_;
    std::vector<Models> kept_;
};

}  // namespace deravidedoz::standin
