// Class set-up: the vessel built from the module's definition, in the
// order the simulator and the payload library expect it.
//
// The definition was checked when it was loaded: every index used here
// (propellant, thruster, thruster group, animation) lies within its array.

#include "Tarnhull.h"

#include "AeroElements.h"
#include "GeneratorLibrary.h"
#include "ModuleStartup.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

/// Touchdown points of a vessel whose definition has no touchdown set.
constexpr VECTOR3 kDefaultTouchdown[3] = {{0.0, 0.0, 1.0}, {-1.0, 0.0, -1.0}, {1.0, 0.0, -1.0}};
/// Initial mass of a propellant resource: the simulator's value for a full tank.
constexpr double kFullTank = -1.0;
constexpr double kPropellantEfficiency = 1.0;
/// The carrier's cross sections overlap those of its payloads along z only.
constexpr VECTOR3 kCrossSectionOverlap{0.0, 0.0, 1.0};
/// Default attachment of the carrier's slots: at the origin, along +y,
/// rotation reference along +z.
constexpr VECTOR3 kAttachmentPos{0.0, 0.0, 0.0};
constexpr VECTOR3 kAttachmentDir{0.0, 1.0, 0.0};
constexpr VECTOR3 kAttachmentRot{0.0, 0.0, 1.0};
/// Albedo bytes are fractions of this.
constexpr double kAlbedoScale = 255.0;
/// Groups from this index on are user-defined groups of the simulator.
constexpr int kFirstUserGroup = 15;
/// The simulator's name of the mesh a generated mesh record stands for.
constexpr const char* kGeneratedMeshName = "flex_craft";

/// Number of records of a count; a count below 0 has none.
std::size_t Entries(std::int32_t count) {
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

/// The members of every thruster group, built while the thrusters are
/// created: one array holding each group's thrusters one group after the
/// other, so the storage grows with the memberships rather than with groups
/// times thrusters.
class GroupMembers {
public:
    /// Reserves room for every membership the definition names.
    explicit GroupMembers(const VesselDef& def) : first(Entries(def.header.nThrusterGroup) + 1, 0) {
        const std::size_t groups = Entries(def.header.nThrusterGroup);
        for (std::size_t i = 0; i < Entries(def.header.nThruster); ++i) {
            for (const std::int32_t g : def.tables.thrusters[i].groups) {
                if (g != tarnhull::kNoGroup) {
                    ++first[static_cast<std::size_t>(g) + 1];
                }
            }
        }
        for (std::size_t g = 0; g < groups; ++g) {
            first[g + 1] += first[g];
        }
        members.resize(first[groups]);
        filled.assign(groups, 0);
    }

    /// Appends `thruster` to every group its record names, in the record's order.
    void Add(const ThrusterDef& record, ThrusterHandle thruster) {
        for (const std::int32_t g : record.groups) {
            if (g != tarnhull::kNoGroup) {
                const auto group = static_cast<std::size_t>(g);
                members[first[group] + filled[group]++] = thruster;
            }
        }
    }

    /// The thrusters of group `g`, in definition order, and their count.
    ThrusterHandle* Group(std::size_t g) { return members.data() + first[g]; }
    int Size(std::size_t g) const { return static_cast<int>(filled[g]); }

private:
    std::vector<std::size_t> first;
    std::vector<std::size_t> filled;
    std::vector<ThrusterHandle> members;
};

/// The simulator's type of thruster group `g`.
THGROUP_TYPE GroupType(std::size_t g) {
    return g < static_cast<std::size_t>(kFirstUserGroup) ? static_cast<THGROUP_TYPE>(g) : THGROUP_USER;
}

/// The vessel's physical parameters, with the payload library's settings
/// for the carrier among them.
void SetParameters(VESSEL& vessel, const VesselDef& def) {
    const VesselDefHeader& h = def.header;
    vessel.SetSize(h.size);
    vessel.SetEmptyMass(h.emptyMass);
    // The new empty mass is the carrier's own, without payloads.
    Holdrix::VehicleEmptyMassWasChanged(&vessel);
    vessel.SetPMI(h.pmi);
    vessel.SetCrossSections(h.crossSections);
    vessel.SetRotDrag(h.rotDrag);
    if (h.nTouchdownSet >= 1) {
        const TouchdownSet& set = def.tables.touchdownSets[0];
        vessel.SetTouchdownPoints(set.p1, set.p2, set.p3);
    } else {
        vessel.SetTouchdownPoints(kDefaultTouchdown[0], kDefaultTouchdown[1], kDefaultTouchdown[2]);
    }
    vessel.SetSurfaceFrictionCoeff(h.muLng, h.muLat);
    vessel.SetCW(h.cwZPos, h.cwZNeg, h.cwX, h.cwY);
    vessel.EnableTransponder(h.transponder != 0);
    vessel.InitNavRadios(static_cast<DWORD>(h.navRadios));
    vessel.SetCameraOffset(h.cameraOffset);

    Holdrix::SetVehiclePMI(&vessel, h.pmi);
    Holdrix::SetVehicleCS(&vessel, h.crossSections, kCrossSectionOverlap);
    Holdrix::SetDefaultAttachmentParams(&vessel, kAttachmentPos, kAttachmentDir, kAttachmentRot);

    vessel.SetVisibilityLimit(h.visLimit, h.spotVisLimit);
    vessel.SetAlbedoRGB(VECTOR3{h.albedo[0] / kAlbedoScale, h.albedo[1] / kAlbedoScale,
                                h.albedo[2] / kAlbedoScale});
    vessel.SetGravityGradientDamping(h.gravityGradientDamping);
    vessel.SetWingAspect(h.wingAspect);
    vessel.SetWingEffectiveness(h.wingEffectiveness);
    vessel.SetMaxWheelbrakeForce(h.maxWheelbrakeForce);
    vessel.SetBankMomentScale(h.bankMomentScale);
    vessel.SetPitchMomentScale(h.pitchMomentScale);
}

/// The flames of exhausts of kind 0 (at the thruster) and 1 (at their own
/// position); other kinds add none.
void AddExhausts(const VESSEL& vessel, const VesselDef& def, const std::vector<ThrusterHandle>& thrusters) {
    for (std::size_t i = 0; i < Entries(def.header.nExhaust); ++i) {
        const ExhaustDef& e = def.tables.exhausts[i];
        if (e.kind == tarnhull::kExhaustAtThruster) {
            vessel.AddExhaust(thrusters[static_cast<std::size_t>(e.thruster)], e.lscale, e.wscale);
        } else if (e.kind == tarnhull::kExhaustAtPos) {
            vessel.AddExhaust(thrusters[static_cast<std::size_t>(e.thruster)], e.lscale, e.wscale, e.pos, e.dir);
        }
    }
}

/// Shows one mesh of the simulator's global store on the vessel: the
/// record's handle and the vessel's mesh index.
void ShowMesh(const VESSEL& vessel, const char* name, WORD visibility, MeshHandle& handle, UINT& index) {
    handle = oapiLoadMeshGlobal(name);
    index = vessel.AddMesh(handle);
    vessel.SetMeshVisibilityMode(index, visibility);
}

}  // namespace

