#pragma once

namespace deravidedoz {

/// A moment on the panel's clock, to the minute.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

/// The panel's wall clock. The host owns it.
class HostClock {
public:
    virtual ~HostClock() = default;
    virtual LocalTime Now() = 0;
};

}  // namespace deravidedoz
