// The client kit of the UMmu crew add-on: one CrewKit object per vessel that
// carries crew. The kit keeps the vessel's crew list, publishes the vessel's
// airlock on an attachment point that other vessels' kits and the add-on
// read, sends members out (on foot, or by transfer to a docked vessel) and
// takes returning members aboard in Step.
//
// Every operation but Init refuses until Init and SetAirlock have both
// succeeded; until then the kit counts no members and names none. All
// state is the object's own, except the generator of the random start of
// the return search, which every kit of the process shares.
//
// File names are the simulator's ("config\\UMmutmp.cfg"), relative to the
// working directory; on other systems the Windows stand-in maps them to
// native paths.
#pragma once

#include "HostApi.h"

#include <cstdint>

/// One crew member as the kit keeps it, with its limits applied.
struct CrewMember {
    char name[26];     ///< at most 25 ASCII letters, digits and blanks
    char function[5];  ///< at most 4 characters, or empty
    int age;           ///< 1..140
    int pulse;         ///< 0..180
    double weight;     ///< kg, 5..300
};

class CrewKit {
public:
    /// Init: ready for the next set-up step.
    static constexpr int kReady = 1;
    /// Init: the add-on's module file kAddOnModuleFile does not exist.
    static constexpr int kAddOnMissing = -999;
    /// Init: a null handle, or one without a vessel interface.
    static constexpr int kNoVessel = -1;

    /// Members a vessel can hold at most.
    static constexpr int kMaxMembers = 100;
    /// Seats after Init; SetSeats accepts 1..kMaxMembers.
    static constexpr int kDefaultSeats = 8;
    /// Characters kept of a member's name and function.
    static constexpr int kNameLength = 25;
    static constexpr int kFunctionLength = 4;
    /// EjectMember refuses names of this many characters or more.
    static constexpr int kEjectNameLimit = 40;
    /// A return search runs once the time steps summed since the last one
    /// exceed this many seconds.
    static constexpr double kSearchInterval = 0.25;

    /// The add-on's module file, whose presence Init checks.
    static constexpr const char* kAddOnModuleFile = "modules\\UMmu.dll";
    /// The member record written before a member leaves on foot.
    static constexpr const char* kOnFootRecordFile = "config\\UMmutmp.cfg";
    /// The member record written before a transfer; the receiver reads and
    /// deletes it.
    static constexpr const char* kTransferRecordFile = "config\\UMmutmpT.cfg";
    /// Size of a member record file, bytes.
    static constexpr int kRecordSize = 104;
    /// Class of the add-on's crew vessels; the search looks at every class
    /// whose name begins with it.
    static constexpr const char* kCrewClassName = "UMmu";
    /// Name prefix of a member on foot: "UMmu_" + identifier, blanks as '_'.
    static constexpr const char* kOnFootPrefix = "UMmu_";
    /// Name prefix of a member in transfer: "UMmuT" + the receiver's name.
    static constexpr const char* kTransferPrefix = "UMmuT";
    /// Id of the airlock point (to-child) every kit publishes.
    static constexpr const char* kAirlockId = "UMmu";
    /// Id of a crew vessel's last to-parent point, whose position vector
    /// carries age, pulse and weight.
    static constexpr const char* kReturnPointId = "U-Mm";
    /// Second text of an on-foot record.
    static constexpr const char* kDefaultRecordText = "UMmu\\UMMu";

    /// What EjectMember did.
    enum class EjectResult {
        OnFoot,            ///< the member left on foot
        Transferred,       ///< the member left for the vessel docked at port 0
        NotReady,          ///< Init or SetAirlock did not succeed
        BadName,           ///< no name, or kEjectNameLimit characters or more
        NoCrew,            ///< nobody is aboard
        DoorClosed,        ///< the airlock door is closed
        NotAboard,         ///< no member of that name
        NoReceiver,        ///< docked, but the other vessel shows no open airlock with a free seat
        TransferPending,   ///< another member in transfer has not arrived yet
        RecordNotWritten,  ///< the record file could not be written
        NotCreated         ///< the host did not create the crew vessel
    };

    /// What Step did.
    enum class StepResult {
        Idle,              ///< not ready, or the door is closed
        Waiting,           ///< no search due yet
        Searched,          ///< searched; nobody came aboard
        MemberReturned,    ///< a member on foot came back aboard
        TransferDelivered  ///< a member in transfer to this vessel came aboard
    };

    /// Binds the kit to the vessel `vessel` and starts over: no members,
    /// kDefaultSeats seats, door closed, not ready until SetAirlock. Returns
    /// kReady, kAddOnMissing (checked first) or kNoVessel.
    int Init(ObjectHandle vessel);

