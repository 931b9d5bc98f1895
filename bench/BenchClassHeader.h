// The header the benchmarks' own vessel classes share: a 1000 kg vessel of
// 10 m with even moments and cross sections and no gear animation.
#pragma once

#include "TarnhullDefinition.h"

namespace bench {

inline void SetBenchClassHeader(VesselDef& def) {
    def.header.emptyMass = 1000.0;
    def.header.size = 10.0;
    def.header.pmi = VECTOR3{10.0, 10.0, 10.0};
    def.header.crossSections = VECTOR3{10.0, 10.0, 10.0};
    def.header.gearAnim = -1;
}

}  // namespace bench
