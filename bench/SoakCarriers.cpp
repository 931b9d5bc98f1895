/*
 * Supplies two interchangeable carriers behind the SoakCarrier interface, both placed on the same
 * orbit around the host's Earth. One is a built-in vessel that this code registers with the
 * payload library and drives through the library's callbacks by hand. The other comes from a copy
 * of the built module with a crewed definition appended, and the host's own step drives it. Both
 * constructors reset the global host, so making a second carrier removes the vessel of the first.
 */
#include "SoakCarriers.h"

#include "DefinitionEncoder.h"
#include "HeadlessHost.h"
#include "Holdrix.h"
#include "VesselDefinition.h"
#include "WorkingFolder.h"

#include <windows.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace soak {

namespace {

// Handed unchanged to each library callback; only the simulation time advances.
constexpr double kMjd = 51544.5;
/// Gravitational parameter of the headless host's default Earth.
constexpr double kEarthMu = GGRAV * 5.973698968e24;
// The module file, the configuration file, its Module entry and the vessel's class name are all
// built from this one name and have to agree.
constexpr const char* kModuleClass = "SoakTarnhull";

/// The carrier's caps-reset callbacks, answered by the library itself.
class PlainCallbacks final : public HoldrixCallbacks {
public:
    // Filled in before init_hx receives the callbacks, since both overrides pass it straight to
    // the library.
    VESSEL* carrier = nullptr;
    void DefineVehiclePMI() override { Holdrix::DefineVehiclePMI(carrier); }
    void DefineVehicleCS() override { Holdrix::DefineVehicleCS(carrier); }
};

// The vessel's class knows nothing of the payload library, so Step has to make the calls a vessel
// module would otherwise make itself.
class PlainCarrier final : public SoakCarrier {
public:
    explicit PlainCarrier(double emptyMass) : ownEmptyMass_(emptyMass) {
        headless::Reset();
        headless::VesselSpec vesselSpec;
        vesselSpec.name = "Carrier";
        vesselSpec.emptyMass = emptyMass;
        vesselSpec.globalPos = kOrbitPos;
        vesselSpec.globalVel = OrbitVel();
        callbacks_.carrier = oapiGetVesselInterface(headless::CreateVessel(vesselSpec));
        Holdrix::init_hx(callbacks_.carrier, &callbacks_, 2, 2);
    }
    ~PlainCarrier() override {
        // Has to come before the reset, while the carrier and the callbacks object are both still
        // there.
        Holdrix::delete_hx(callbacks_.carrier);
        headless::Reset();
    }

