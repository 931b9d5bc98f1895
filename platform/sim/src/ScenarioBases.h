// A landed ship placed by a BASE line ("BASE Cape Canaveral:5", no POS):
// it stands on that pad of the base on its STATUS body. A pad lies in the
// base's frame, x metres towards east and z towards north of the base's
// origin; without a pad number the ship stands at the origin.
#pragma once

#include "ScenarioFiles.h"

namespace sim {

/// Puts the record's surface point on the pad the reader's BASE line
/// names; false (the load refused at that line) for a base the body does
/// not have or a pad the base does not have.
bool PlaceAtBase(ScenarioReader& reader, VESSELSTATUS2& status);

}  // namespace sim
