/*
 * Builds ships with a one-person crew definition, puts walkers beside them and reads back what the
 * cockpit shows and saves. A test registers a class, makes a ship of it, then boards walkers or
 * presses keys, and checks the outcome through the HUD text, the saved scenario or the attachment
 * points. Walkers get their data through a record file, which is rewritten before each one is
 * created. Most checks inside the helpers only record a failure, so a helper still returns its
 * result after one.
 */
#include "CockpitFixture.h"

#include "CrewWalker.h"
#include "ShownDialogs.h"
#include "WorkingFolder.h"

#include <cstdint>
#include <cstring>
#include <sstream>

namespace module_test {

namespace {

constexpr std::size_t kRecordSize = 104;

// Writes the lowest byte first, whatever the host's byte order: 258 becomes 2, 1, 0, 0. The cast
// to unsigned gives negative values a defined bit pattern to shift. Nothing checks the range, so
// offset + 4 must not exceed the buffer's size.
void PutInt(std::vector<unsigned char>& bytes, std::size_t offset, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

// The result holds for the ship's position and attitude at the time of the call; after a step it
// has to be computed again.
VECTOR3 GlobalOf(ObjectHandle ship, VECTOR3 local) {
    VECTOR3 global{0.0, 0.0, 0.0};
    oapiGetVesselInterface(ship)->Local2Global(local, global);
    return global;
}

}  // namespace

void CockpitFixture::SetUp() {
    // This override replaces the base set-up, so the base version has to be called explicitly.
    ModuleFixture::SetUp();
    CrewWalker::Register();
}

tarnhull::VesselDefinition CockpitFixture::CrewDefinition(int crewLimit, int nDock) {
    tarnhull::DefinitionShape shape;
    shape.nCrew = 1;
    shape.nDock = nDock;
    tarnhull::VesselDefinition definition = MakeDefinition(shape);
    // Index 0 exists because the shape asked for one crew record. The reference writes straight
    // into the definition that is returned.
    CrewDef& crew = definition.Def().tables.crew[0];
    crew.evaPos = kEvaPos;
    crew.evaRot = kEvaRot;
    crew.airlockHalf = kAirlockHalf;
    crew.crewLimit = crewLimit;
    return definition;
}

void CockpitFixture::UseClass(const tarnhull::VesselDefinition& definition,
                              const std::string& className) const {
    AddModuleClass(className, BlockOf(definition));
}

ObjectHandle CockpitFixture::MakeShip(const std::string& name, VECTOR3 pos, const std::string& className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    vesselSpec.globalPos = pos;
    const ObjectHandle ship = headless::CreateVessel(vesselSpec);
    // Catches a ship that came out as a plain vessel instead of one of the module's class.
    EXPECT_FALSE(IsPlain(ship)) << name;
    return ship;
}

void CockpitFixture::InstallAddOn() {
    // A failed ASSERT leaves only this function. The calling test goes on unless it checks for a
    // fatal failure itself.
    ASSERT_TRUE(CrewWalker::InstallAddOn());
}

int CockpitFixture::Press(ObjectHandle vessel, unsigned key, unsigned altKey, bool down) {
    // The keyboard state is new for each press, so a modifier held in one call does not carry
    // over. An altKey of 0 means that none is held.
    headless::KeyboardState state;
    if (altKey != 0) {
        state.Hold(altKey);
    }
    return headless::SendBufferedKey(vessel, key, down, state);
}

std::vector<std::string> CockpitFixture::Hud(ObjectHandle vessel, int mode) {
    // The list of drawn texts keeps growing across calls, so the count taken before drawing marks
    // where this frame's texts begin.
    const std::size_t before = shown::TextOuts().size();
    const HDC dc = headless::DrawHUD(vessel, mode);
    const std::vector<shown::DrawnText> texts = shown::TextOuts();
    std::vector<std::string> lines;
    for (std::size_t i = before; i < texts.size(); ++i) {
        const shown::DrawnText& text = texts[i];
        EXPECT_EQ(static_cast<void*>(dc), text.dc) << text.text;
        EXPECT_EQ(static_cast<int>(text.text.size()), text.length) << text.text;
        // One string per text, as x, y and the text: "5 204 Name" for a text at x 5 and y 204.
        lines.push_back(std::to_string(text.x) + " " + std::to_string(text.y) + " " + text.text);
    }
    return lines;
}

std::vector<std::string> CockpitFixture::CrewList(ObjectHandle vessel) {
    std::vector<std::string> list;
    const std::vector<std::string> hud = Hud(vessel);
    for (std::size_t i = 0; i < hud.size(); ++i) {
        // Rows are expected at x 5, the first at y 204 and the next at 222, 18 further down. The
        // row sought moves on only after a match, so a missing row ends the list, and rows drawn
        // out of order are not collected. The closing space keeps 204 from matching 2040.
        const std::string place = "5 " + std::to_string(204 + 18 * static_cast<int>(list.size())) + " ";
        if (hud[i].compare(0, place.size(), place) == 0) {
            list.push_back(hud[i].substr(place.size()));
        }
    }
    return list;
}

std::vector<std::string> CockpitFixture::AnimValues(ObjectHandle vessel) {
    std::vector<std::string> values;
    std::istringstream in(headless::SaveScenario());
    // The colon is part of the key, so a vessel named A does not match the block of one named AB.
    const std::string block = std::string(oapiGetVesselInterface(vessel)->GetName()) + ":";
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (!inBlock) {
            inBlock = key.rfind(block, 0) == 0;
        } else if (key == "END") {
            break;
        } else if (key.rfind("ANIM_", 0) == 0) {
            std::string value;
            // Takes the rest of the line, not one word: "ANIM_0 1 0.5000" gives "1 0.5000".
            std::getline(words >> std::ws, value);
            values.push_back(value);
        }
    }
    return values;
}

AirlockView CockpitFixture::Airlock(ObjectHandle vessel) {
    AirlockView view;
    VESSEL* iface = oapiGetVesselInterface(vessel);
    for (unsigned i = 0; i < iface->AttachmentCount(false); ++i) {
        AttachmentHandle point = iface->GetAttachmentHandle(false, i);
        if (std::strcmp(iface->GetAttachmentId(point), "UMmu") == 0) {
            iface->GetAttachmentParams(point, view.pos, view.dir, view.rot);
            // Set only when a point with this id turns up, so callers must test it before they use
            // the vectors. If several points carry the id, the last one stands.
            view.found = true;
        }
    }
    return view;
}

ObjectHandle CockpitFixture::MakeWalker(ObjectHandle ship, const std::string& walkerName, int age, int pulse,
                                        int weight, VECTOR3 local) {
    // The walker takes age, pulse and weight from the on-foot record when it is made.
    std::vector<unsigned char> record(kRecordSize, 0);
    // Copies at most 39 bytes, so a longer name is cut and byte 39 stays zero as its terminator.
    std::memcpy(record.data(), walkerName.c_str(), walkerName.size() < 39 ? walkerName.size() : 39);
    PutInt(record, 80, age);
    PutInt(record, 84, pulse);
    PutInt(record, 92, weight);
    EXPECT_TRUE(WorkingFolder::WriteFile(CrewWalker::kOnFootRecordFile, record));
    headless::VesselSpec vesselSpec;
    vesselSpec.name = walkerName;
    vesselSpec.className = CrewWalker::kClassName;
    vesselSpec.globalPos = GlobalOf(ship, local);
    // The walker starts with the ship's velocity; otherwise it would drift away from the given
    // place as soon as time passes.
    oapiGetVesselInterface(ship)->GetGlobalVel(vesselSpec.globalVel);
    const ObjectHandle walker = headless::CreateVessel(vesselSpec);
    EXPECT_NE(nullptr, CrewWalker::Of(walker)) << walkerName;
    return walker;
}

void CockpitFixture::MoveTo(ObjectHandle vessel, ObjectHandle ship, VECTOR3 local) {
    // Changes the position only; the vessel keeps the velocity it had.
    headless::SetGlobalPos(vessel, GlobalOf(ship, local));
}

void CockpitFixture::Board(ObjectHandle ship, const std::string& walkerName, int age, int pulse, int weight) {
    // Starts the walker right at the crew's EVA position. The handle is dropped because the vessel
    // should be gone after the step.
    MakeWalker(ship, walkerName, age, pulse, weight, kEvaPos);
    headless::Step(kSearchStep);
    // Boarding is judged by the walker's name no longer being found, so no other vessel may have
    // the same name.
    EXPECT_EQ(nullptr, oapiGetVesselByName(walkerName.c_str())) << walkerName << " did not come aboard";
}

}  // namespace module_test