    const char* Label() const override { return "plain carrier"; }
    VESSEL* Vessel() const override { return callbacks_.carrier; }
    double OwnEmptyMass() const override { return ownEmptyMass_; }
    // The library's pre-step runs first so that forces it gives the carrier are taken up by this
    // host step, and its post-step then sees the moved vessels. Both callbacks get the same
    // simulation time.
    void Step(double simulationTime, double stepLength) override {
        Holdrix::clbkPreStep(callbacks_.carrier, simulationTime, stepLength, kMjd);
        headless::Step(stepLength);
        Holdrix::clbkPostStep(callbacks_.carrier, simulationTime, stepLength, kMjd);
    }

private:
    // The library is given this member's address, so the carrier object must stay where it is
    // until delete_hx has run.
    PlainCallbacks callbacks_;
    double ownEmptyMass_;
};

std::string ProgramFolder() {
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    const std::string program(path, length < sizeof path ? length : 0);
    // Either kind of slash ends the folder part: "C:\run\soak.exe" gives "C:\run\". A path that
    // was cut off or has no slash gives an empty string, because npos + 1 wraps to 0.
    return program.substr(0, program.find_last_of("/\\") + 1);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends up here, as writing to a failed stream leaves it failed.
    if (!out.good()) {
        throw std::runtime_error("cannot write " + path);
    }
}

/// A class with one crew record of four seats and the given empty mass.
std::vector<std::uint8_t> CrewedBlock(double definitionMass) {
    // The shape fixes the table sizes before allocation; nCrew = 1 is what makes crew[0] below a
    // valid record.
    tarnhull::DefinitionShape shape;
    shape.nCrew = 1;
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    VesselDefHeader& h = definition.Def().header;
    h.size = 8.0;
    h.emptyMass = definitionMass;
    h.pmi = VECTOR3{12.0, 14.0, 6.0};
    h.crossSections = VECTOR3{30.0, 32.0, 12.0};
    h.gearAnim = -1;
    CrewDef& crew = definition.Def().tables.crew[0];
    crew.evaPos = VECTOR3{2.0, 0.0, 1.0};
    crew.evaRot = VECTOR3{0.0, 0.0, 0.0};
    crew.airlockHalf = VECTOR3{0.5, 1.0, 0.5};
    crew.crewLimit = 4;
    return tarnhull::EncodeBlock(definition);
}

// Here the vessel is built by the module, which has to register it with the payload library on its
// own; the constructor verifies that, and Step only needs to advance the host.
class CrewedModuleCarrier final : public SoakCarrier {
public:
    explicit CrewedModuleCarrier(double definitionMass) : folder_("soak") {
        headless::Reset();
        std::ifstream built(ProgramFolder() + TARNHULL_MODULE_FILE, std::ios::binary);
        std::vector<std::uint8_t> module((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
        const std::vector<std::uint8_t> block = CrewedBlock(definitionMass);
        if (module.empty() || block.empty()) {
            throw std::runtime_error("no built module next to the program, or no block");
        }
        // The block goes after the module's own bytes, which stay unchanged at the front of the
        // file.
        module.insert(module.end(), block.begin(), block.end());
        const std::filesystem::path root = folder_.Path();
        std::filesystem::create_directories(root / "Modules");
        std::filesystem::create_directories(root / "Config" / "Vessels");
        WriteBytes((root / "Modules" / (std::string(kModuleClass) + TARNHULL_MODULE_SUFFIX)).string(), module);
        const std::string config = std::string("Module = ") + kModuleClass + "\n";
        WriteBytes((root / "Config" / "Vessels" / (std::string(kModuleClass) + ".cfg")).string(),
                   std::vector<std::uint8_t>(config.begin(), config.end()));
        // The crew kit only checks that the add-on's module file is there.
        if (!WorkingFolder::MakeFolder("modules") || !WorkingFolder::MakeFolder("config") ||
            !WorkingFolder::WriteFile("modules\\UMmu.dll", {'M', 'Z'})) {
            throw std::runtime_error("cannot install the crew add-on's file");
        }
        // Done once all files are in place and before the vessel is created, because the host
        // finds the class through this root.
        headless::SetRootDirectory(folder_.Path().c_str());

        headless::VesselSpec vesselSpec;
        vesselSpec.name = "Carrier";
        vesselSpec.className = kModuleClass;
        vesselSpec.globalPos = kOrbitPos;
        vesselSpec.globalVel = OrbitVel();
        vessel_ = oapiGetVesselInterface(headless::CreateVessel(vesselSpec));
        // The null test comes first, so the library is asked only about a vessel that exists.
        if (vessel_ == nullptr || !Holdrix::HasVesselHoldrix(vessel_)) {
            throw std::runtime_error("the module built no carrier");
        }
        // Read back from the finished vessel instead of copying definitionMass, and taken before
        // any payload can be attached.
        ownEmptyMass_ = vessel_->GetEmptyMass();
    }
    ~CrewedModuleCarrier() override {
        // The vessels go first, then the module; the folder goes last.
        headless::Reset();
        // Takes the host off the temporary folder before the folder_ member is destroyed.
        headless::SetRootDirectory(".");
    }

    const char* Label() const override { return "crewed module carrier"; }
    VESSEL* Vessel() const override { return vessel_; }
    double OwnEmptyMass() const override { return ownEmptyMass_; }
    void Step(double, double stepLength) override { headless::Step(stepLength); }

private:
    WorkingFolder folder_;
    VESSEL* vessel_ = nullptr;
    double ownEmptyMass_ = 0.0;
};

}  // namespace

// Speed of a circular orbit, sqrt(mu / r), directed along y. Only x is used as the radius, so
// kOrbitPos has to lie on the x axis. With mu near 3.986e14, a radius of 7.0e6 m would give about
// 7546 m/s.
VECTOR3 OrbitVel() { return VECTOR3{0.0, std::sqrt(kEarthMu / kOrbitPos.x), 0.0}; }

std::unique_ptr<SoakCarrier> MakePlainCarrier(double emptyMass) {
    return std::make_unique<PlainCarrier>(emptyMass);
}

// Throws std::runtime_error if the built module is missing, a file cannot be written or the
// resulting vessel is not a registered carrier.
std::unique_ptr<SoakCarrier> MakeCrewedModuleCarrier(double definitionMass) {
    return std::make_unique<CrewedModuleCarrier>(definitionMass);
}

}  // namespace soak
