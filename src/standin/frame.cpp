#include "standin/frame.h"

#include <cmath>
#include <numbers>

#include <Eigen/Geometry>

#include "standin/rounding.h"

namespace deravidedoz::standin {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kPlaces = 6;

Eigen::Matrix3d Turn(double radians, const Eigen::Vector3d& axis) {
    return Eigen::AngleAxisd(radians, axis).toRotationMatrix();
}

Eigen::Isometry3d ToTransform(const Frame& frame) {
    Eigen::Isometry3d transform = Eigen::Isometry3d::Identity();
    transform.translation() = Eigen::Vector3d(frame.x, frame.y, frame.z);
    transform.linear() = Turn(frame.a * kDegree, Eigen::Vector3d::UnitZ()) *
                         Turn(frame.b * kDegree, Eigen::Vector3d::UnitY()) *
                         Turn(frame.c * kDegree, Eigen::Vector3d::UnitX());
    return transform;
}

/// Eigen's own Euler angles keep A positive; the controller keeps B within 90 degrees.
Frame ToFrame(const Eigen::Isometry3d& transform) {
    constexpr double kUpright = 1e-9;
    const Eigen::Matrix3d r = transform.linear();
    const double cosB = std::hypot(r(0, 0), r(1, 0));
    // With B at 90 degrees A and C turn about one axis, and A takes it all.
    const double a = cosB < kUpright ? std::atan2(-r(0, 1), r(1, 1)) : std::atan2(r(1, 0), r(0, 0));
    const double b = std::atan2(-r(2, 0), cosB);
    // C is what A leaves over, so that close to that position their errors cancel.
    const Eigen::Matrix3d rest = Turn(-a, Eigen::Vector3d::UnitZ()) * r;
    const double c = std::atan2(-rest(1, 2), rest(1, 1));
    const Eigen::Vector3d place = transform.translation();
    return {place.x(), place.y(), place.z(), a / kDegree, b / kDegree, c / kDegree};
}

/// Half a turn is always 180, whichever side the arithmetic came from.
double RoundedAngle(double degrees) {
    constexpr double kHalfTurn = 180;
    const double rounded = Round(degrees, kPlaces);
    return rounded == -kHalfTurn ? kHalfTurn : rounded;
}

}  // namespace

Frame Compose(const Frame& outer, const Frame& inner) {
    return ToFrame(ToTransform(outer) * ToTransform(inner));
}

Frame Invert(const Frame& frame) {
    return ToFrame(ToTransform(frame).inverse());
}

Frame Rounded(const Frame& frame) {
    return {Round(frame.x, kPlaces), Round(frame.y, kPlaces), Round(frame.z, kPlaces),
            RoundedAngle(frame.a),   RoundedAngle(frame.b),   RoundedAngle(frame.c)};
}

}  // namespace deravidedoz::standin