void Tarnhull::clbkSetClassCaps(FileHandle /*cfg*/) {
    VesselDef& def = tarnhull::ModuleDefinition();
    const VesselDefHeader& h = def.header;
    // Everything the steps before the animations fill is reserved first, so
    // that running out of memory leaves the vessel unbuilt rather than half
    // built; the animations reserve theirs before they call the simulator.
    // No exception reaches the simulator.
    try {
        std::vector<PropellantHandle> newPropellants(Entries(h.nPropellant));
        std::vector<ThrusterHandle> newThrusters(Entries(h.nThruster));
        std::vector<ThrusterGroupHandle> newGroups(Entries(h.nThrusterGroup));
        std::vector<MeshHandle> newMeshHandles(Entries(h.nMesh));
        std::vector<UINT> newMeshIndices(Entries(h.nMesh));
        GroupMembers groups(def);
        propellants = std::move(newPropellants);
        thrusters = std::move(newThrusters);
        thrusterGroups = std::move(newGroups);
        meshHandles = std::move(newMeshHandles);
        meshIndices = std::move(newMeshIndices);

        SetParameters(*this, def);

        for (std::size_t i = 0; i < propellants.size(); ++i) {
            propellants[i] = CreatePropellantResource(def.tables.propellant[i], kFullTank, kPropellantEfficiency);
        }
        for (std::size_t i = 0; i < thrusters.size(); ++i) {
            const ThrusterDef& t = def.tables.thrusters[i];
            thrusters[i] = CreateThruster(t.pos, t.dir, t.maxThrust, propellants[static_cast<std::size_t>(t.propellant)],
                                          t.isp, t.ispRef, t.pRef);
            groups.Add(t, thrusters[i]);
        }
        for (std::size_t g = 0; g < thrusterGroups.size(); ++g) {
            thrusterGroups[g] = CreateThrusterGroup(groups.Group(g), groups.Size(g), GroupType(g));
        }

        AddExhausts(*this, def, thrusters);

        for (std::size_t i = 0; i < meshHandles.size(); ++i) {
            const MeshDef& m = def.tables.meshes[i];
            if (m.kind == tarnhull::kMeshFromFile) {
                // The name as a string even when its field lacks the terminator.
                char name[sizeof m.file + 1];
                std::memcpy(name, m.file, sizeof m.file);
                name[sizeof m.file] = '\0';
                ShowMesh(*this, name, m.visibility, meshHandles[i], meshIndices[i]);
            } else if (m.kind == tarnhull::kMeshGenerated) {
                ShowMesh(*this, kGeneratedMeshName, m.visibility, meshHandles[i], meshIndices[i]);
                // The generator library fills the mesh; without its entry the
                // mesh stays as the store made it.
                if (const GeneratorMakeMeshFunction fill = tarnhull::ModuleGenerator().makeVesselMesh) {
                    fill(meshHandles[i]);
                }
            }
        }

        anims.Build(*this, def);

        // The host keeps each record's address: all vessels share the records.
        for (std::size_t j = 0; j < Entries(h.nBeacon); ++j) {
            AddBeacon(&def.tables.beacons[j].spec);
        }
        for (std::size_t j = 0; j < Entries(h.nDock); ++j) {
            const DockDef& d = def.tables.docks[j];
            CreateDock(d.pos, d.dir, d.rot);
        }

        tarnhull::CreateAeroElements(*this, def, anims);

        if (tarnhull::CrewEnabled(def)) {
            crewInitResult = tarnhull::SetUpCrew(*this, def.tables.crew[0], crew);
        }
    } catch (const std::bad_alloc&) {
        // The set-up ends where memory ran out; what was built stays.
    }
}
