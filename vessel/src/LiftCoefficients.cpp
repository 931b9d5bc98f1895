// The airfoil coefficient curves: breakpoint tables over the angle,
// interpolated linearly within an interval and extrapolated linearly beyond
// the first and last breakpoint.

#include "LiftCoefficients.h"

#include <cmath>
#include <cstddef>

namespace tarnhull {

namespace {

/// The value of pi the breakpoint angles are converted with. The last
/// breakpoint, 180 degrees, thus lies a little below the simulator's pi,
/// which the last interval then extrapolates to.
constexpr double kPi = 3.14159265358979;

constexpr std::size_t kVerticalPoints = 9;
constexpr std::size_t kHorizontalPoints = 8;

// Vertical lift, over the angle of attack.
constexpr double kVerticalDegrees[kVerticalPoints] = {-180, -60, -30, -2, 15, 20, 25, 60, 180};
constexpr double kVerticalLift[kVerticalPoints] = {0, 0, -0.4, 0, 0.7, 1, 0.8, 0, 0};
constexpr double kVerticalMoment[kVerticalPoints] = {0, 0, 0.014, 0.0039, -0.006, -0.008, -0.01, 0, 0};

// Horizontal lift, over the sideslip angle.
constexpr double kHorizontalDegrees[kHorizontalPoints] = {-180, -135, -90, -45, 45, 90, 135, 180};
constexpr double kHorizontalLift[kHorizontalPoints] = {0, 0.3, 0, -0.3, 0.3, 0, -0.3, 0};

// Drag: profile drag, then the induced drag's aspect ratio and efficiency,
// then the wave drag's shape constants.
constexpr double kProfileDrag = 0.015;
constexpr double kVerticalProfileDragPerSin2 = 0.4;
constexpr double kInducedAspectRatio = 1.5;
constexpr double kVerticalEfficiency = 0.7;
constexpr double kHorizontalEfficiency = 0.6;
constexpr double kWaveM1 = 0.75;
constexpr double kWaveM2 = 1.0;
constexpr double kWaveM3 = 1.1;
constexpr double kWaveMax = 0.04;

struct BreakpointRadians {
    double vertical[kVerticalPoints];
    double horizontal[kHorizontalPoints];
};

BreakpointRadians ConvertBreakpoints() {
    const double perDegree = kPi / 180.0;
    BreakpointRadians radians{};
    for (std::size_t i = 0; i < kVerticalPoints; ++i) {
        radians.vertical[i] = kVerticalDegrees[i] * perDegree;
    }
    for (std::size_t i = 0; i < kHorizontalPoints; ++i) {
        radians.horizontal[i] = kHorizontalDegrees[i] * perDegree;
    }
    return radians;
}

/// The breakpoints in radians, converted on the first call in the process
/// (the language guards that initialisation against concurrent callers).
const BreakpointRadians& Breakpoints() {
    static const BreakpointRadians radians = ConvertBreakpoints();
    return radians;
}

/// Where `angle` lies among `n` breakpoints: the interval i from breakpoint
/// i to i + 1 that ends at or after it, the first below the first breakpoint
/// and the last above the last one.
std::size_t IntervalOf(const double* breakpoints, std::size_t n, double angle) {
    std::size_t i = 0;
    while (i < n - 2 && breakpoints[i + 1] < angle) {
        ++i;
    }
    return i;
}

/// Position of `angle` within interval i: 0 at its start, 1 at its end.
double FractionIn(const double* breakpoints, std::size_t i, double angle) {
    return (angle - breakpoints[i]) / (breakpoints[i + 1] - breakpoints[i]);
}

double Interpolate(const double* values, std::size_t i, double fraction) {
    return values[i] + (values[i + 1] - values[i]) * fraction;
}

}  // namespace

void VerticalLiftCoeffs(VESSEL* /*vessel*/, double angle, double mach, double /*reynolds*/,
                        void* /*context*/, double* cl, double* cm, double* cd) {
    const double* breakpoints = Breakpoints().vertical;
    const std::size_t i = IntervalOf(breakpoints, kVerticalPoints, angle);
    const double fraction = FractionIn(breakpoints, i, angle);
    *cl = Interpolate(kVerticalLift, i, fraction);
    *cm = Interpolate(kVerticalMoment, i, fraction);
    const double sine = std::sin(angle);
    const double profile = kVerticalProfileDragPerSin2 * (sine * sine) + kProfileDrag;
    const double induced = oapiGetInducedDrag(*cl, kInducedAspectRatio, kVerticalEfficiency);
    const double wave = oapiGetWaveDrag(mach, kWaveM1, kWaveM2, kWaveM3, kWaveMax);
    *cd = wave + (induced + profile);
}

void HorizontalLiftCoeffs(VESSEL* /*vessel*/, double angle, double mach, double /*reynolds*/,
                          void* /*context*/, double* cl, double* cm, double* cd) {
    const double* breakpoints = Breakpoints().horizontal;
    const std::size_t i = IntervalOf(breakpoints, kHorizontalPoints, angle);
    *cl = Interpolate(kHorizontalLift, i, FractionIn(breakpoints, i, angle));
    *cm = 0.0;
    const double induced = oapiGetInducedDrag(*cl, kInducedAspectRatio, kHorizontalEfficiency);
    const double wave = oapiGetWaveDrag(mach, kWaveM1, kWaveM2, kWaveM3, kWaveMax);
    *cd = induced + kProfileDrag + wave;
}

}  // namespace tarnhull
