/*
 * Turns orbital elements into a position and velocity relative to the body, and a landing place
 * with a heading into a rotation. The orbit path checks the elements, advances the mean anomaly to
 * the asked date, solves Kepler's equation by Newton steps, and builds the state in the orbit's
 * plane before turning it into the global frame. Nothing is kept between calls, and a refusal
 * leaves the position and velocity unset or not finite, so callers must look at the result first.
 */
#include "ScenarioPlacement.h"

#include "SurfaceFrames.h"
#include "VectorMath.h"

#include <cmath>

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

/// Eccentric anomaly of mean anomaly `m` (Newton's method), e < 1.
double EllipticAnomaly(double m, double e) {
    m = std::remainder(m, 2.0 * kPi);
    // Near e = 1 a start at m can overshoot, since the slope 1 - e cos x is almost zero there;
    // from pi, on the side of m's sign, the steps close in from one side.
    double x = e < 0.8 ? m : (m < 0.0 ? -kPi : kPi);
    for (int i = 0; i < 60; ++i) {
        const double dx = (x - e * std::sin(x) - m) / (1.0 - e * std::cos(x));
        x -= dx;
        if (std::fabs(dx) < 1e-15) {
            break;
        }
    }
    return x;
}

/// Hyperbolic anomaly of mean anomaly `m` (Newton's method), e > 1.
double HyperbolicAnomaly(double m, double e) {
    // Solves e sinh x = m, the equation without its linear term, as a first guess. The slope below
    // stays at least e - 1, so the division holds for e > 1.
    double x = std::asinh(m / e);
    for (int i = 0; i < 100; ++i) {
        const double dx = (e * std::sinh(x) - x - m) / (e * std::cosh(x) - 1.0);
        x -= dx;
        if (std::fabs(dx) < 1e-15 * (1.0 + std::fabs(x))) {
            break;
        }
    }
    return x;
}

/// Classical right-handed (X, Y, Z pole) to the global frame (X, Z, Y).
VECTOR3 ToGlobal(const VECTOR3& v) {
    return {v.x, v.z, v.y};
}

}  // namespace

bool StateFromElements(const double elements[7], double mu, double mjd, VECTOR3& pos, VECTOR3& vel,
                       std::string& reason) {
    const double a = elements[0];
    const double e = elements[1];
    const double inc = elements[2] * kDegree;
    const double node = elements[3] * kDegree;
    const double periapsis = elements[4] * kDegree;
    const double meanLongitude = elements[5] * kDegree;
    // Written as a negation so that a NaN is refused too.
    if (!(mu > 0.0)) {
        reason = "ELEMENTS about a body without mass";
        return false;
    }
    if (!(e >= 0.0) || e == 1.0) {
        reason = "ELEMENTS eccentricity must be >= 0 and not 1";
        return false;
    }
    // An ellipse needs a > 0; a hyperbola may carry either sign, because only the size of a is
    // used below.
    if (e < 1.0 ? !(a > 0.0) : a == 0.0) {
        reason = "ELEMENTS semi-major axis does not fit the eccentricity";
        return false;
    }
    const double semi = std::fabs(a);
    const double meanMotion = std::sqrt(mu / (semi * semi * semi));
    // L - omegab is the mean anomaly at the epoch: 100 and 40 degrees give 60. Days since the
    // epoch become seconds to match the mean motion.
    const double m = meanLongitude - periapsis + meanMotion * (mjd - elements[6]) * 86400.0;
    if (!std::isfinite(m) || !std::isfinite(meanMotion)) {
        reason = "ELEMENTS give no finite state";
        return false;
    }
    // Position and velocity in the orbit's plane, x towards the periapsis.
    double px = 0.0;
    double py = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    if (e < 1.0) {
        const double ea = EllipticAnomaly(m, e);
        const double root = std::sqrt(1.0 - e * e);
        px = semi * (std::cos(ea) - e);
        py = semi * root * std::sin(ea);
        // The divisor is the distance from the body. At ea = 0 and e = 0.5 the position is (0.5 a,
        // 0) and the velocity points purely along y.
        const double factor = std::sqrt(mu * semi) / (semi * (1.0 - e * std::cos(ea)));
        vx = -factor * std::sin(ea);
        vy = factor * root * std::cos(ea);
    } else {
        const double ha = HyperbolicAnomaly(m, e);
        const double root = std::sqrt(e * e - 1.0);
        px = semi * (e - std::cosh(ha));
        py = semi * root * std::sinh(ha);
        const double factor = std::sqrt(mu * semi) / (semi * (e * std::cosh(ha) - 1.0));
        vx = -factor * std::sinh(ha);
        vy = factor * root * std::cosh(ha);
    }
    // Rz(node) * Rx(inc) * Rz(argument of periapsis), classical frame.
    const double w = periapsis - node;
    const double cn = std::cos(node);
    const double sn = std::sin(node);
    const double ci = std::cos(inc);
    const double si = std::sin(inc);
    const double cw = std::cos(w);
    const double sw = std::sin(w);
    // p points to the periapsis and q a quarter turn ahead in the plane.
    const VECTOR3 p{cn * cw - sn * sw * ci, sn * cw + cn * sw * ci, sw * si};
    const VECTOR3 q{-cn * sw - sn * cw * ci, -sn * sw + cn * cw * ci, cw * si};
    pos = ToGlobal(Add(Scale(p, px), Scale(q, py)));
    vel = ToGlobal(Add(Scale(p, vx), Scale(q, vy)));
    // The squared lengths also refuse finite components so large that their squares overflow.
    if (!std::isfinite(Dot(pos, pos)) || !std::isfinite(Dot(vel, vel))) {
        reason = "ELEMENTS give no finite state";
        return false;
    }
    return true;
}

MATRIX3 LandedRotation(const HostObject* body, double latitude, double longitude, double heading) {
    // The local horizon as HorizonOf gives it, so that the heading reads back.
    const VECTOR3 polar = Column(BodyFrame(body), 1);
    const VECTOR3 up = UnitOr(PointAt(body, latitude, longitude, 1.0), polar);
    const VECTOR3 east = EastOf(body, up);
    const VECTOR3 north = Cross(east, up);
    const VECTOR3 forward = Add(Scale(north, std::cos(heading)), Scale(east, std::sin(heading)));
    // At heading 0 forward is north and the first column is east; at 90 degrees forward is east
    // and the first column south.
    return FromColumns(Cross(up, forward), up, forward);
}

}  // namespace sim
