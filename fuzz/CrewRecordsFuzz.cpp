// Fuzz target: the crew member record files through which crew kits hand a
// member over. The input is the whole content of the transfer record that a
// vessel's kit finds when a crew vessel in transfer to it appears; the kit
// reads it in its return search and takes the member aboard.
//
// Checks: nothing crashes; the transfer file and its crew vessel are gone
// after the search; a member taken aboard lies within the kit's limits
// (name, function, age, pulse, a finite weight) and added exactly its weight
// to the vessel's empty mass; a short record takes nobody aboard. Then the
// member leaves on foot, and the record the kit writes for that, handed
// over again as a transfer record, brings the same member back aboard (age
// and pulse as the record keeps them). A failed check aborts, so that
// libFuzzer reports the input and the replay test fails.

#include "CrewKit.h"
#include "HeadlessHost.h"

#if !defined(_WIN32)
#include "WinStubControl.h"
#endif

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kShipClass = "FuzzCrewShip";
constexpr const char* kShipName = "Ship";
constexpr double kEmptyMass = 1000.0;
constexpr double kStep = 0.3;  ///< longer than the search interval

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "crew_records: %s\n", what.c_str());
    std::abort();
}

/// The vessel whose kit receives the member: it steps its kit after every
/// time step.
class CrewShip final : public VESSEL2 {
public:
    CrewShip(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}
    void clbkPostStep(double, double, double) override { lastStep = crew.Step(); }

    CrewKit crew;
    CrewKit::StepResult lastStep = CrewKit::StepResult::Idle;
};

/// A crew vessel of the add-on's class: two to-parent points, neither of
/// which says that a member returns on foot.
class CrewVessel final : public VESSEL2 {
public:
    CrewVessel(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}
    void clbkSetClassCaps(FileHandle) override {
        CreateAttachment(true, VECTOR3{0.0, -0.9, 0.0}, VECTOR3{0.0, -1.0, 0.0},
                         VECTOR3{0.0, 0.0, 1.0}, "Feet");
        CreateAttachment(true, VECTOR3{0.0, 0.9, 0.0}, VECTOR3{0.0, 1.0, 0.0},
                         VECTOR3{0.0, 0.0, 1.0}, "Head");
    }
};

template <typename Vessel>
VESSEL* Create(ObjectHandle vessel, int flightModel) {
    return new Vessel(vessel, flightModel);
}

template <typename Vessel>
void Destroy(VESSEL* vessel) {
    delete static_cast<Vessel*>(vessel);
}

std::filesystem::path NativePath(const char* windowsName) {
#if defined(_WIN32)
    return windowsName;
#else
    return winstub::NativeLibraryName(windowsName);
#endif
}

