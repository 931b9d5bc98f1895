/*
 * Turns a list of value names and vessels into a fixed set of columns and fills one row of numbers
 * for them on demand. Choose runs once: it translates the names into items, picks the vessels and
 * lays out the columns. Read then fills the row vessel by vessel and item by item, so both must
 * walk in the same order and agree on how many cells an item takes. Forces are summed per watched
 * vessel, under the watch's index.
 */
#include "ValueColumns.h"

#include "HeadlessHost.h"

#include <cstdlib>
#include <limits>
#include <sstream>

namespace runner {
namespace {

// Stands for "no value", which a 0 could not do, as 0 is a real reading.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Trims blanks and drops empty parts: "pos, ,mass " gives "pos" and "mass".
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    std::string part;
    while (std::getline(in, part, ',')) {
        const std::size_t begin = part.find_first_not_of(' ');
        const std::size_t end = part.find_last_not_of(' ');
        if (begin != std::string::npos) {
            parts.push_back(part.substr(begin, end - begin + 1));
        }
    }
    return parts;
}

/// The animation index of "anim:N", or -1 for any other name.
int AnimationOf(const std::string& name) {
    constexpr const char kPrefix[] = "anim:";
    constexpr std::size_t kLength = sizeof kPrefix - 1;
    // Allows one to four digits, which keeps atoi within range: "anim:12" gives 12, while "anim:"
    // and "anim:12345" give -1.
    if (name.compare(0, kLength, kPrefix) != 0 || name.size() == kLength || name.size() > kLength + 4) {
        return -1;
    }
    for (std::size_t i = kLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return -1;
        }
    }
    return std::atoi(name.c_str() + kLength);
}

// These names take three cells each, one per axis.
bool IsGroup(const std::string& name) {
    return name == "pos" || name == "vel" || name == "force" || name == "moment";
}

// The test `rfind("pos.", 0) == 0` means "starts with", so a single axis gets the same unit as the
// group. Names not listed have no unit.
const char* UnitOf(const std::string& name) {
    if (name == "mass" || name == "emptymass" || name == "propellant") {
        return "kg";
    }
    if (name == "pos" || name.rfind("pos.", 0) == 0 || name == "radius" || name == "altitude") {
        return "m";
    }
    if (name == "vel" || name.rfind("vel.", 0) == 0 || name == "speed") {
        return "m/s";
    }
    if (name == "force") {
        return "N";
    }
    if (name == "moment") {
        return "N m";
    }
    return "";
}

// The order of the arguments matters: the moment of a force is position times force, and swapping
// them turns its sign.
VECTOR3 Cross(const VECTOR3& a, const VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void AddTo(VECTOR3& sum, const VECTOR3& v) {
    sum.x += v.x;
    sum.y += v.y;
    sum.z += v.z;
}

/// The thrust of the vessel's own thrusters and its moment, vessel frame.
void OwnThrust(VESSEL& v, VECTOR3& thrust, VECTOR3& moment) {
    // Adds to what the caller passes in, so both sums must start at zero. A thruster at level 0.5
    // of 1000 N, pointing along z and sitting at x = 1, adds the force (0, 0, 500) and the moment
    // (0, -500, 0).
    const unsigned count = v.GetThrusterCount();
    for (unsigned t = 0; t < count; ++t) {
        ThrusterHandle th = v.GetThrusterHandleByIndex(t);
        const double level = v.GetThrusterLevel(th);
        if (level > 0.0) {
            VECTOR3 dir{};
            VECTOR3 ref{};
            v.GetThrusterDir(th, dir);
            v.GetThrusterRef(th, ref);
            const double f = level * v.GetThrusterMax(th);
            const VECTOR3 force{dir.x * f, dir.y * f, dir.z * f};
            AddTo(thrust, force);
            AddTo(moment, Cross(ref, force));
        }
    }
}

}  // namespace

// Looks at the names alone, so it can run before a scenario is loaded. An empty list, or one of
// commas and blanks, is an error.
bool ValueColumns::CheckValues(const std::string& values, std::string& error) {
    const std::vector<std::string> names = Split(values);
    if (names.empty()) {
        error = "--values names no value";
        return false;
    }
    for (const std::string& name : names) {
        if (!IsGroup(name) && !IsValueName(name) && AnimationOf(name) < 0) {
            error = "unknown value \"" + name + "\" in --values (pos, vel, force, moment, anim:N, " +
                    ValueNameList() + ")";
            return false;
        }
    }
    return true;
}

