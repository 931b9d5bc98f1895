// The vessel interface of the simulator: VESSEL, which any module may hold
// for any vessel, and VESSEL2, the base class whose virtual callbacks the
// simulator calls on vessels of a module's class.
#pragma once

#include "HostAerodynamics.h"
#include "HostAnimation.h"
#include "HostExport.h"
#include "HostTypes.h"

#include <windows.h>

struct HUDPAINTSPEC;
class HostVesselAccess;
struct HostVesselCore;

/// Kinds of thruster groups, for CreateThrusterGroup and the group queries.
enum THGROUP_TYPE : int {
    THGROUP_MAIN = 0,
    THGROUP_RETRO,
    THGROUP_HOVER,
    THGROUP_ATT_PITCHUP,
    THGROUP_ATT_PITCHDOWN,
    THGROUP_ATT_YAWLEFT,
    THGROUP_ATT_YAWRIGHT,
    THGROUP_ATT_BANKLEFT,
    THGROUP_ATT_BANKRIGHT,
    THGROUP_ATT_RIGHT,
    THGROUP_ATT_LEFT,
    THGROUP_ATT_UP,
    THGROUP_ATT_DOWN,
    THGROUP_ATT_FORWARD,
    THGROUP_ATT_BACK,
    THGROUP_USER = 0x40
};

/// When a vessel mesh is drawn (VESSEL::SetMeshVisibilityMode): one of the
/// first four, optionally with MESHVIS_EXTPASS.
enum : WORD {
    MESHVIS_NEVER = 0x00,
    MESHVIS_EXTERNAL = 0x01,  ///< seen from outside (the default)
    MESHVIS_COCKPIT = 0x02,   ///< seen from the cockpit
    MESHVIS_ALWAYS = 0x03,
    MESHVIS_VC = 0x04,        ///< in the virtual cockpit only
    MESHVIS_EXTPASS = 0x10    ///< drawn in the external pass even in the cockpit
};

/// The interface to one vessel. Its functions act on the vessel it was
/// created for; every one of them is provided by the simulator.
class HOST_API VESSEL {
public:
    /// Binds the interface to the vessel `hVessel`.
    explicit VESSEL(ObjectHandle hVessel, int flightModel = 1);
    VESSEL(const VESSEL&) = delete;
    VESSEL& operator=(const VESSEL&) = delete;
    ~VESSEL();

    // Identity

    /// The vessel's object handle.
    ObjectHandle GetHandle() const;
    /// The vessel's name; the text lives as long as the vessel.
    const char* GetName() const;
    /// The vessel's class name.
    const char* GetClassName() const;
    /// The flight model the vessel was created with.
    int GetFlightModel() const;
    /// Whether the vessel accepts the input focus.
    bool GetEnableFocus() const;
    /// Allows or forbids the input focus for the vessel.
    void SetEnableFocus(bool enable) const;

    // Mass and shape

    /// Mean radius of the vessel in metres.
    double GetSize() const;
    void SetSize(double size) const;
    /// Current total mass: empty mass plus all propellant.
    double GetMass() const;
    double GetEmptyMass() const;
    void SetEmptyMass(double emptyMass) const;
    /// Principal moments of inertia per unit mass, m^2.
    void GetPMI(VECTOR3& pmi) const;
    void SetPMI(const VECTOR3& pmi) const;
    /// Cross sections along the vessel's x, y and z axes, m^2.
    void GetCrossSections(VECTOR3& cs) const;
    void SetCrossSections(const VECTOR3& cs) const;

    // Class parameters, set in clbkSetClassCaps

