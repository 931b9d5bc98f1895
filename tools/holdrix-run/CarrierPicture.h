// An SVG picture of a carrier in its own frame, seen along two axes (along
// x: z to the right, y up; along y: z to the right, x up): the hull's size,
// each slot in use with its number and direction, the payloads where they
// are, and the forces the carrier took in the last step (the payloads'
// thrust) as arrows from where they act.
#pragma once

#include "HostApi.h"

#include <string>

namespace runner {

/// The picture of `carrier` as SVG text.
std::string CarrierPictureSvg(ObjectHandle carrier);

}  // namespace runner