// Meant for one call on a fresh object, since the lists are added to and not cleared. The scenario
// must be loaded, because vessel names are looked up in it.
bool ValueColumns::Choose(const std::string& values, const std::vector<std::string>& vessels,
                          const VesselWatch& watch, std::string& error) {
    if (!CheckValues(values, error)) {
        return false;
    }
    const std::vector<std::string> names = Split(values);
    for (const std::string& name : names) {
        if (name == "pos") {
            // Only Kind::Value uses the ValueId and only Kind::Anim the index, so Mass and -1 are
            // mere fillers here and below.
            items.push_back({Kind::Pos, ValueId::Mass, -1});
        } else if (name == "vel") {
            items.push_back({Kind::Vel, ValueId::Mass, -1});
        } else if (name == "force") {
            items.push_back({Kind::Force, ValueId::Mass, -1});
        } else if (name == "moment") {
            items.push_back({Kind::Moment, ValueId::Mass, -1});
        } else if (AnimationOf(name) >= 0) {
            items.push_back({Kind::Anim, ValueId::Mass, AnimationOf(name)});
        } else {
            items.push_back({Kind::Value, ValueIdOf(name), -1});
        }
        // One such name is enough to make Read sum the forces; without any, that work is left out.
        needsForces = needsForces || name == "force" || name == "moment";
    }
    if (vessels.empty()) {
        // Takes the vessels that exist now; one created later in the run gets no columns.
        for (const WatchedVessel& w : watch.Vessels()) {
            if (w.handle != nullptr) {
                chosen.push_back({w.handle, w.name});
            }
        }
    } else {
        for (const std::string& name : vessels) {
            ObjectHandle handle = oapiGetVesselByName(name.c_str());
            if (handle == nullptr) {
                error = "--vessels names \"" + name + "\", which the scenario does not have";
                return false;
            }
            chosen.push_back({handle, name});
        }
    }
    // The same nesting as in Read. "pos,mass" for two vessels gives 3 + 1 cells for each, 8
    // columns in all.
    for (const Chosen& c : chosen) {
        for (const std::string& name : names) {
            const std::string unit = UnitOf(name);
            if (IsGroup(name)) {
                for (const char* axis : {".x", ".y", ".z"}) {
                    columns.push_back({c.name, name + axis, unit});
                }
            } else if (AnimationOf(name) >= 0) {
                columns.push_back({c.name, name + ".state", ""});
                columns.push_back({c.name, name + ".pos", ""});
            } else {
                columns.push_back({c.name, name, unit});
            }
        }
    }
    row.assign(columns.size(), kMissing);
    // Sized for vessels, not columns, with 64 spare places so that new vessels seldom force an
    // allocation during a step.
    forces.resize(watch.Vessels().size() + 64);
    moments.resize(forces.size());
    return true;
}

// Call after the step and after the watch has taken it in, as the forces are those of the last
// step and the indexes come from the watch.
void ValueColumns::Read(const VesselWatch& watch) {
    if (needsForces) {
        const std::size_t known = watch.Vessels().size();
        if (forces.size() < known) {
            // A vessel created during the run; rare, so the growth may allocate.
            forces.resize(known + 64);
            moments.resize(known + 64);
        }
        // The sums of the previous call are still there and must go first.
        for (std::size_t i = 0; i < known; ++i) {
            forces[i] = VECTOR3{0.0, 0.0, 0.0};
            moments[i] = VECTOR3{0.0, 0.0, 0.0};
        }
        for (const headless::AppliedForce& f : headless::LastStepForces()) {
            const int i = watch.IndexOf(f.vessel);
            // Forces on a vessel the watch does not know are left out.
            if (i >= 0) {
                AddTo(forces[static_cast<std::size_t>(i)], f.force);
                AddTo(moments[static_cast<std::size_t>(i)], Cross(f.pos, f.force));
            }
        }
    }
    // Runs through the whole row; each case must move it on by exactly the cells Choose laid out,
    // or later values land in wrong columns.
    std::size_t at = 0;
    for (const Chosen& c : chosen) {
        // Null once the vessel is gone; its cells are then filled with kMissing, so the columns
        // stay in place.
        VESSEL* v = oapiGetVesselInterface(c.handle);
        const int i = watch.IndexOf(c.handle);
        VECTOR3 thrust{0.0, 0.0, 0.0};
        VECTOR3 thrustMoment{0.0, 0.0, 0.0};
        if (v != nullptr && needsForces) {
            OwnThrust(*v, thrust, thrustMoment);
        }
        for (const Item& item : items) {
            VECTOR3 triple{0.0, 0.0, 0.0};
            switch (item.kind) {
            case Kind::Value: {
                double value = kMissing;
                if (v == nullptr || !ReadValue(c.handle, item.value, value)) {
                    // Set again so that a failed read leaves the cell missing, whatever was
                    // written to `value`.
                    value = kMissing;
                }
                row[at++] = value;
                // Goes on with the next item and so skips the three cells written after the
                // switch; the cases that end in `break` fill `triple` for them.
                continue;
            }
            case Kind::Anim: {
                // An animation without recorded motion leaves both of its cells missing.
                const AnimationMotion* motion = v != nullptr ? watch.Animations().Find(i, item.animation) : nullptr;
                row[at++] = motion != nullptr ? motion->state : kMissing;
                row[at++] = motion != nullptr ? motion->position : kMissing;
                continue;
            }
            case Kind::Pos:
                if (v != nullptr) {
                    v->GetGlobalPos(triple);
                }
                break;
            case Kind::Vel:
                if (v != nullptr) {
                    v->GetGlobalVel(triple);
                }
                break;
            case Kind::Force:
                if (i >= 0) {
                    triple = forces[static_cast<std::size_t>(i)];
                }
                // The total of the forces applied in the last step and the thrust of the vessel's
                // own thrusters; the moment below is put together the same way.
                AddTo(triple, thrust);
                break;
            case Kind::Moment:
                if (i >= 0) {
                    triple = moments[static_cast<std::size_t>(i)];
                }
                AddTo(triple, thrustMoment);
                break;
            }
            // Tells a vanished vessel from one whose vector really is zero, as `triple` is zero in
            // both cases.
            const bool gone = v == nullptr;
            row[at++] = gone ? kMissing : triple.x;
            row[at++] = gone ? kMissing : triple.y;
            row[at++] = gone ? kMissing : triple.z;
        }
    }
}

}  // namespace runner
