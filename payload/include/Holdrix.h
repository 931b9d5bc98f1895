// Holdrix: the payload library. A vessel module registers each of its vessels
// with init_hx; from then on the vessel is a carrier of up to 100 payload
// vessels, each hanging on one of its slots.
//
// Every function but DefineScenarioEditorPage takes the carrier's VESSEL
// pointer first, the same pointer that was registered. For a vessel that is
// not registered the functions do nothing and answer false, 0, -1, 0.0, a
// null handle or (0, 0, 0), leaving out-parameters untouched; the version
// queries answer as for a registered vessel.
#pragma once

#include "HostApi.h"

#include <windows.h>

#if defined(_WIN32)
#  if defined(HOLDRIX_BUILD)
#    define HOLDRIX_API __declspec(dllexport)
#  else
#    define HOLDRIX_API __declspec(dllimport)
#  endif
#else
#  define HOLDRIX_API __attribute__((visibility("default")))
#endif

/// Number of vessels the library registers at once. init_hx of one more
/// registers nothing and says nothing; the library then keeps that vessel's
/// scenario lines (PL_DESCRIPTION, IN_JETTISON, J_MARKER) that loadState is
/// offered, unread, and clbkSaveState writes them back as they were read, so
/// that a scenario saved with too many carriers loses none of its payloads
/// and a later session with room binds them again.
constexpr int kHoldrixMaxCarriers = 256;

/// What the library asks of a registered vessel. The vessel owns the object;
/// it must outlive the registration. The order of the virtual functions is
/// part of the binary interface between the library and vessel modules.
class HoldrixCallbacks {
public:
    /// Last step of a caps reset, after the PMI and the cross sections were defined.
    virtual void VehicleCapsWereReset() {}
    /// A payload was released from `slot` by DetachPayloadByIndex or the jettison.
    virtual void PayloadWasDetached(int slot, ObjectHandle payload) { (void)slot, (void)payload; }
    /// The simulator accepted the attachment of `payload` to `slot`.
    virtual void PayloadWasAttached(int slot, ObjectHandle payload) { (void)slot, (void)payload; }
    /// First step of a caps reset: normally calls Holdrix::DefineVehiclePMI.
    virtual void DefineVehiclePMI() = 0;
    /// Second step of a caps reset: normally calls Holdrix::DefineVehicleCS.
    virtual void DefineVehicleCS() = 0;

protected:
    HoldrixCallbacks() = default;
    HoldrixCallbacks(const HoldrixCallbacks&) = default;
    HoldrixCallbacks& operator=(const HoldrixCallbacks&) = default;
    ~HoldrixCallbacks() = default;
};

/// The library's whole outward interface.
class HOLDRIX_API Holdrix {
public:
    Holdrix() = delete;

    // Registration and identity

    /// Registers `vessel` for library version major.minor; an incompatible
    /// version shows a message and ends the process with exit code 1. With
    /// kHoldrixMaxCarriers vessels registered it registers nothing, silently.
    static void init_hx(VESSEL* vessel, HoldrixCallbacks* callbacks, unsigned int major,
                        unsigned int minor);
    /// Unregisters the vessel and frees its record.
    static void delete_hx(VESSEL* vessel);
    static bool HasVesselHoldrix(VESSEL* vessel);
    /// Writes "2.2.3.0" (8 bytes with the terminator) into `text`.
    static void GetHXVersion(VESSEL* vessel, char* text);
    static unsigned int GetHXMajorVersion(VESSEL* vessel);
    static unsigned int GetHXMinorVersion(VESSEL* vessel);

    // Callbacks forwarded by the vessel module

    /// Per-step work before the simulator's step; only `stepLength` is used.
    static void clbkPreStep(VESSEL* vessel, double simulationTime, double stepLength, double mjd);
    /// Jettison timing after the step; only `stepLength` is used.
    static void clbkPostStep(VESSEL* vessel, double simulationTime, double stepLength, double mjd);
    /// Writes the library's scenario lines of the carrier; for a vessel
    /// init_hx could not register, the library's lines it was offered, as read.
    static void clbkSaveState(VESSEL* vessel, void* scn);
    /// Offers one scenario line; true when the library took it. A vessel
    /// init_hx could not register has the library's lines kept for it.
    static bool loadState(VESSEL* vessel, char* line);

    // Settings