    /// Door state (1 open, 0 closed) and the airlock box in vessel
    /// coordinates. The first success creates the airlock point (id
    /// kAirlockId) and makes the kit ready; a later one moves the box and
    /// the door. Refused when `doorState` is not 0 or 1, any max is below
    /// its min, or Init did not return kReady.
    bool SetAirlock(int doorState, float xMin, float xMax, float yMin, float yMax, float zMin,
                    float zMax);
    /// Where a member leaving on foot is placed (vessel frame) and how it is
    /// turned from the vessel's orientation: angles about x, then y, then z,
    /// R = Rx(rot.x) * Ry(rot.y) * Rz(rot.z) in the vessel frame. Refused when
    /// not ready.
    bool SetEvaPose(const VECTOR3& pos, const VECTOR3& rot);
    /// Accepted when ready and `seats` is 1..kMaxMembers.
    bool SetSeats(int seats);
    /// Takes a member aboard, its limits applied, and adds its weight to the
    /// vessel's empty mass. Refused when not ready, when all seats or
    /// kMaxMembers places are taken, or for a null or empty name. A null
    /// function is empty.
    bool AddMember(const char* name, int age, int pulse, double weight, const char* function);

    /// Once per time step: every kSearchInterval seconds of simulation (from
    /// a random start) looks for a member coming aboard: a member in
    /// transfer to this vessel, or one on foot standing in the airlock box.
    StepResult Step();

    /// Members aboard; 0 when not ready.
    int MemberCount() const;
    /// The name of the member in `slot`; "" when not ready or the slot is
    /// not below the count. Valid until the crew next changes.
    const char* MemberName(int slot) const;
    /// The member in `slot`; false (and `member` untouched) as for MemberName.
    bool GetMember(int slot, CrewMember& member) const;
    /// Seats minus members: what the airlock point shows. 0 when not ready.
    int FreeSeats() const;

    /// Sends the member named `name` (any case) out: by transfer while the
    /// vessel's docking port 0 is docked, on foot otherwise. A member whose
    /// record cannot be written or whose crew vessel the host does not
    /// create stays aboard. On success the last member moves into the freed
    /// slot and the member's weight leaves the empty mass.
    EjectResult EjectMember(const char* name);

    /// Seeds the generator that every kit draws its random start from at
    /// Init (std::minstd_rand: the first start after a seed s is
    /// (x - 1) / 2147483646 for x = 48271 * s mod 2147483647, s taken as 1
    /// when it is 0 mod 2147483647). Unseeded, the generator starts from
    /// the system's random device.
    static void SeedRandomStart(std::uint32_t seed);

private:
    struct Airlock {
        int door = 0;
        float box[6] = {};  ///< x min, x max, y min, y max, z min, z max
        AttachmentHandle point = nullptr;
    };

    bool Ready() const { return ready; }
    /// Index of the member named `name` (any case), or -1.
    int FindMember(const char* name) const;
    /// Whether AddMember would take a member of this name now.
    bool HasRoomFor(const char* name) const;
    /// Takes the member out of `slot`: the last one moves in, the weight
    /// leaves the empty mass.
    void RemoveMember(int slot);
    /// Writes the door, box and free seats onto the airlock point.
    void PublishAirlock();
    /// Whether a point of this vessel's frame lies in the box, bounds included.
    bool InAirlock(const VECTOR3& local) const;

    EjectResult LeaveOnFoot(int slot);
    EjectResult Transfer(int slot, ObjectHandle receiver);

    StepResult Search();
    /// Delivers the member in transfer `carrier`; false when nothing came aboard.
    bool TakeTransfer(ObjectHandle carrier);
    /// Takes the member on foot `walker` aboard; false when it could not be.
    bool TakeWalker(ObjectHandle walker, VESSEL& walkerIface);

    ObjectHandle vessel = nullptr;
    VESSEL* iface = nullptr;
    bool initialised = false;
    bool ready = false;
    Airlock airlock;
    VECTOR3 evaPos{0.0, 0.0, 0.0};
    VECTOR3 evaRot{0.0, 0.0, 0.0};
    int seats = kDefaultSeats;
    CrewMember members[kMaxMembers] = {};
    int count = 0;
    double searchClock = 0.0;  ///< seconds summed since the last search
    /// The record last written; a transfer keeps its second text.
    unsigned char record[kRecordSize] = {};
};

static_assert(sizeof(CrewMember::name) == CrewKit::kNameLength + 1, "a name and its terminator");
static_assert(sizeof(CrewMember::function) == CrewKit::kFunctionLength + 1,
              "a function and its terminator");
