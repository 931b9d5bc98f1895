// The join lines of scenario ships: "ATTACHED i:j,Parent" (the child's
// to-parent point i on the parent's to-child point j) and "DOCKINFO
// i:j,Other ..." (own port i docked to the other vessel's port j). They are
// made once every ship of the load exists; a line whose points or vessels
// are missing stays on its vessel as read, and the vessel stays free: a
// child whose parent is there (without the point) rides with that parent
// (RidingVessels.h).
#pragma once

#include "ScenarioFiles.h"

#include <string>
#include <vector>

namespace sim {

struct JoinPair {
    unsigned long own = 0;
    unsigned long other = 0;
    std::string name;
};

/// The pairs of a join line's value; false when it is not of that form.
/// ATTACHED (`several` false) holds one pair whose name runs to the line's
/// end, DOCKINFO blank-separated pairs.
bool ReadJoinPairs(const char* value, bool several, std::vector<JoinPair>& pairs);

/// Makes the joins the load gathered, in file order.
void MakeJoins(ScenarioLoad& load);

/// Writes ATTACHED for a child and DOCKINFO for a docked vessel.
void WriteJoins(const HostVesselCore* core, ScenarioWriter& writer);

}  // namespace sim
