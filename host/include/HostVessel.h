// The vessel interface of the simulator: VESSEL, which any module may hold
// for any vessel, and VESSEL2, the base class whose virtual callbacks the
// simulator calls on vessels of a module's class.
#pragma once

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

    // Attachment points

    /// Creates a point; `toParent` true: the vessel hangs on a parent by it.
    AttachmentHandle CreateAttachment(bool toParent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false) const;
    /// Deletes a point, detaching what hangs on it.
    bool DelAttachment(AttachmentHandle attachment) const;
    /// Moves a point; a child attached there moves with it.
    bool SetAttachmentParams(AttachmentHandle attachment, const VECTOR3& pos, const VECTOR3& dir,
                             const VECTOR3& rot) const;
    bool GetAttachmentParams(AttachmentHandle attachment, VECTOR3& pos, VECTOR3& dir,
                             VECTOR3& rot) const;
    /// The point's identifier text.
    const char* GetAttachmentId(AttachmentHandle attachment) const;
    /// The object attached at the point, or null.
    ObjectHandle GetAttachmentStatus(AttachmentHandle attachment) const;
    /// Number of points of one kind.
    unsigned AttachmentCount(bool toParent) const;
    /// Index of a point among those of its kind.
    unsigned GetAttachmentIndex(AttachmentHandle attachment) const;
    /// The point of one kind with index `index` (from 0), or null.
    AttachmentHandle GetAttachmentHandle(bool toParent, unsigned index) const;
    /// Hangs `child` by its point `childAttachment` on this vessel's point
    /// `attachment`; true when joined.
    bool AttachChild(ObjectHandle child, AttachmentHandle attachment,
                     AttachmentHandle childAttachment) const;
    /// Releases the child at `attachment`, pushed off at `velocity` m/s.
    bool DetachChild(AttachmentHandle attachment, double velocity = 0.0) const;

    // Propellant and thrusters

    PropellantHandle CreatePropellantResource(double maxMass, double mass = -1.0,
                                              double efficiency = 1.0) const;
    unsigned GetPropellantCount() const;
    PropellantHandle GetPropellantHandleByIndex(unsigned index) const;
    double GetPropellantMass(PropellantHandle propellant) const;
    void SetPropellantMass(PropellantHandle propellant, double mass) const;
    double GetPropellantMaxMass(PropellantHandle propellant) const;
    ThrusterHandle CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxThrust,
                                  PropellantHandle propellant = nullptr, double isp = 0.0) const;
    unsigned GetThrusterCount() const;
    ThrusterHandle GetThrusterHandleByIndex(unsigned index) const;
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
    virtual int clbkConsumeBufferedKey(unsigned key, bool down, char* keyState);
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkLoadVC(int id);
    virtual void clbkAnimate(double simulationTime);
};
