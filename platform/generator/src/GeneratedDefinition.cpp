/*
 * Converts a Craft into the flat records and counts that the simulator's definition uses.
 * BuildDefinition first fills the vectors of GeneratedArrays, then writes the header, and last
 * stores the vectors' addresses in the tables. The tables own nothing: the GeneratedArrays must
 * outlive them, and its vectors must not grow afterwards.
 */
#include "GeneratedDefinition.h"

#include <algorithm>
#include <cstring>

namespace flexcraft {

namespace {

/// The simulator's default reference pressure; the impulse does not depend
/// on pressure (ispRef 0).
constexpr double kReferencePressure = 101.4e3;
/// AnimDef::keyMode: the key toggles the animation, or no key does.
constexpr std::int32_t kKeyToggles = 0;
constexpr std::int32_t kNoKey = 1;
/// AnimDef::state at rest at 0 and at rest at 1.
constexpr std::int32_t kRestAtZero = -2;
constexpr std::int32_t kRestAtOne = 2;

// Gives a plain null for an empty table, since data() of an empty vector may or may not be null.
template <class T>
T* DataOrNull(std::vector<T>& v) {
    return v.empty() ? nullptr : v.data();
}

template <class T>
T Zeroed() {
    // Clears the whole record, padding and fields not set later included. This suits only plain
    // structs without constructors or owned memory.
    T record;
    std::memset(&record, 0, sizeof record);
    return record;
}

std::int32_t CountOf(std::size_t n) { return static_cast<std::int32_t>(n); }

void BuildThrusters(const Craft& craft, GeneratedArrays& a) {
    for (const Thruster& t : craft.thrusters) {
        ThrusterDef d = Zeroed<ThrusterDef>();
        d.pos = t.pos;
        d.dir = t.dir;
        d.maxThrust = t.maxThrust;
        d.isp = t.isp;
        d.ispRef = 0.0;
        d.pRef = kReferencePressure;
        d.propellant = t.tank;
        // All slots are marked unused first, because a slot left at zero would mean group 0,
        // "main". The copy then relies on ReadGroups having limited the length of the list.
        std::fill(std::begin(d.groups), std::end(d.groups), tarnhull::kNoGroup);
        std::copy(t.groups.begin(), t.groups.end(), std::begin(d.groups));
        a.thrusters.push_back(d);
    }
}

void BuildMeshes(const Craft& craft, GeneratedArrays& a) {
    for (const Mesh& m : craft.meshes) {
        MeshDef d = Zeroed<MeshDef>();
        d.kind = m.generated ? tarnhull::kMeshGenerated : tarnhull::kMeshFromFile;
        // At most one byte less than the array is copied, so the zeroed last byte still ends the
        // name. A generated mesh has an empty name and copies nothing.
        std::memcpy(d.file, m.file.data(), std::min(m.file.size(), sizeof d.file - 1));
        d.visibility = m.visibility;
        a.meshes.push_back(d);
    }
}

/// Each component moves a group list of its own: list k of an animation
/// belongs to its component k.
void BuildAnimations(const Craft& craft, GeneratedArrays& a) {
    const std::size_t n = craft.animations.size();
    a.anims.reserve(n);
    a.groupListPointers.resize(n);
    a.groupListWords.resize(n);
    a.components.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Animation& anim = craft.animations[i];
        std::vector<std::uint32_t>& words = a.groupListWords[i];
        std::size_t total = 0;
        for (const Component& c : anim.components) {
            // The extra word of each list holds its count.
            total += c.groups.size() + 1;
        }
        words.reserve(total);
        // Holds offsets, not pointers, while the words are still being added; pointers are taken
        // in the second loop, when the buffer no longer moves. Components with groups {4, 5} and
        // {7} give the words 2, 4, 5, 1, 7 and the offsets 0 and 3.
        std::vector<std::size_t> firstWord;
        for (const Component& c : anim.components) {
            firstWord.push_back(words.size());
            words.push_back(static_cast<std::uint32_t>(c.groups.size()));
            words.insert(words.end(), c.groups.begin(), c.groups.end());
        }
        for (std::size_t k = 0; k < anim.components.size(); ++k) {
            const Component& c = anim.components[k];
            a.groupListPointers[i].push_back(words.data() + firstWord[k]);
            AnimComponentDef d = Zeroed<AnimComponentDef>();
            d.mesh = c.mesh;
            d.kind = static_cast<std::int32_t>(c.motion);
            d.groupList = static_cast<std::int32_t>(k);
            d.ref = c.ref;
            d.vec = c.vec;
            // ReadComponent has refused angles beyond the range of a float, so this loses
            // precision at most.
            d.angle = static_cast<float>(c.angle);
            d.state0 = c.state0;
            d.state1 = c.state1;
            a.components[i].push_back(d);
        }
        AnimDef d = Zeroed<AnimDef>();
        d.keyMode = anim.key >= 0 ? kKeyToggles : kNoKey;
        d.key = anim.key >= 0 ? anim.key : 0;
        // The resting state and the position below must agree: a start of 1 gives state 2 at
        // position 1, a start of 0 gives state -2 at position 0.
        d.state = anim.start == 1 ? kRestAtOne : kRestAtZero;
        d.speed = anim.speed;
        d.position = anim.start;
        d.initialState = 0.0;
        d.nGroupLists = CountOf(anim.components.size());
        d.nComponents = CountOf(anim.components.size());
        // Both addresses are taken after the inner loop, since adding to these vectors could move
        // their contents.
        d.groupLists = DataOrNull(a.groupListPointers[i]);
        d.components = DataOrNull(a.components[i]);
        a.anims.push_back(d);
    }
}

}  // namespace

