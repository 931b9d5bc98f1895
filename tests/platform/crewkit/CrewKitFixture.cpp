/*
 * Builds the headless world the crew tests run in and gives them ways to look at it. The working
 * folder comes first, because the add-on is installed into it, and it goes last. MakeShip takes a
 * bare ship through the kit's whole set-up, while tests of a half-prepared kit start from
 * MakeBareShip. The reading helpers ask the host or the kit afresh on each call and keep nothing.
 */
#include "CrewKitFixture.h"

#include <cstring>

void CrewKitFixture::SetUp() {
    HostFixture::SetUp();
    folder = std::make_unique<WorkingFolder>("crew-tests");
    // A failure here ends SetUp, and the test body is then skipped, though TearDown still runs.
    ASSERT_TRUE(CrewWalker::InstallAddOn());
    CrewWalker::Register();
    CrewShip::Register();
    CrewKit::SeedRandomStart(kSeed);
}

void CrewKitFixture::TearDown() {
    // The vessels go while the folder is still the working directory.
    HostFixture::TearDown();
    folder.reset();
}

CrewShip* CrewKitFixture::MakeBareShip(const std::string& name, VECTOR3 globalPos, double emptyMass) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = CrewShip::kClassName;
    vesselSpec.globalPos = globalPos;
    vesselSpec.emptyMass = emptyMass;
    return CrewShip::Of(headless::CreateVessel(vesselSpec));
}

// The results of the kit's calls are ignored, so a ship comes back even when the kit refused some
// of them; tests count on that.
CrewShip* CrewKitFixture::MakeShip(const std::string& name, VECTOR3 globalPos, int seats,
                                   double emptyMass) {
    CrewShip* ship = MakeBareShip(name, globalPos, emptyMass);
    if (ship == nullptr) {
        return nullptr;
    }
    CrewKit& crew = ship->crew;
    // Init and then SetAirlock must succeed first, as the kit refuses seats and members until
    // then.
    crew.Init(ship->GetHandle());
    const VECTOR3& p = kEvaPos;
    const VECTOR3& h = kAirlockHalf;
    crew.SetAirlock(1, static_cast<float>(p.x - h.x), static_cast<float>(p.x + h.x),
                    static_cast<float>(p.y - h.y), static_cast<float>(p.y + h.y),
                    static_cast<float>(p.z - h.z), static_cast<float>(p.z + h.z));
    crew.SetEvaPose(kEvaPos, kEvaRot);
    crew.SetSeats(seats);
    crew.AddMember("Bram Tolley", 41, 65, 74.0, "Capt");
    return ship;
}

// SetAirlock takes door and box together, so the same box is passed again: x 1 to 3, y -1.5 to
// 1.5, z 0.5 to 1.5.
void CrewKitFixture::SetDoor(CrewShip& ship, int doorState) {
    const VECTOR3& p = kEvaPos;
    const VECTOR3& h = kAirlockHalf;
    ship.crew.SetAirlock(doorState, static_cast<float>(p.x - h.x), static_cast<float>(p.x + h.x),
                         static_cast<float>(p.y - h.y), static_cast<float>(p.y + h.y),
                         static_cast<float>(p.z - h.z), static_cast<float>(p.z + h.z));
}

AttachmentHandle CrewKitFixture::AirlockPoint(ObjectHandle vessel) {
    VESSEL* v = Vessel(vessel);
    // A null vessel ends the loop at once and gives a null point.
    for (unsigned i = 0; v != nullptr && i < v->AttachmentCount(false); ++i) {
        AttachmentHandle point = v->GetAttachmentHandle(false, i);
        if (std::strcmp(v->GetAttachmentId(point), "UMmu") == 0) {
            return point;
        }
    }
    return nullptr;
}

// Both arguments must be valid; a null vessel is not caught here.
CrewKitFixture::PointParams CrewKitFixture::Params(ObjectHandle vessel, AttachmentHandle point) {
    PointParams params{};
    Vessel(vessel)->GetAttachmentParams(point, params.pos, params.dir, params.rot);
    return params;
}

std::vector<std::string> CrewKitFixture::Names(const CrewKit& crew) {
    std::vector<std::string> names;
    for (int slot = 0; slot < crew.MemberCount(); ++slot) {
        names.emplace_back(crew.MemberName(slot));
    }
    return names;
}

VECTOR3 CrewKitFixture::InBox(ObjectHandle ship, VECTOR3 local) {
    VECTOR3 global{0.0, 0.0, 0.0};
    Vessel(ship)->Local2Global(local, global);
    return global;
}

void CrewKitFixture::StepTimes(int count, double dt) {
    for (int i = 0; i < count; ++i) {
        headless::Step(dt);
    }
}

std::vector<std::string> CrewKitFixture::VesselNames() {
    std::vector<std::string> names;
    for (unsigned i = 0; i < oapiGetVesselCount(); ++i) {
        names.emplace_back(Vessel(oapiGetVesselByIndex(static_cast<int>(i)))->GetName());
    }
    return names;
}
