// An SVG picture of a carrier in its own frame, seen along two axes (along
// x: z to the right, y up; along y: z to the right, x up), to scale with a
// scale bar: the hull as a circle of its size (the mean radius), each slot
// in use with its number and direction, the payloads where they are with
// their names, the carrier's thrusters with their thrust directions, its
// touchdown points, and the forces it took in the last step (the payloads'
// thrust) as arrows from where they act. No two labels overlap; the key
// below names only what is drawn.
#pragma once

#include "HostApi.h"

#include <string>

namespace runner {

/// The picture of `carrier` as SVG text.
std::string CarrierPictureSvg(ObjectHandle carrier);

}  // namespace runner