void BuildDefinition(const Craft& craft, GeneratedArrays& a, VesselDefHeader& h, DefTables& t) {
    a.propellant = craft.tanks;
    BuildThrusters(craft, a);
    for (const Exhaust& e : craft.exhausts) {
        ExhaustDef d = Zeroed<ExhaustDef>();
        d.thruster = e.thruster;
        d.kind = tarnhull::kExhaustAtThruster;
        d.lscale = e.length;
        d.wscale = e.width;
        a.exhausts.push_back(d);
    }
    BuildMeshes(craft, a);
    BuildAnimations(craft, a);
    for (const TouchdownPoints& p : craft.touchdownSets) {
        a.touchdownSets.push_back(TouchdownSet{p.p1, p.p2, p.p3});
    }
    for (const Dock& d : craft.docks) {
        a.docks.push_back(DockDef{d.pos, d.dir, d.rot});
    }

    // The count is the highest group number in use plus one, so gaps count as well: thrusters in
    // groups 0 and 2 give 3, and no groups at all give 0.
    int groups = 0;
    for (const Thruster& th : craft.thrusters) {
        for (const int g : th.groups) {
            groups = std::max(groups, g + 1);
        }
    }

    // From here on there are only plain assignments. Everything that allocates stands above, so
    // running out of memory leaves the header and tables untouched; a new array has to be filled
    // above this point.
    h.magic = VDEF_MAGIC;
    h.size = craft.size;
    h.emptyMass = craft.mass;
    h.pmi = craft.pmi;
    h.crossSections = craft.crossSections;
    h.rotDrag = craft.rotDrag;
    h.gearAnim = craft.gear;
    h.cameraOffset = craft.cameraOffset;
    h.muLng = craft.muLng;
    h.muLat = craft.muLat;
    h.cwZPos = craft.cw[0];
    h.cwZNeg = craft.cw[1];
    h.cwX = craft.cw[2];
    h.cwY = craft.cw[3];
    h.nPropellant = CountOf(a.propellant.size());
    h.nThruster = CountOf(a.thrusters.size());
    h.nThrusterGroup = groups;
    h.nExhaust = CountOf(a.exhausts.size());
    h.nMesh = CountOf(a.meshes.size());
    h.nAnim = CountOf(a.anims.size());
    h.nVc = 0;
    h.nTouchdownSet = CountOf(a.touchdownSets.size());
    h.nBeacon = 0;
    h.nDock = CountOf(a.docks.size());
    h.nCrew = 0;
    h.nAero = 0;

    // Each pointer belongs with a count set in the header above, so a table and its count must
    // change together.
    t.propellant = DataOrNull(a.propellant);
    t.thrusters = DataOrNull(a.thrusters);
    t.exhausts = DataOrNull(a.exhausts);
    t.meshes = DataOrNull(a.meshes);
    t.anims = DataOrNull(a.anims);
    t.vcs = nullptr;
    t.touchdownSets = DataOrNull(a.touchdownSets);
    t.beacons = nullptr;
    t.docks = DataOrNull(a.docks);
    t.crew = nullptr;
    t.aero = nullptr;
}

}  // namespace flexcraft