    /// Rotational drag coefficients about the vessel's x, y and z axes.
    void SetRotDrag(const VECTOR3& rotDrag) const;
    /// The three points, vessel frame, on which the vessel rests on a surface.
    void SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const;
    /// Surface friction coefficients along (longitudinal) and across (lateral) the vessel.
    void SetSurfaceFrictionCoeff(double muLng, double muLat) const;
    /// Airflow drag coefficients in forward (+z), backward (-z), lateral (x)
    /// and vertical (y) flow.
    void SetCW(double cwZPos, double cwZNeg, double cwX, double cwY) const;
    /// Switches the vessel's transponder on or off.
    void EnableTransponder(bool enable) const;
    /// Gives the vessel `count` navigation radio receivers.
    void InitNavRadios(DWORD count) const;
    /// Cockpit camera position, vessel frame.
    void SetCameraOffset(const VECTOR3& offset) const;
    /// Direction the cockpit camera looks in by default, vessel frame.
    void SetCameraDefaultDirection(const VECTOR3& direction) const;
    /// How far the cockpit camera moves from its offset when the user leans
    /// forward, looks left and looks right (vessel frame, m).
    void SetCameraShiftRange(const VECTOR3& forward, const VECTOR3& left,
                             const VECTOR3& right) const;
    /// Smallest apparent size, as a fraction of the view, at which the vessel
    /// (`visLimit`) and its spot (`spotLimit`) are still drawn.
    void SetVisibilityLimit(double visLimit, double spotLimit) const;
    /// The vessel's colour seen from far away: r, g, b in 0..1.
    void SetAlbedoRGB(const VECTOR3& albedo) const;
    /// Damping of the gravity-gradient torque; false when it cannot be set.
    bool SetGravityGradientDamping(double damping) const;
    /// Wing aspect ratio (span squared over wing area).
    void SetWingAspect(double aspect) const;
    /// Wing efficiency factor.
    void SetWingEffectiveness(double effectiveness) const;
    /// Largest force of the wheel brakes, newtons.
    void SetMaxWheelbrakeForce(double force) const;
    /// Scale of the aerodynamic bank moment.
    void SetBankMomentScale(double scale) const;
    /// Scale of the aerodynamic pitch moment.
    void SetPitchMomentScale(double scale) const;

    // Frames and state

    /// Rotation matrix that turns a vessel-frame direction into the global frame.
    void GetRotationMatrix(MATRIX3& rotation) const;
    void SetRotationMatrix(const MATRIX3& rotation) const;
    void GetGlobalPos(VECTOR3& pos) const;
    void GetGlobalVel(VECTOR3& vel) const;
    /// A point of the vessel frame in global coordinates.
    void Local2Global(const VECTOR3& local, VECTOR3& global) const;
    /// A global point in vessel-frame coordinates.
    void Global2Local(const VECTOR3& global, VECTOR3& local) const;
    /// A vessel-frame direction turned into the global frame.
    void GlobalRot(const VECTOR3& local, VECTOR3& global) const;
    /// The body whose surface the vessel refers to (the closest one), or null.
    ObjectHandle GetSurfaceRef() const;
    /// The body that dominates the vessel's gravity, or null.
    ObjectHandle GetGravityRef() const;
    /// Fills a VESSELSTATUS2 whose `version` is 2; `flag` says what more is wanted.
    void GetStatusEx(void* status) const;
    /// Moves the vessel to the state of a VESSELSTATUS2.
    void DefSetStateEx(const void* status) const;

    // Flight state
    //
    // Speeds relative to the air are taken relative to the surface reference
    // body; the local horizon frame has x towards east, y up and z towards
    // north (HostFlightInfo.h gives the surface coordinates).

