#pragma once

namespace deravidedoz::standin {

/// A position in millimetres, and an orientation in degrees: about Z (a), then Y (b), then X (c).
struct Frame {
    double x = 0;
    double y = 0;
    double z = 0;
    double a = 0;
    double b = 0;
    double c = 0;

    bool operator==(const Frame&) const = default;
};

/// The frame operator ":": `inner`, given in `outer`, as seen from where `outer` is given.
Frame Compose(const Frame& outer, const Frame& inner);
Frame Invert(const Frame& frame);
/// To the 6 places that the controller shows.
Frame Rounded(const Frame& frame);

}  // namespace deravidedoz::standin
