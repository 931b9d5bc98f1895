#include "ScenarioJoins.h"

#include "AttachmentLinks.h"
#include "LandedState.h"
#include "RidingVessels.h"
#include "ScenarioNumbers.h"
#include "ScenarioSavedPose.h"
#include "Universe.h"

#include <cstring>
#include <unordered_map>
#include <utility>

namespace sim {
namespace {

template <class Points, class Point>
std::size_t PositionOf(const Points& points, const Point* point) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].get() == point) {
            return i;
        }
    }
    return points.size();
}

bool Attach(HostVesselCore* child, const JoinPair& pair) {
    HostObject* parent = FindVessel(pair.name.c_str());
    if (parent == nullptr || pair.own >= child->toParent.size() ||
        pair.other >= parent->vessel->toChild.size()) {
        return false;
    }
    return AttachChild(parent->vessel.get(), parent->vessel->toChild[pair.other].get(), child,
                       child->toParent[pair.own].get());
}

bool Dock(HostVesselCore* core, const JoinPair& pair) {
    HostObject* other = FindVessel(pair.name.c_str());
    auto& ownDocks = core->setup.docks;
    if (other == nullptr || other->vessel.get() == core || pair.own >= ownDocks.size() ||
        pair.other >= other->vessel->setup.docks.size()) {
        return false;
    }
    HostDock* own = ownDocks[pair.own].get();
    HostDock* theirs = other->vessel->setup.docks[pair.other].get();
    if (own->peer == theirs) {
        return true;  // the other vessel's line made it already
    }
    if (own->peer != nullptr || theirs->peer != nullptr) {
        return false;
    }
    for (const auto& d : ownDocks) {
        if (d->peer != nullptr && d->peer->owner == other->vessel.get()) {
            return false;  // one port pair between two vessels
        }
    }
    own->peer = theirs;
    theirs->peer = own;
    return true;
}

/// A child whose parent is there but has no such point rides with its
/// parent, where its own lines (often none) would leave it anywhere: from
/// the pose its parent's saved lines give, so that the file saved loads to
/// the same child. A parent that rides too is followed to the first that
/// does not; a child stays where its lines put it when that chain turns in
/// a ring, or ends on a vessel that a rider carries or that it carries itself.
void PlaceRiders(const std::vector<std::pair<HostObject*, HostObject*>>& riders) {
    // A vessel that a later line of its own joined after all rides nothing.
    std::unordered_map<const HostObject*, HostObject*> rides;
    for (const auto& rider : riders) {
        if (Object(rider.first) != nullptr && rider.first->vessel->parentLink == nullptr) {
            rides.emplace(rider.first, rider.second);
        }
    }
    for (const auto& rider : riders) {
        HostObject* child = rider.first;
        HostObject* root = rider.second;
        std::size_t steps = 0;
        for (auto next = rides.find(root); next != rides.end() && steps <= rides.size(); next = rides.find(root)) {
            root = next->second;
            ++steps;
        }
        if (steps > rides.size() || Object(child) == nullptr || Object(root) == nullptr) {
            continue;
        }
        const HostVesselCore* top = root->vessel.get();
        while (ParentOf(top) != nullptr) {
            top = ParentOf(top);
        }
        HostVesselCore* core = child->vessel.get();
        if (core->parentLink != nullptr || rides.count(top->object) != 0 || IsSelfOrAncestor(core, root->vessel.get())) {
            continue;
        }
        const SavedPose onParent = CarriedPoseAsSaved(root->vessel.get());
        // In flight, whatever its own lines said: it is where its parent is.
        LiftOff(core);
        child->pos = onParent.pos;
        child->vel = onParent.vel;
        StartRiding(core, root->vessel.get());
        MoveChildren(core);
    }
}

}  // namespace

bool ReadJoinPairs(const char* value, bool several, std::vector<JoinPair>& pairs) {
    const char* p = value;
    while (true) {
        while (*p == ' ' || *p == '\t' || *p == '\r') {
            ++p;
        }
        if (*p == '\0') {
            return !pairs.empty();
        }
        JoinPair pair;
        if (!ReadIndex(p, pair.own) || *p != ':') {
            return false;
        }
        ++p;
        if (!ReadIndex(p, pair.other) || *p != ',') {
            return false;
        }
        ++p;
        // A carriage return is a blank here too: kept at the end of a name,
        // the saved line would lose it to the line end when loaded again.
        const char* nameEnd = several ? p + std::strcspn(p, " \t\r") : p + std::strlen(p);
        pair.name.assign(p, nameEnd);
        const std::size_t last = pair.name.find_last_not_of(" \t\r");
        pair.name.erase(last == std::string::npos ? 0 : last + 1);
        if (pair.name.empty()) {
            return false;
        }
        pairs.push_back(pair);
        p = nameEnd;
        if (!several) {
            return true;
        }
    }
}

void MakeJoins(ScenarioLoad& load) {
    std::vector<JoinPair> pairs;
    std::vector<std::pair<HostObject*, HostObject*>> riders;  // child, the parent it could not join
    for (const PendingJoin& join : load.joins) {
        if (Object(join.vessel) == nullptr) {
            continue;
        }
        HostVesselCore* core = join.vessel->vessel.get();
        const bool dock = join.line[0] == 'D' || join.line[0] == 'd';
        const char* value = join.line.c_str() + std::strlen(dock ? "DOCKINFO" : "ATTACHED");
        pairs.clear();
        ReadJoinPairs(value, dock, pairs);
        std::string missed;
        for (const JoinPair& pair : pairs) {
            if (!(dock ? Dock(core, pair) : Attach(core, pair))) {
                missed += " " + std::to_string(pair.own) + ":" + std::to_string(pair.other) + "," + pair.name;
                HostObject* parent = FindVessel(pair.name.c_str());
                if (!dock && parent != nullptr && parent != join.vessel && core->parentLink == nullptr) {
                    riders.emplace_back(join.vessel, parent);
                }
            }
        }
        if (!missed.empty()) {
            core->keptScenarioLines.push_back(join.indent + (dock ? "DOCKINFO" : "ATTACHED") + missed);
        }
    }
    PlaceRiders(riders);
}

void WriteJoins(const HostVesselCore* core, ScenarioWriter& writer) {
    if (core->parentLink != nullptr && core->parentLink->peer != nullptr) {
        const HostAttachment* parentPoint = core->parentLink->peer;
        const HostVesselCore* parent = parentPoint->owner;
        WriteItem(writer, "ATTACHED",
                  std::to_string(PositionOf(core->toParent, core->parentLink)) + ":" +
                      std::to_string(PositionOf(parent->toChild, parentPoint)) + "," + parent->object->name);
    }
    std::string docked;
    const auto& docks = core->setup.docks;
    for (std::size_t i = 0; i < docks.size(); ++i) {
        const HostDock* peer = docks[i]->peer;
        if (peer != nullptr) {
            docked += (docked.empty() ? "" : " ") + std::to_string(i) + ":" +
                      std::to_string(PositionOf(peer->owner->setup.docks, peer)) + "," + peer->owner->object->name;
        }
    }
    if (!docked.empty()) {
        WriteItem(writer, "DOCKINFO", docked);
    }
}

}  // namespace sim