    /// Fills the version-1 status record.
    void GetStatus(VESSELSTATUS& status) const;
    /// Angular velocity about the vessel's axes, rad/s.
    void GetAngularVel(VECTOR3& angularVel) const;
    /// Periapsis distance from the centre of the gravity reference body, m;
    /// returns that body, or null (and 0) when there is none.
    ObjectHandle GetPeDist(double& peDist) const;
    /// Apoapsis distance, m, negative for an open orbit; returns the gravity
    /// reference body, or null (and 0) when there is none.
    ObjectHandle GetApDist(double& apDist) const;
    /// Velocity relative to the air in the local horizon frame; false (and
    /// zero) without a surface reference.
    bool GetHorizonAirspeedVector(VECTOR3& speed) const;
    /// Velocity relative to the air in the vessel's frame; false (and zero)
    /// without a surface reference.
    bool GetShipAirspeedVector(VECTOR3& speed) const;
    /// Speed relative to the air, m/s; 0 without a surface reference.
    double GetAirspeed() const;
    /// Angle of the forward (+z) axis above the local horizon, radians.
    double GetPitch() const;
    /// Roll about the forward axis, radians: 0 with the vessel's +y axis
    /// towards local up, positive while its +x axis points above the horizon.
    double GetBank() const;
    /// Angle of attack, radians: atan2(-vy, vz) of the ship airspeed vector.
    double GetAOA() const;
    /// Height of the centre of gravity above the mean radius of the surface
    /// reference body, m; 0 without one.
    double GetCOG_elev() const;

    // Controls

    /// Sets every thruster of the vessel's first group of `type` to `level`
    /// (0..1); nothing without such a group.
    void SetThrusterGroupLevel(THGROUP_TYPE type, double level) const;
    /// Mean level of the thrusters of the first group of `type`; 0 without one.
    double GetThrusterGroupLevel(THGROUP_TYPE type) const;
    /// Deflection of the control surfaces of `type`, -1..1.
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const;
    double GetControlSurfaceLevel(AIRCTRL_TYPE type) const;
    /// Which control surfaces the user's attitude input moves (bit flags).
    void SetADCtrlMode(DWORD mode) const;
    /// The three touchdown points last set (vessel frame).
    void GetTouchdownPoints(VECTOR3& pt1, VECTOR3& pt2, VECTOR3& pt3) const;
    /// Wheel-brake level 0..1: `which` 1 left, 2 right, any other value the
    /// mean of both.
    double GetWheelbrakeLevel(int which) const;

    // Attachment points

    /// Creates a point; `toParent` true: the vessel hangs on a parent by it.
    AttachmentHandle CreateAttachment(bool toParent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false) const;
    /// Deletes a point, detaching what hangs on it.
    bool DelAttachment(AttachmentHandle attachment) const;
    /// Moves a point; a child attached there moves with it. A point of
    /// another vessel, or none, is left alone.
    void SetAttachmentParams(AttachmentHandle attachment, const VECTOR3& pos, const VECTOR3& dir,
                             const VECTOR3& rot) const;
    /// The point's position, direction and rotation reference; a point of
    /// another vessel, or none, leaves the three as they were.
    void GetAttachmentParams(AttachmentHandle attachment, VECTOR3& pos, VECTOR3& dir,
                             VECTOR3& rot) const;
    /// The point's identifier text.
    const char* GetAttachmentId(AttachmentHandle attachment) const;
    /// The object attached at the point, or null.
    ObjectHandle GetAttachmentStatus(AttachmentHandle attachment) const;
    /// Number of points of one kind.
    DWORD AttachmentCount(bool toParent) const;
    /// Index of a point among those of its kind.
    DWORD GetAttachmentIndex(AttachmentHandle attachment) const;
    /// The point of one kind with index `index` (from 0), or null.
    AttachmentHandle GetAttachmentHandle(bool toParent, DWORD index) const;
    /// Hangs `child` by its point `childAttachment` on this vessel's point
    /// `attachment`; true when joined.
    bool AttachChild(ObjectHandle child, AttachmentHandle attachment,
                     AttachmentHandle childAttachment) const;
    /// Releases the child at `attachment`, pushed off at `velocity` m/s.
    bool DetachChild(AttachmentHandle attachment, double velocity = 0.0) const;

    // Propellant and thrusters

