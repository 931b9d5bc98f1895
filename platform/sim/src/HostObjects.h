// What the headless host keeps of each object: celestial bodies and vessels
// with their attachment points, propellant, thrusters and thruster groups
// (and, in VesselSetupRecords.h, the rest of their class set-up).
// The opaque handles of the simulator interface point at these records.
// Objects, vessel cores, attachment points, propellant and thrusters live
// in pools of their kind (RecordPool.h), made one after another.
#pragma once

#include "FlightControls.h"
#include "HeadlessHost.h"
#include "ListAllocator.h"
#include "RecordPool.h"
#include "VesselSetupRecords.h"

#include <memory>
#include <string>
#include <vector>

struct HostVesselCore;
struct LoadedModule;

struct HostObject final : sim::PooledRecord<HostObject> {
    // What the handle checks and the step read come first.
    std::unique_ptr<HostVesselCore> vessel;  ///< null for bodies
    /// False once the vessel was deleted. With the pool's record of places
    /// in use it makes a handle valid (sim::Object): what a step deletes
    /// stays allocated until the step ends (Universe::deletedInStep).
    bool alive = true;
    int type = OBJTP_INVALID;  ///< OBJTP_PLANET or OBJTP_VESSEL
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 vel{0.0, 0.0, 0.0};
    MATRIX3 rotation = headless::kIdentity;
    std::string name;
    double radius = 0.0;       ///< bodies: mean radius
    double mass = 0.0;         ///< bodies: mass
    double obliquity = 0.0;    ///< bodies: axis tilt (SurfaceFrames.h)
    double theta = 0.0;        ///< bodies: longitude of the axis tilt
    double currentRotation = 0.0;  ///< bodies: rotation about the axis at this moment
    double rotationPeriod = 0.0;   ///< bodies: sidereal, s; 0: does not turn
    std::size_t listSlot = 0;  ///< vessels: its place in Universe::vessels (VesselList)
};

struct HostAttachment final : sim::PooledRecord<HostAttachment> {
    HostVesselCore* owner = nullptr;
    bool toParent = false;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 1.0};
    VECTOR3 rot{0.0, 1.0, 0.0};
    std::string id;
    bool loose = false;
    unsigned index = 0;              ///< position among the owner's points of its kind
    HostAttachment* peer = nullptr;  ///< the point on the other vessel while joined
};

struct HostPropellant final : sim::PooledRecord<HostPropellant> {
    double maxMass = 0.0;
    double mass = 0.0;
    double efficiency = 1.0;
};

struct HostThruster final : sim::PooledRecord<HostThruster> {
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 1.0};
    double maxThrust = 0.0;
    HostPropellant* propellant = nullptr;
    double isp = 0.0;
    double ispRef = 0.0;    ///< impulse at ambient pressure pRef; 0: pressure-independent
    double pRef = 101.4e3;  ///< Pa
    double level = 0.0;
};

struct HostThrusterGroup {
    THGROUP_TYPE type = THGROUP_USER;
    std::vector<HostThruster*> thrusters;
};

/// How a vessel's interface was made, and so how it is destroyed.
enum class ClassKind { Plain, Registered, Module };

struct HostVesselCore final : sim::PooledRecord<HostVesselCore> {
    // What the time step reads of every vessel comes first, so that a pass
    // over all vessels meets few cache lines of each: the interface, mass,
    // motion, landing and attachment state, thrusters and propellant.
    HostObject* object = nullptr;
    VESSEL* iface = nullptr;
    double emptyMass = 0.0;
    int status = 0;                      ///< 0 free, 1 landed
    bool surfaceRefFixed = false;
    HostAttachment* parentLink = nullptr;  ///< own to-parent point that holds the vessel
    /// The vessel it rides with (RidingVessels.h), or null.
    HostVesselCore* ridesWith = nullptr;
    /// While landed: the body it stands on and its pose in that body's frame
    /// (LandedState.h); null when not landed or moved since (then taken
    /// from its global pose when next needed).
    HostObject* landedOn = nullptr;
    HostObject* surfaceRef = nullptr;    ///< while surfaceRefFixed
    /// During the integration: the vessel's first and last entry in the
    /// step's force list (-1: none); Universe::forceChain links the rest.
    int firstForce = -1;
    int lastForce = -1;
    sim::HostList<std::unique_ptr<HostPropellant>> propellants;
    sim::HostList<std::unique_ptr<HostThruster>> thrusters;
    sim::HostList<std::unique_ptr<HostAttachment>> toChild;
    VECTOR3 angularVel{0.0, 0.0, 0.0};  ///< vessel frame, rad/s
    VECTOR3 pmi{0.0, 0.0, 0.0};
    /// The rest of what class set-up gave the vessel; its first members are
    /// the ones every step reads.
    HostVesselSetup setup;

    std::string className;
    int flightModel = 1;
    ClassKind kind = ClassKind::Plain;
    headless::VesselDestroyer destroy = nullptr;
    LoadedModule* module = nullptr;

    bool enableFocus = true;
    double size = 0.0;
    VECTOR3 crossSections{0.0, 0.0, 0.0};
    /// While landed: the BASE value it was placed by (written instead of
    /// POS), and its AROT line as read (kept); both go when it lifts off.
    std::string landedBase;
    std::string landedArotLine;
    VECTOR3 landedPos{0.0, 0.0, 0.0};
    MATRIX3 landedRotation = headless::kIdentity;

    sim::HostList<std::unique_ptr<HostAttachment>> toParent;

    std::vector<std::unique_ptr<HostThrusterGroup>> groups;

    HostFlightControls controls;  ///< control surfaces, wheel brakes, attitude mode
    /// Scenario lines the host keeps without modelling them, written back
    /// as read: a plain vessel's unknown lines, a join that found no points.
    std::vector<std::string> keptScenarioLines;
};

/// Reads the private members of VESSEL for the host.
class HostVesselAccess {
public:
    static HostVesselCore* Core(const VESSEL* vessel);
    static int Version(const VESSEL* vessel);
    /// The callbacks of a vessel whose interface is a VESSEL2, else null.
    static VESSEL2* Callbacks(const HostVesselCore* core);
};
