// The record the library keeps for one registered carrier: its 100 slots,
// settings, inertia and cross-section figures and the state of a jettison.
// The operations are defined in the source file named after their subject.
#pragma once

#include "Holdrix.h"
#include "PayloadSlot.h"

namespace holdrix {

/// Number of slots every carrier has room for.
constexpr int kSlotCount = 100;
/// Slots usable after registration.
constexpr int kDefaultMaxPayloads = 10;
/// Identifier text of every attachment point the library creates.
constexpr const char* kAttachmentId = "QHX";
/// Limit of each attachment position component, metres.
constexpr double kPositionLimit = 999.99;
/// Marks rotationAngles as not set.
constexpr double kNoAngles = -500.0;

/// Initial attachment parameters.
constexpr VECTOR3 kInitialPos{0.0, 0.0, 0.0};
constexpr VECTOR3 kInitialDir{0.0, 0.0, 1.0};
constexpr VECTOR3 kInitialRot{0.0, 1.0, 0.0};

class ManagerRecord {
public:
    ManagerRecord(ObjectHandle vesselHandle, HoldrixCallbacks* callbacks);

    // Slots and attachment (SlotAttachment.cpp, SlotParams.cpp)

    /// Puts a slot into its initial, unbound state.
    void InitSlot(PayloadSlot& slot) const;
    /// Attaches the vessel already named in slots[i].payload.
    bool AttachToSlot(int i);
    /// Frees `payload` from whatever parent holds it now (match by name).
    void ReleaseFromCarrier(VESSEL* payload);
    bool AttachPayloadToSlot(ObjectHandle payload, int i);
    /// The editor page's choice (AttachByName.cpp): attaches the vessel named
    /// `name` to slot i, parking the slot's present payload first. Refuses
    /// the payload already there, an unknown name, the carrier and any
    /// vessel that carries it, all before anything is parked.
    bool AttachByName(const char* name, int i);
    bool SetDefaultAttachmentParams(VECTOR3 pos, VECTOR3 dir, VECTOR3 rot);
    void GetDefaultAttachmentParams(VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const;
    bool SetSlotAttachmentParams(int i, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot);
    void GetPayloadSlotParams(int i, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const;
    /// Moves the point of an occupied slot; false when the move is below 0.00999 m
    /// or a coordinate is not a number (nothing moves then).
    bool MoveSlotPosition(int i, double x, double y, double z);
    /// Writes the slot's pos, dir and rot to its carrier point.
    void ApplySlotParams(int i);
    /// Writes the slot's childDir and childRot to the payload's point.
    void ApplyChildParams(int i);
    /// The slot i clamped into 0..maxPayloads-1 (slot 0 when there is none).
    PayloadSlot& SlotAt(int i);
    void SetMaximumPayloadsNumber(int n);
    int GetMaximumPayloadsNumber() const { return maxPayloads; }
    /// True when i names a usable slot.
    bool IsUsableSlot(int i) const { return i >= 0 && i < maxPayloads; }
    /// Widens the slots in use to take in slot i; call it wherever a slot
    /// gets a carrier point or a payload.
    void NoteSlotInUse(int i) {
        if (i >= slotsInUseEnd) {
            slotsInUseEnd = i + 1;
        }
    }
    /// One past the last usable slot that can hold a point or a payload:
    /// the loops over payloads stop here instead of reading every slot.
    int UsedSlotsEnd() const { return slotsInUseEnd < maxPayloads ? slotsInUseEnd : maxPayloads; }

    // The slot's own points (SlotPoints.cpp)

    /// Deletes the payload's point of the slot's last attachment unless a
    /// vessel hangs on it, and forgets it; call it while slot.payload still
    /// names the vessel the point was made on.
    void DropChildPoint(PayloadSlot& slot);
    /// Before a slot is replaced: drops its payload point and deletes its
    /// carrier point unless a vessel hangs on it; forgets both.
    void RetireSlotPoints(PayloadSlot& slot);

    // Empty-mass bookkeeping (EmptyMass.cpp)

    void UpdateEmptyMass();
    void VehicleEmptyMassWasChanged() { appliedPayloadMass = 0.0; }

    // Queries (PayloadQueries.cpp)

    int GetPayloadsNumber() const;
    bool IsAllDetached() const { return GetPayloadsNumber() == 0; }
    ObjectHandle GetPayloadByIndex(int i) const;
    int GetIndexOfPayload(ObjectHandle payload) const;
    void GetPayloadName(int i, char* name, int size) const;
    double GetPayloadMass(int i) const;
    double GetTotalPayloadsMass() const;
    VECTOR3 GetDistantVectorToPayload(int i) const;
    /// The vessel interface of the payload in usable slot i; null when the
    /// slot is empty or the payload has none.
    VESSEL* PayloadInterface(int i) const;

    // Scenario lines (ScenarioLines.cpp)

    void SaveState(FileHandle scn) const;
    bool LoadStateLine(const char* line);

    // Per-step work and releases (PreStepPass.cpp, PostStepPass.cpp, Release.cpp)

    void PreStep(double stepLength);
    void PostStep(double stepLength);
    void ScanSlots();
    void AttachScenarioPayloads();
    void NotifyParentsCapsReset();
    void JettisonStep();
    void ReleasePayload(int i);
    bool ReleasePayloadToOrbit(int i);
    bool CarrierHasFocus();

    // Inertia and cross sections (Inertia.cpp)

    void DefineVehiclePMI();
    void DefineVehicleCS();

    // Payload thrust (PayloadThrust.cpp)

    void ApplyPayloadThrust(VESSEL* target);
    void WalkAttachedThrust(VESSEL* vessel, VESSEL* target);
    void AddThrusterForces(VESSEL* vessel, VESSEL* target);

    // Slot orientation (SlotOrientation.cpp)

    bool SetSlotRotationAngles(int i, double x, double y, double z);
    void GetSlotRotationAngles(int i, VECTOR3& angles);

    /// The carrier's vessel interface, fetched on first need.
    VESSEL* Carrier();

    // Fields in their documented order.
    ObjectHandle vesselHandle;
    VESSEL* vessel;
    PayloadSlot slots[kSlotCount];
    VECTOR3 defaultPos;
    VECTOR3 defaultDir;
    VECTOR3 defaultRot;
    VECTOR3 vehiclePMI;
    VECTOR3 vehicleCS;
    VECTOR3 csOverlap;
    int loadedSlots;
    int chainDepth;
    double detachSpeed;
    double detachInterval;
    double jettisonTimer;
    double appliedPayloadMass;
    bool inJettison;
    bool jettisonReleased;
    bool sendFocus;
    bool initialAttachDone;
    bool capsResetRequested;
    bool sendFocusStrong;
    VECTOR3 currentForceMoment;
    int maxPayloads;
    double capsRefreshPeriod;
    double capsRefreshTimer;
    HoldrixCallbacks* callbacks;
    /// One past the highest slot that ever had a carrier point or a
    /// payload; it only grows. Slots from here on hold neither.
    int slotsInUseEnd;
};

/// True when any of the vessel's to-parent points has an object attached.
bool HangsOnParent(const VESSEL* vessel);
/// Deletes `point` of `owner` when it is one of the owner's points of that
/// kind and nothing hangs on it; true when it was deleted.
bool DeleteUnusedPoint(const VESSEL& owner, bool toParent, AttachmentHandle point);

}  // namespace holdrix
