// The crew kit's fixture: a fresh headless universe in a working folder of
// the test's own, with the add-on's module file and "config" folder in it,
// the walker class "UMmu" and the CrewShip class registered, and the kit's
// random start seeded.
#pragma once

#include "CrewShip.h"
#include "CrewWalker.h"
#include "HostFixture.h"
#include "WorkingFolder.h"

#include <memory>
#include <string>
#include <vector>

class CrewKitFixture : public HostFixture {
protected:
    /// Where members leave on foot, and the airlock box around it.
    static constexpr VECTOR3 kEvaPos{2.0, 0.0, 1.0};
    static constexpr VECTOR3 kAirlockHalf{1.0, 1.5, 0.5};
    static constexpr VECTOR3 kEvaRot{0.0, 1.5707963267948966, 0.0};
    /// Seed of the kit's random start: the first search comes on the first
    /// step of 0.1 s.
    static constexpr unsigned kSeed = 20000;

    void SetUp() override;
    void TearDown() override;

    /// A CrewShip whose kit is not initialised.
    static CrewShip* MakeBareShip(const std::string& name, VECTOR3 globalPos = VECTOR3{0.0, 0.0, 0.0},
                                  double emptyMass = 1000.0);
    /// A CrewShip set up as a vessel module sets up crew: Init, the airlock
    /// (door open, kEvaPos -/+ kAirlockHalf), the eva pose, `seats` seats
    /// and the member "Bram Tolley" (41, 65, 74 kg, "Capt").
    static CrewShip* MakeShip(const std::string& name, VECTOR3 globalPos = VECTOR3{0.0, 0.0, 0.0},
                              int seats = 4, double emptyMass = 1000.0);
    /// Opens (1) or closes (0) the ship's airlock door, keeping its box.
    static void SetDoor(CrewShip& ship, int doorState);
    /// The airlock point of the vessel (to-child, id "UMmu"), or null.
    static AttachmentHandle AirlockPoint(ObjectHandle vessel);
    /// Position, direction and rotation vectors of a point.
    struct PointParams {
        VECTOR3 pos;
        VECTOR3 dir;
        VECTOR3 rot;
    };
    static PointParams Params(ObjectHandle vessel, AttachmentHandle point);
    /// Names of the members aboard, by slot.
    static std::vector<std::string> Names(const CrewKit& crew);
    /// The ship's airlock box, the global position of a point of it.
    static VECTOR3 InBox(ObjectHandle ship, VECTOR3 local);
    /// Steps the universe `count` times by `dt`.
    static void StepTimes(int count, double dt = 0.1);
    /// Names of all vessels, in the host's order.
    static std::vector<std::string> VesselNames();

    std::unique_ptr<WorkingFolder> folder;
};
