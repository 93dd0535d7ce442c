#pragma once

#include <cstdint>

#include "text/failure.h"

namespace deravidedoz::standin {

/// Makes one call from the package to the host fail.
class FaultSwitch {
public:
    /// The `call`-th call from now on (from 1) throws `Failure`, once. 0 disarms the switch.
    void Arm(std::int64_t call) {
        failingCall_ = call > 0 ? calls_ + call : 0;
        fired_ = false;
    }
    /// Whether a call has failed since `Arm`.
    bool Fired() const { return fired_; }
    /// How many calls the package has made so far.
    std::int64_t Calls() const { return calls_; }

    /// The first thing that every service does, so that a failed call has no effect.
    void CountCall() {
        if (++calls_ != failingCall_) return;
        fired_ = true;
        throw Failure("a call to the host failed");
    }

private:
    std::int64_t calls_ = 0;
    std::int64_t failingCall_ = 0;
    bool fired_ = false;
};

}  // namespace deravidedoz::standin
