// The simulator's drag helper functions that airfoil coefficient functions
// call.
//
// Wave drag is modelled piecewise over the Mach number M with the shape's
// constants m1 < m2 <= m3 and peak cmax:
//   M < m1:        0
//   m1 <= M < m2:  cmax * (M - m1) / (m2 - m1)   (linear rise)
//   m2 <= M <= m3: cmax
//   M > m3:        cmax * sqrt((m3^2 - 1) / (M^2 - 1)) when m3 > 1, else cmax
// so that it rises through the transonic range and falls off supersonically.
#include "CallRecorder.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double oapiGetInducedDrag(double cl, double aspectRatio, double efficiency) {
    sim::Record("oapiGetInducedDrag", nullptr, cl, aspectRatio, efficiency);
    const double wing = kPi * aspectRatio * efficiency;
    // A wing without span or efficiency has no defined induced drag.
    return wing > 0.0 ? cl * cl / wing : 0.0;
}

double oapiGetWaveDrag(double mach, double m1, double m2, double m3, double cmax) {
    sim::Record("oapiGetWaveDrag", nullptr, mach, m1, m2, m3, cmax);
    if (mach < m1) {
        return 0.0;
    }
    if (mach < m2) {
        return cmax * (mach - m1) / (m2 - m1);
    }
    if (mach <= m3 || m3 <= 1.0) {
        return cmax;
    }
    return cmax * std::sqrt((m3 * m3 - 1.0) / (mach * mach - 1.0));
}