void WriteFile(const char* windowsName, const std::vector<unsigned char>& bytes) {
    std::ofstream out(NativePath(windowsName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Fail(std::string("cannot write ") + windowsName);
    }
}

std::vector<unsigned char> ReadFile(const char* windowsName) {
    std::ifstream in(NativePath(windowsName), std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

bool Exists(const char* windowsName) {
    std::error_code error;
    return std::filesystem::exists(NativePath(windowsName), error);
}

/// A folder of the target's own, with the add-on's module file and the
/// "config" folder in it: the working directory while an input runs, so
/// that the kit finds its files by their relative names; removed at exit.
std::filesystem::path g_folder;

void RemoveFolder() {
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
}

/// Makes the folder the working directory for its lifetime; the first one
/// creates the folder and registers the vessel classes.
class InWorkingFolder {
public:
    InWorkingFolder() : previous(std::filesystem::current_path()) {
        const bool first = g_folder.empty();
        if (first) {
            g_folder = std::filesystem::temp_directory_path() /
                       ("crew_records_fuzz_" + std::to_string(std::random_device{}()));
            std::filesystem::create_directories(g_folder / "config");
            std::filesystem::create_directories(g_folder / "modules");
            std::atexit(RemoveFolder);
        }
        std::filesystem::current_path(g_folder);
        if (first) {
            WriteFile(CrewKit::kAddOnModuleFile, {'M', 'Z'});
            headless::RegisterVesselClass(kShipClass, Create<CrewShip>, Destroy<CrewShip>);
            headless::RegisterVesselClass(CrewKit::kCrewClassName, Create<CrewVessel>,
                                          Destroy<CrewVessel>);
        }
    }
    ~InWorkingFolder() { std::filesystem::current_path(previous); }
    InWorkingFolder(const InWorkingFolder&) = delete;
    InWorkingFolder& operator=(const InWorkingFolder&) = delete;

private:
    std::filesystem::path previous;
};

ObjectHandle MakeVessel(const std::string& name, const char* className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    vesselSpec.emptyMass = kEmptyMass;
    return headless::CreateVessel(vesselSpec);
}

/// A ready kit on a fresh ship: door open, the airlock around the origin.
CrewShip& MakeShip() {
    ObjectHandle handle = MakeVessel(kShipName, kShipClass);
    auto* ship = static_cast<CrewShip*>(oapiGetVesselInterface(handle));
    if (ship == nullptr || ship->crew.Init(handle) != CrewKit::kReady ||
        !ship->crew.SetAirlock(1, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f)) {
        Fail("the crew ship is not ready");
    }
    return *ship;
}

/// Hands `record` over as a transfer to the ship and runs its search; the
/// member taken aboard, if any.
bool HandOver(CrewShip& ship, const std::vector<unsigned char>& record, CrewMember& member) {
    const std::string carrierName = std::string(CrewKit::kTransferPrefix) + kShipName;
    WriteFile(CrewKit::kTransferRecordFile, record);
    if (MakeVessel(carrierName, CrewKit::kCrewClassName) == nullptr) {
        Fail("the crew vessel in transfer is not created");
    }
    const int before = ship.crew.MemberCount();
    const double massBefore = ship.GetEmptyMass();
    headless::Step(kStep);
    if (Exists(CrewKit::kTransferRecordFile) || oapiGetVesselByName(carrierName.c_str()) != nullptr) {
        Fail("the transfer record or its crew vessel outlived the search");
    }
    const bool delivered = ship.lastStep == CrewKit::StepResult::TransferDelivered;
    if (ship.crew.MemberCount() != before + (delivered ? 1 : 0)) {
        Fail("the member count does not follow the search's answer");
    }
    if (!delivered) {
        if (ship.GetEmptyMass() != massBefore) {
            Fail("nobody came aboard, but the empty mass changed");
        }
        return false;
    }
    if (!ship.crew.GetMember(before, member)) {
        Fail("the member taken aboard is not in the last slot");
    }
    if (std::fabs(ship.GetEmptyMass() - massBefore - member.weight) > 1e-9) {
        Fail("the empty mass did not grow by the member's weight");
    }
    return true;
}

template <std::size_t N>
std::size_t Length(const char (&text)[N]) {
    std::size_t length = 0;
    while (length < N && text[length] != '\0') {
        ++length;
    }
    return length;
}

void CheckLimits(const CrewMember& member) {
    const std::size_t nameLength = Length(member.name);
    if (nameLength == 0 || nameLength > static_cast<std::size_t>(CrewKit::kNameLength)) {
        Fail("a name of " + std::to_string(nameLength) + " characters");
    }
    for (std::size_t i = 0; i < nameLength; ++i) {
        const char c = member.name[i];
        const bool letterOrDigit =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != ' ') {
            Fail(std::string("the name ") + member.name + " holds a character the kit blanks");
        }
    }
    if (Length(member.function) > static_cast<std::size_t>(CrewKit::kFunctionLength)) {
        Fail("a function beyond its length");
    }
    if (member.age < 1 || member.age > 140 || member.pulse < 0 || member.pulse > 180) {
        Fail("age " + std::to_string(member.age) + " or pulse " + std::to_string(member.pulse) +
             " beyond the kit's limits");
    }
    if (!std::isfinite(member.weight) || member.weight < 5.0 || member.weight > 300.0) {
        Fail("a weight beyond the kit's limits");
    }
}

/// The member as the record keeps it: an age or pulse the record cannot
/// hold is written as the record's default.
CrewMember AsRecorded(CrewMember member) {
    if (member.age > 120) {
        member.age = 41;
    }
    if (member.pulse > 140) {
        member.pulse = 60;
    }
    member.weight = std::trunc(member.weight);
    return member;
}

bool SameMember(const CrewMember& a, const CrewMember& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.function, b.function) == 0 &&
           a.age == b.age && a.pulse == b.pulse && a.weight == b.weight;
}

std::string Describe(const CrewMember& m) {
    return std::string("\"") + m.function + "\" \"" + m.name + "\" " + std::to_string(m.age) + " " +
           std::to_string(m.pulse) + " " + std::to_string(m.weight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InWorkingFolder folder;
    headless::Reset();
    CrewKit::SeedRandomStart(1);
    CrewShip& ship = MakeShip();

    CrewMember member{};
    const std::vector<unsigned char> record(data, data + size);
    const bool delivered = HandOver(ship, record, member);
    if (delivered && size < static_cast<std::size_t>(CrewKit::kRecordSize)) {
        Fail("a record of " + std::to_string(size) + " bytes took a member aboard");
    }
    if (!delivered) {
        headless::Reset();
        return 0;
    }
    CheckLimits(member);

    if (ship.crew.EjectMember(member.name) != CrewKit::EjectResult::OnFoot) {
        Fail("the member " + Describe(member) + " does not leave on foot");
    }
    const std::vector<unsigned char> written = ReadFile(CrewKit::kOnFootRecordFile);
    if (written.size() != static_cast<std::size_t>(CrewKit::kRecordSize)) {
        Fail("the on-foot record has " + std::to_string(written.size()) + " bytes");
    }
    // The crew vessel on foot is not needed for the hand-over.
    for (unsigned i = oapiGetVesselCount(); i-- > 0;) {
        ObjectHandle other = oapiGetVesselByIndex(static_cast<int>(i));
        VESSEL* iface = oapiGetVesselInterface(other);
        if (iface != nullptr && std::strncmp(iface->GetName(), CrewKit::kOnFootPrefix,
                                             std::strlen(CrewKit::kOnFootPrefix)) == 0) {
            oapiDeleteVessel(other);
        }
    }
    CrewMember again{};
    if (!HandOver(ship, written, again)) {
        Fail("the record written for " + Describe(member) + " takes nobody aboard");
    }
    if (!SameMember(again, AsRecorded(member))) {
        Fail("the record written for " + Describe(member) + " brings back " + Describe(again));
    }
    headless::Reset();
    return 0;
}