    PropellantHandle CreatePropellantResource(double maxMass, double mass = -1.0,
                                              double efficiency = 1.0) const;
    DWORD GetPropellantCount() const;
    PropellantHandle GetPropellantHandleByIndex(DWORD index) const;
    double GetPropellantMass(PropellantHandle propellant) const;
    void SetPropellantMass(PropellantHandle propellant, double mass) const;
    double GetPropellantMaxMass(PropellantHandle propellant) const;
    /// A thruster at `pos` pushing along `dir` with up to `maxThrust` newtons,
    /// fed from `propellant`. `isp` is the vacuum specific impulse (m/s);
    /// `ispRef` is the impulse at ambient pressure `pRef` (Pa), 0 when the
    /// impulse does not depend on pressure.
    ThrusterHandle CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxThrust,
                                  PropellantHandle propellant = nullptr, double isp = 0.0,
                                  double ispRef = 0.0, double pRef = 101.4e3) const;
    DWORD GetThrusterCount() const;
    ThrusterHandle GetThrusterHandleByIndex(DWORD index) const;
    double GetThrusterLevel(ThrusterHandle thruster) const;
    void SetThrusterLevel(ThrusterHandle thruster, double level) const;
    /// Maximum thrust in newtons.
    double GetThrusterMax(ThrusterHandle thruster) const;
    /// Thrust direction in the vessel frame.
    void GetThrusterDir(ThrusterHandle thruster, VECTOR3& dir) const;
    void SetThrusterDir(ThrusterHandle thruster, const VECTOR3& dir) const;
    /// Thrust reference point in the vessel frame.
    void GetThrusterRef(ThrusterHandle thruster, VECTOR3& pos) const;
    void SetThrusterRef(ThrusterHandle thruster, const VECTOR3& pos) const;
    ThrusterGroupHandle CreateThrusterGroup(ThrusterHandle* thrusters, int count,
                                            THGROUP_TYPE type) const;

    /// A force in the vessel frame at point `pos`, acting for the current step only.
    void AddForce(const VECTOR3& force, const VECTOR3& pos) const;

    // Exhausts, meshes, beacons and docking ports

    /// A flame at the thruster's own position, along its direction, that
    /// follows its level: `lscale` long, `wscale` wide, drawn with `texture`
    /// (null: the default). Returns the vessel's exhaust index.
    UINT AddExhaust(ThrusterHandle thruster, double lscale, double wscale,
                    SurfaceHandle texture = nullptr) const;
    /// A flame of the thruster at `pos`, pointing along `dir` (vessel frame).
    UINT AddExhaust(ThrusterHandle thruster, double lscale, double wscale, const VECTOR3& pos,
                    const VECTOR3& dir, SurfaceHandle texture = nullptr) const;
    /// Shows a mesh of the global store on the vessel, shifted by `offset`
    /// (null: not shifted). Returns the vessel's mesh index: 0, 1, ... in call order.
    UINT AddMesh(MeshHandle mesh, const VECTOR3* offset = nullptr) const;
    /// When the vessel mesh `index` is drawn (MESHVIS_ values); nothing for an unknown index.
    void SetMeshVisibilityMode(UINT index, WORD mode) const;
    /// Shows a beacon light. The simulator keeps `beacon`'s address and reads
    /// the record, and the position and colour it points at, whenever it
    /// draws: the caller keeps all three alive and in place for the vessel's life.
    void AddBeacon(BEACONLIGHTSPEC* beacon) const;
    /// A docking port at `pos`, approached along `dir`, with `rot` as its
    /// rotation reference (vessel frame).
    DockHandle CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const;
    /// Number of the vessel's docking ports.
    UINT DockCount() const;
    /// The docking port `port` (from 0, in creation order), or null.
    DockHandle GetDockHandle(UINT port) const;
    /// The vessel docked at one of this vessel's ports, or null.
    ObjectHandle GetDockStatus(DockHandle dock) const;
    /// 1 while port `port` is docked, otherwise 0.
    UINT DockingStatus(UINT port) const;
    /// Docks port `port` to port `targetPort` of `target`. `mode` 0 leaves
    /// both vessels where they are, 1 moves the target so that the ports
    /// meet (directions opposed, rotation references equal), 2 moves this
    /// vessel instead. Returns 0 when docked, 1 when port `port` is missing
    /// or in use, 2 when the target's port is missing or in use, 3 when the
    /// target is no other vessel or is already docked to this one.
    int Dock(ObjectHandle target, UINT port, UINT targetPort, UINT mode) const;
    /// Releases the vessel docked at port `port`; false when none was.
    bool Undock(UINT port) const;

    // Animations

    /// A new animation shown at `initialState` until it is set. Returns its
    /// id: 0, 1, ... in creation order.
    UINT CreateAnimation(double initialState) const;
    /// Adds to animation `animation` a component that applies `transform`
    /// over the animation states `state0` to `state1`, below `parent` (null:
    /// none). The simulator keeps `transform` and its group array by address.
    /// Null for an unknown animation or a null transform.
    AnimationComponentHandle AddAnimationComponent(UINT animation, double state0, double state1,
                                                   MGROUP_TRANSFORM* transform,
                                                   AnimationComponentHandle parent = nullptr) const;
    /// Shows animation `animation` at `state` (0..1); false for an unknown animation.
    bool SetAnimation(UINT animation, double state) const;

    // Aerodynamic elements

    /// An airfoil with lift direction `orientation`, centre of pressure `ref`,
    /// coefficient function `coeffs` (called with `context`), chord `chord` (m),
    /// wing area `area` (m^2) and aspect ratio `aspectRatio`.
    AirfoilHandle CreateAirfoil3(AIRFOIL_ORIENTATION orientation, const VECTOR3& ref,
                                 AirfoilCoeffFuncEx coeffs, void* context, double chord,
                                 double area, double aspectRatio) const;
    /// A control surface of `type` and `area` (m^2) with lift-coefficient
    /// derivative `dCl`, acting at `ref` about `axis`, moving `animation`
    /// with its deflection (NO_ANIMATION: none).
    void CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3& ref,
                              int axis = AIRCTRL_AXIS_AUTO, UINT animation = NO_ANIMATION) const;
    /// A drag element at `ref` whose drag is `factor` times the value at
    /// `drag`, which the simulator reads every step (null: no scaling value).
    /// The caller keeps that double alive and in place for the vessel's life.
    void CreateVariableDragElement(const double* drag, double factor, const VECTOR3& ref) const;

    // Scenario state

    /// Takes one of the simulator's own scenario lines into a status record.
    void ParseScenarioLineEx(char* line, void* status) const;
    /// Writes the simulator's own scenario lines of the vessel.
    void SaveDefaultState(FileHandle scn) const;

