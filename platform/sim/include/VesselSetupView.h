// Test view of the headless host: what a vessel's class set-up gave the
// simulator (parameters, propellant, thrusters and groups, exhausts, meshes,
// beacons, docking ports, animations, aerodynamic elements) and what the
// host has read since through the addresses it keeps. Plain data, filled on
// request; modules never include this header.
#pragma once

#include "HostApi.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace headless {

/// The vessel's class parameters as last set. Size, mass, inertia and cross
/// sections are the vessel's current ones; every other field is 0 (false,
/// zero vectors) until its function is called.
struct VesselSettings {
    double size = 0.0;
    double emptyMass = 0.0;
    VECTOR3 pmi{0.0, 0.0, 0.0};
    VECTOR3 crossSections{0.0, 0.0, 0.0};
    VECTOR3 rotDrag{0.0, 0.0, 0.0};
    VECTOR3 touchdown[3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    double muLng = 0.0;
    double muLat = 0.0;
    double cwZPos = 0.0;
    double cwZNeg = 0.0;
    double cwX = 0.0;
    double cwY = 0.0;
    bool transponder = false;
    unsigned navRadios = 0;
    VECTOR3 cameraOffset{0.0, 0.0, 0.0};
    double visLimit = 0.0;
    double spotVisLimit = 0.0;
    VECTOR3 albedo{0.0, 0.0, 0.0};
    double gravityGradientDamping = 0.0;
    double wingAspect = 0.0;
    double wingEffectiveness = 0.0;
    double maxWheelbrakeForce = 0.0;
    double bankMomentScale = 0.0;
    double pitchMomentScale = 0.0;
};

struct PropellantView {
    PropellantHandle handle = nullptr;
    double maxMass = 0.0;
    double mass = 0.0;
    double efficiency = 0.0;
};

struct ThrusterView {
    ThrusterHandle handle = nullptr;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    double maxThrust = 0.0;
    PropellantHandle propellant = nullptr;
    int propellantIndex = -1;  ///< index among the vessel's propellants; -1: none or not its own
    double isp = 0.0;
    double ispRef = 0.0;
    double pRef = 0.0;
    double level = 0.0;
};

struct ThrusterGroupView {
    ThrusterGroupHandle handle = nullptr;
    THGROUP_TYPE type = THGROUP_USER;
    std::vector<ThrusterHandle> thrusters;  ///< members in the order given
    std::vector<int> thrusterIndices;       ///< the same members as thruster indices; -1: not its own
};

struct ExhaustView {
    ThrusterHandle thruster = nullptr;
    int thrusterIndex = -1;   ///< -1: null or not one of the vessel's thrusters
    double lscale = 0.0;
    double wscale = 0.0;
    bool atThruster = true;   ///< the first form: no position or direction of its own
    VECTOR3 pos{0.0, 0.0, 0.0};  ///< the second form only
    VECTOR3 dir{0.0, 0.0, 0.0};  ///< the second form only
    SurfaceHandle texture = nullptr;
};

struct MeshView {
    UINT index = 0;             ///< the vessel's mesh index AddMesh returned
    MeshHandle handle = nullptr;
    std::string name;           ///< the store's name of the mesh; empty for a null handle
    bool hasOffset = false;
    VECTOR3 offset{0.0, 0.0, 0.0};
    WORD visibility = MESHVIS_EXTERNAL;  ///< as last set
};

/// A beacon's values read through its record and the pointers it holds.
struct BeaconLight {
    std::uint32_t shape = 0;
    bool posReadable = false;   ///< false: the position pointer was null (pos left zero)
    VECTOR3 pos{0.0, 0.0, 0.0};
    bool colReadable = false;   ///< false: the colour pointer was null (col left zero)
    VECTOR3 col{0.0, 0.0, 0.0};
    double size = 0.0;
    double falloff = 0.0;
    double period = 0.0;
    double duration = 0.0;
    double tofs = 0.0;
    bool active = false;
};

struct BeaconView {
    const BEACONLIGHTSPEC* record = nullptr;  ///< the address AddBeacon was given
    const VECTOR3* posAddress = nullptr;      ///< record->pos now
    const VECTOR3* colAddress = nullptr;      ///< record->col now
    BeaconLight now;                        ///< read when the view was filled
    BeaconLight lastStep;                   ///< read in the last step
    int stepReads = 0;                      ///< steps that read the record
};

struct DockView {
    DockHandle handle = nullptr;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
};

struct AnimationView {
    UINT id = 0;                          ///< what CreateAnimation returned
    double initialState = 0.0;
    double state = 0.0;                   ///< the last SetAnimation state; initialState until then
    int setCount = 0;                     ///< SetAnimation calls for this animation
    std::vector<std::size_t> components;  ///< indices into VesselSetupView::components, in order added
};

/// A component and, read through the transform's address when the view was
/// filled, what its transform holds.
struct AnimationComponentView {
    AnimationComponentHandle handle = nullptr;
    UINT animation = 0;
    double state0 = 0.0;
    double state1 = 0.0;
    const MGROUP_TRANSFORM* transform = nullptr;  ///< the address the host keeps
    int parent = -1;                              ///< index of the parent component; -1: none
    MGROUP_TRANSFORM::TYPE kind = MGROUP_TRANSFORM::NULLTRANSFORM;
    UINT mesh = 0;
    const UINT* groupAddress = nullptr;  ///< transform->grp
    std::vector<UINT> groups;            ///< the ngrp entries at groupAddress
    VECTOR3 ref{0.0, 0.0, 0.0};          ///< rotation or scaling reference point
    VECTOR3 vec{0.0, 0.0, 0.0};          ///< rotation axis, shift or scale factors
    float angle = 0.0f;                  ///< rotation angle as the transform holds it
    /// The groups as the last SetAnimation of the component's animation read
    /// them through the transform; empty until then.
    std::vector<UINT> groupsAtLastSet;
};

struct AirfoilView {
    AirfoilHandle handle = nullptr;
    AIRFOIL_ORIENTATION orientation = LIFT_VERTICAL;
    VECTOR3 ref{0.0, 0.0, 0.0};
    AirfoilCoeffFuncEx coeffs = nullptr;
    void* context = nullptr;
    double chord = 0.0;
    double area = 0.0;
    double aspectRatio = 0.0;
};

struct ControlSurfaceView {
    ControlSurfaceHandle handle = nullptr;
    AIRCTRL_TYPE type = AIRCTRL_ELEVATOR;
    double area = 0.0;
    double dCl = 0.0;
    VECTOR3 ref{0.0, 0.0, 0.0};
    int axis = AIRCTRL_AXIS_AUTO;
    UINT animation = NO_ANIMATION;
};

struct DragElementView {
    DragElementHandle handle = nullptr;
    const double* scale = nullptr;  ///< the address the host reads every step; null: none
    double factor = 0.0;
    VECTOR3 ref{0.0, 0.0, 0.0};
    double lastValue = 0.0;         ///< read in the last step; 0 until then or without an address
    int stepReads = 0;              ///< steps that read the value
};

/// Everything above for one vessel, each list in creation order.
struct VesselSetupView {
    bool valid = false;  ///< false: no live vessel (everything else empty)
    VesselSettings settings;
    std::vector<PropellantView> propellants;
    std::vector<ThrusterView> thrusters;
    std::vector<ThrusterGroupView> thrusterGroups;
    std::vector<ExhaustView> exhausts;
    std::vector<MeshView> meshes;
    std::vector<BeaconView> beacons;
    std::vector<DockView> docks;
    std::vector<AnimationView> animations;
    std::vector<AnimationComponentView> components;
    std::vector<AirfoilView> airfoils;
    std::vector<ControlSurfaceView> controlSurfaces;
    std::vector<DragElementView> dragElements;
    int setAnimationCalls = 0;  ///< all SetAnimation calls, unknown ids included
};

/// What the vessel's set-up gave the host, read now. Reads each kept
/// address (transforms, group arrays, beacon records): a freed one shows
/// under AddressSanitizer.
HOST_API VesselSetupView GetVesselSetup(ObjectHandle vessel);

/// The states the last SetAnimation gave the vessel's animations (each its
/// initial state until then), in creation order: copies the first
/// `capacity` of them into `states` and returns how many the vessel has (0
/// for no live vessel). Looks the vessel up once, reads no kept address and
/// allocates nothing, so that a program may look every step.
HOST_API std::size_t AnimationStates(ObjectHandle vessel, double* states, std::size_t capacity);

/// Coefficients one airfoil's function gave.
struct AirfoilCoefficients {
    bool called = false;  ///< false: no such airfoil or no function
    double cl = 0.0;      ///< NaN unless the function wrote it
    double cm = 0.0;
    double cd = 0.0;
};

/// Calls the coefficient function of the vessel's airfoil `airfoil` (index
/// in creation order) as the simulator does, with the vessel's interface and
/// the airfoil's context.
HOST_API AirfoilCoefficients EvaluateAirfoil(ObjectHandle vessel, std::size_t airfoil, double angle,
                                             double mach, double reynolds);

/// Names in the global mesh store, in the order they were first loaded.
HOST_API std::vector<std::string> LoadedMeshNames();
/// Lets oapiLoadMeshGlobal find a mesh name or not (every name is found
/// until told otherwise; Reset finds all again). A mesh already loaded
/// stays loaded.
HOST_API void SetMeshAvailable(const char* name, bool available);

}  // namespace headless