    /// New defaults for slots that have no carrier attachment point yet;
    /// false when a position component was limited to +-999.99.
    static bool SetDefaultAttachmentParams(VESSEL* vessel, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot);
    static void GetDefaultAttachmentParams(VESSEL* vessel, VECTOR3& pos, VECTOR3& dir,
                                           VECTOR3& rot);
    /// The slot's attachment point; false when a position component was limited.
    static bool SetSlotAttachmentParams(VESSEL* vessel, int slot, VECTOR3 pos, VECTOR3 dir,
                                        VECTOR3 rot);
    static void GetPayloadSlotParams(VESSEL* vessel, int slot, VECTOR3& pos, VECTOR3& dir,
                                     VECTOR3& rot);
    /// Turns the payload in its slot by three angles in radians; false when
    /// the slot is empty or an angle lies beyond +-pi (it is applied anyway).
    static bool SetSlotRotationAngles(VESSEL* vessel, int slot, double x, double y, double z);
    static void GetSlotRotationAngles(VESSEL* vessel, int slot, VECTOR3& angles);
    /// Number of usable slots, at most 100 (default 10).
    static void SetMaximumPayloadsNumber(VESSEL* vessel, int n);
    static int GetMaximumPayloadsNumber(VESSEL* vessel);
    /// Separation speed of a released payload, |v| up to 1000 m/s (default 1).
    static bool SetDetachSpeed(VESSEL* vessel, double v);
    static double GetDetachSpeed(VESSEL* vessel);
    /// Time between releases of a jettison, |t| up to 60 s (default 5).
    static bool SetDetachInterval(VESSEL* vessel, double t);
    static double GetDetachInterval(VESSEL* vessel);
    /// Hand the focus to a released payload when the carrier has it (default true).
    static void SetSendFocus(VESSEL* vessel, bool on);
    static bool GetSendFocus(VESSEL* vessel);
    /// Hand the focus to every released payload (default false).
    static void SetSendFocusStrong(VESSEL* vessel, bool on);
    static bool GetSendFocusStrong(VESSEL* vessel);
    /// Period of automatic caps resets: 0 off, otherwise at least 5 s.
    static void SetCapsRefreshPeriod(VESSEL* vessel, double t);
    static double GetCapsRefreshPeriod(VESSEL* vessel);
    /// The carrier's own principal moments of inertia without payloads.
    static void SetVehiclePMI(VESSEL* vessel, VECTOR3 pmi);
    /// The carrier's own cross sections and the per-axis overlap factor.
    static void SetVehicleCS(VESSEL* vessel, VECTOR3 cs, VECTOR3 overlap);
    /// Accepted and ignored.
    static void SetVehicleEmptyMass(VESSEL* vessel, double mass);

    // Actions

    /// Attaches the vessel `payload` to `slot` (payload first, then slot).
    static bool AttachPayloadToSlot(VESSEL* vessel, ObjectHandle payload, int slot);
    /// Releases the payload of `slot` at once.
    static void DetachPayloadByIndex(VESSEL* vessel, int slot);
    /// Starts the jettison: the payloads leave one by one in the post-steps.
    static void BeginDetachPayloads(VESSEL* vessel);
    /// The carrier's inertia and cross sections are defined again at its next pre-step.
    static void RequestVehicleCapsReset(VESSEL* vessel);
    /// The vessel replaced its own empty mass: the payload mass is added to it anew.
    static void VehicleEmptyMassWasChanged(VESSEL* vessel);
    /// Sets the carrier's PMI with its payloads.
    static void DefineVehiclePMI(VESSEL* vessel);
    /// Sets the carrier's cross sections with its payloads.
    static void DefineVehicleCS(VESSEL* vessel);
    /// Applies the thrust of the payloads of `vessel` to `target`, unless
    /// `target` hangs on a parent. Each force's moment term is added to the
    /// moment that GetCurrentForceMoment returns, without clearing it first.
    static void ApplyPayloadsForcesToVessel(VESSEL* vessel, VESSEL* target);
    /// Adds the library's page to the simulator's scenario editor.
    static void DefineScenarioEditorPage(HWND editor, void* context);

    // Queries (only the first GetMaximumPayloadsNumber slots count)

    static int GetPayloadsNumber(VESSEL* vessel);
    static bool IsAllDetached(VESSEL* vessel);
    static bool IsInJettison(VESSEL* vessel);
    /// The payload of `slot`, or null.
    static ObjectHandle GetPayloadByIndex(VESSEL* vessel, int slot);
    /// The lowest slot holding `payload`, or -1.
    static int GetIndexOfPayload(VESSEL* vessel, ObjectHandle payload);
    /// The payload's name, at most `size` bytes with the terminator.
    static void GetPayloadName(VESSEL* vessel, int slot, char* name, int size);
    /// The payload's current mass, or 0.
    static double GetPayloadMass(VESSEL* vessel, int slot);
    static double GetTotalPayloadsMass(VESSEL* vessel);
    /// The slot's attachment position in carrier coordinates, for an occupied slot.
    static VECTOR3 GetDistantVectorToPayload(VESSEL* vessel, int slot);
    /// Moment of the payload thrust summed in the last pre-step, in the
    /// carrier's frame. Each force F acting at P adds F x P, force first:
    /// (F.y*P.z - F.z*P.y, F.z*P.x - F.x*P.z, F.x*P.y - F.y*P.x), which is
    /// the negative of the torque P x F.
    static VECTOR3 GetCurrentForceMoment(VESSEL* vessel);
};

/// Makes the simulator's vessel class `Base` a Holdrix carrier: registers the
/// vessel on construction, unregisters it on destruction and forwards the
/// step and save callbacks and the caps-reset callbacks to the library.
template <class T, class Base>
class VesselWithHX : public Base, public HoldrixCallbacks {
public:
    VesselWithHX(ObjectHandle hVessel, int flightModel);
    VesselWithHX(const VesselWithHX&) = delete;
    VesselWithHX& operator=(const VesselWithHX&) = delete;
    ~VesselWithHX();

    void clbkSaveState(FileHandle scn) override;
    void clbkPreStep(double simulationTime, double stepLength, double mjd) override;
    void clbkPostStep(double simulationTime, double stepLength, double mjd) override;
    void DefineVehiclePMI() override;
    void DefineVehicleCS() override;

private:
    VESSEL* Interface() { return static_cast<VESSEL*>(this); }
};

#include "HoldrixVesselBinding.h"