private:
    friend class HostVesselAccess;
    HostVesselCore* core;

protected:
    /// 0 for a plain VESSEL, 1 for a VESSEL2 whose callbacks the simulator calls.
    int version;
};

/// A vessel whose class a module defines; the simulator calls these callbacks.
/// The defaults do what the simulator would do without the module.
class HOST_API VESSEL2 : public VESSEL {
public:
    explicit VESSEL2(ObjectHandle hVessel, int flightModel = 1);

    /// Class set-up; `cfg` is the class configuration file.
    virtual void clbkSetClassCaps(FileHandle cfg);
    /// Writes the vessel's scenario lines; the default writes the simulator's own.
    virtual void clbkSaveState(FileHandle scn);
    /// Reads the vessel's scenario lines; the default hands each to ParseScenarioLineEx.
    virtual void clbkLoadStateEx(FileHandle scn, void* status);
    /// Sets the state of a vessel created from a status record.
    virtual void clbkSetStateEx(const void* status);
    /// Called once all vessels of a scenario exist.
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getFocus, ObjectHandle newVessel, ObjectHandle oldVessel);
    /// Before the simulator integrates the step.
    virtual void clbkPreStep(double simulationTime, double stepLength, double mjd);
    /// After the step was integrated.
    virtual void clbkPostStep(double simulationTime, double stepLength, double mjd);
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hdc);
    virtual int clbkConsumeDirectKey(char* keyState);
    /// A key press or release; non-zero when the vessel took it.
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char* keyState);
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkLoadVC(int id);
    virtual void clbkAnimate(double simulationTime);
};
