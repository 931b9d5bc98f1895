// What the headless host keeps of a vessel's class set-up: exhausts, meshes,
// beacons, docking ports, animations and aerodynamic elements. Addresses the
// module handed over (transforms, beacon records, drag values) are kept as
// given and read again later, as the simulator does.
#pragma once

#include "ListAllocator.h"
#include "VesselSetupView.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

struct HostExhaust {
    ThrusterHandle thruster = nullptr;
    double lscale = 0.0;
    double wscale = 0.0;
    bool atThruster = true;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    SurfaceHandle texture = nullptr;
};

struct HostVesselMesh {
    MeshHandle mesh = nullptr;
    bool hasOffset = false;
    VECTOR3 offset{0.0, 0.0, 0.0};
    WORD visibility = MESHVIS_EXTERNAL;
};

struct HostBeacon {
    const BEACONLIGHTSPEC* record = nullptr;
    headless::BeaconLight lastStep;
    int stepReads = 0;
};

struct HostDock {
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
    HostVesselCore* owner = nullptr;
    HostDock* peer = nullptr;  ///< the other vessel's port while docked
};

struct HostAnimationComponent {
    UINT animation = 0;
    double state0 = 0.0;
    double state1 = 0.0;
    MGROUP_TRANSFORM* transform = nullptr;  ///< the module's object; never null
    HostAnimationComponent* parent = nullptr;
    /// The vessel's read of the group array the transform names
    /// (HostVesselSetup::groupReads), or -1 when it names none.
    int groupRead = -1;
    /// Whether SetAnimation of its animation read the groups yet.
    bool groupsRead = false;
};

/// One group array a module handed over in transforms, by its address and
/// count, and its entries as the host last read them. Components that name
/// the same array share one read, so a vessel holds each array once and a
/// SetAnimation reads each array once, however many components move it.
struct HostGroupRead {
    const UINT* address = nullptr;
    UINT count = 0;
    std::vector<UINT> values;  ///< `count` entries; room made when the array is first seen
    unsigned lastReadBy = 0;   ///< number of the SetAnimation call that read it last
};

/// An animation; what SetAnimation changes of it is kept apart
/// (HostAnimationState).
struct HostAnimation {
    double initialState = 0.0;
    std::vector<HostAnimationComponent*> components;
};

/// What SetAnimation changes and the runner reads of an animation, kept
/// apart from its record (HostVesselSetup::animationStates): a vessel's
/// animations set every step are then a few bytes each, side by side.
struct HostAnimationState {
    double state = 0.0;            ///< as last set; the initial state until then
    int setCount = 0;              ///< SetAnimation calls for this animation
    unsigned componentCount = 0;   ///< the components its record lists
};

struct HostAirfoil {
    AIRFOIL_ORIENTATION orientation = LIFT_VERTICAL;
    VECTOR3 ref{0.0, 0.0, 0.0};
    AirfoilCoeffFuncEx coeffs = nullptr;
    void* context = nullptr;
    double chord = 0.0;
    double area = 0.0;
    double aspectRatio = 0.0;
};

struct HostControlSurface {
    AIRCTRL_TYPE type = AIRCTRL_ELEVATOR;
    double area = 0.0;
    double dCl = 0.0;
    VECTOR3 ref{0.0, 0.0, 0.0};
    int axis = AIRCTRL_AXIS_AUTO;
    UINT animation = NO_ANIMATION;
};

struct HostDragElement {
    const double* scale = nullptr;
    double factor = 0.0;
    VECTOR3 ref{0.0, 0.0, 0.0};
    double lastValue = 0.0;
    int stepReads = 0;
};

/// Per vessel. Records whose address is a handle sit behind unique_ptr.
/// The members every step reads (SetAnimation, the reads of kept
/// addresses) come first, so that they share the first cache lines.
struct HostVesselSetup {
    sim::HostList<HostAnimation> animations;  ///< by animation id
    sim::HostList<HostAnimationState> animationStates;  ///< by animation id
    int setAnimationCalls = 0;
    unsigned groupReadCalls = 0;  ///< SetAnimation calls that read group arrays
    std::vector<HostBeacon> beacons;
    std::vector<std::unique_ptr<HostDragElement>> dragElements;

    /// Size, empty mass, inertia and cross sections are kept in the vessel
    /// core; their fields here are unused.
    headless::VesselSettings settings;
    std::vector<HostExhaust> exhausts;
    std::vector<HostVesselMesh> meshes;
    std::vector<std::unique_ptr<HostDock>> docks;
    std::vector<std::unique_ptr<HostAnimationComponent>> components;
    std::vector<HostGroupRead> groupReads;
    /// Index into groupReads by the array's address and count.
    std::map<std::pair<const UINT*, UINT>, int> groupReadIndex;
    std::vector<std::unique_ptr<HostAirfoil>> airfoils;
    std::vector<std::unique_ptr<HostControlSurface>> controlSurfaces;
};
