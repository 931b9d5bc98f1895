/*
 * Turns a short recipe into an in-memory definition, provides a vessel class built from it, and
 * writes and picks apart the scenario text the tests compare. Define makes the definition and
 * stores its address in a file-wide pointer, from which an AnimatedVessel builds its animations
 * and aerodynamic elements in its class set-up. BuildPlain does without that class and builds
 * straight into the VesselAnimations it is given. Define therefore has to come before either kind
 * of vessel is made, and the definition must live as long as the pointer is set.
 */
#include "RuntimeFixture.h"

#include "AeroElements.h"

#include <sstream>

namespace {

// Not owned. The create function receives just a handle and a flight model, so the class finds its
// definition here. While this is null, an AnimatedVessel builds nothing and leaves its scenario
// lines to the simulator.
const VesselDef* g_classDefinition = nullptr;

VESSEL* CreateAnimatedVessel(ObjectHandle vessel, int flightModel) {
    return new AnimatedVessel(vessel, flightModel);
}

// The cast back to the created type makes delete run AnimatedVessel's destructor, so the vessel
// must come from CreateAnimatedVessel.
void DestroyAnimatedVessel(VESSEL* vessel) {
    delete static_cast<AnimatedVessel*>(vessel);
}

// The end is also stripped of a carriage return, so a line from text with CR LF endings still
// equals "END" or a block's heading.
std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

// Works in two passes: the first counts the recipe's parts into a shape, from which the tables are
// allocated, and the second fills them. A part added to the recipe needs both, or the second pass
// writes past its table.
tarnhull::VesselDefinition MakeDefinition(const DefinitionRecipe& recipe) {
    tarnhull::DefinitionShape shape;
    for (const AnimRecipe& anim : recipe.anims) {
        shape.anims.push_back({static_cast<std::int32_t>(anim.groupLists.size()),
                               static_cast<std::int32_t>(anim.components.size())});
        for (const auto& list : anim.groupLists) {
            // The sizes of all animations' lists go into one flat row. Lists of 2 and 3 groups in
            // the first animation and 1 in the second give 2, 3, 1; the list counts in shape.anims
            // tell where each animation's share ends.
            shape.groupListSizes.push_back(static_cast<std::uint32_t>(list.size()));
        }
    }
    shape.nTouchdownSet = static_cast<std::int32_t>(recipe.touchdownSets.size());
    shape.nAero = static_cast<std::int32_t>(recipe.aero.size());
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    def.header.gearAnim = recipe.gearAnim;
    for (std::size_t i = 0; i < recipe.anims.size(); ++i) {
        const AnimRecipe& from = recipe.anims[i];
        AnimDef& anim = def.tables.anims[i];
        anim.animId = 0xDEADBEEFu;  // any value on file; set-up replaces it
        anim.keyMode = 1;
        anim.state = from.state;
        anim.speed = from.speed;
        anim.position = from.position;
        anim.initialState = from.initialState;
        for (std::size_t k = 0; k < from.groupLists.size(); ++k) {
            for (std::size_t g = 0; g < from.groupLists[k].size(); ++g) {
                // Slot 0 keeps what the allocation put there; the groups start at slot 1, so a
                // list {4, 7} fills slots 1 and 2.
                anim.groupLists[k][1 + g] = from.groupLists[k][g];
            }
        }
        for (std::size_t c = 0; c < from.components.size(); ++c) {
            const ComponentRecipe& cs = from.components[c];
            AnimComponentDef& component = anim.components[c];
            component.mesh = cs.mesh;
            component.kind = cs.kind;
            component.groupList = cs.groupList;
            component.ref = cs.ref;
            component.vec = cs.vec;
            component.angle = cs.angle;
            component.state0 = cs.state0;
            component.state1 = cs.state1;
        }
    }
    for (std::size_t i = 0; i < recipe.touchdownSets.size(); ++i) {
        def.tables.touchdownSets[i] = recipe.touchdownSets[i];
    }
    for (std::size_t i = 0; i < recipe.aero.size(); ++i) {
        def.tables.aero[i] = recipe.aero[i];
    }
    return definition;
}

// `count` must not be negative, as the cast would turn it into a huge size.
DefinitionRecipe RestingAnims(int count) {
    DefinitionRecipe recipe;
    AnimRecipe resting;
    resting.state = -2;
    recipe.anims.assign(static_cast<std::size_t>(count), resting);
    return recipe;
}

std::vector<TouchdownSet> TwoTouchdownSets() {
    return {TouchdownSet{{10.0, 0.0, 1.0}, {-1.0, 0.0, -1.0}, {1.0, 0.0, -1.0}},
            TouchdownSet{{11.0, 0.0, 2.0}, {-2.0, 0.0, -2.0}, {2.0, 0.0, -2.0}}};
}

AnimatedVessel::AnimatedVessel(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

// Passing null leaves the class registered but with nothing to build from.
void AnimatedVessel::Register(const VesselDef* def) {
    g_classDefinition = def;
    headless::RegisterVesselClass(kClassName, CreateAnimatedVessel, DestroyAnimatedVessel);
}

// The cast is unchecked, so a vessel of another class must not be passed.
AnimatedVessel* AnimatedVessel::Of(ObjectHandle vessel) {
    return static_cast<AnimatedVessel*>(oapiGetVesselInterface(vessel));
}

void AnimatedVessel::clbkSetClassCaps(FileHandle /*cfg*/) {
    if (g_classDefinition != nullptr) {
        // The animations come first because the aerodynamic elements are created with them as an
        // argument.
        anims.Build(*this, *g_classDefinition);
        tarnhull::CreateAeroElements(*this, *g_classDefinition, anims);
    }
}

void AnimatedVessel::clbkSaveState(FileHandle scn) {
    SaveDefaultState(scn);
    anims.Save(scn);
}

void AnimatedVessel::clbkLoadStateEx(FileHandle scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        // The null test has to stand before the dereference. A line that LoadLine does not accept
        // goes on to the simulator's own parser.
        if (g_classDefinition == nullptr || !anims.LoadLine(*this, *g_classDefinition, line)) {
            ParseScenarioLineEx(line, status);
        }
    }
}

// Reads the first block with the vessel's heading and stops at its END, so other vessels' lines
// stay out. A vessel that is not in the scenario gives an empty list.
std::vector<ScenarioItem> VesselLines(const std::string& scenario, const std::string& vessel) {
    std::vector<ScenarioItem> items;
    std::istringstream in(scenario);
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        const std::string text = Trimmed(line);
        if (!inBlock) {
            // The whole heading is compared, so vessel "V" does not match the block of "V2".
            inBlock = text == vessel + ":" + AnimatedVessel::kClassName;
            continue;
        }
        if (text == "END") {
            break;
        }
        const std::size_t blank = text.find(' ');
        // "KEY 1 0.5" splits at its first blank into "KEY" and "1 0.5". Without a blank, npos
        // makes the whole line the key and the value stays empty.
        ScenarioItem item{text.substr(0, blank), ""};
        if (blank != std::string::npos) {
            item.value = text.substr(blank + 1);
        }
        items.push_back(item);
    }
    return items;
}

std::vector<ScenarioItem> AnimLines(const std::string& scenario, const std::string& vessel) {
    std::vector<ScenarioItem> lines;
    for (const ScenarioItem& item : VesselLines(scenario, vessel)) {
        if (item.key.compare(0, 5, "ANIM_") == 0) {
            lines.push_back(item);
        }
    }
    return lines;
}

// Writes the same heading form that VesselLines looks for.
std::string ScenarioWith(const std::string& vessel, const std::vector<std::string>& lines) {
    std::string text = "BEGIN_SHIPS\n" + vessel + ":" + AnimatedVessel::kClassName + "\n";
    for (const std::string& line : lines) {
        text += "  " + line + "\n";
    }
    return text + "END\nEND_SHIPS\n";
}

// The host is torn down while the definition is still registered. Clearing the pointer afterwards
// keeps the next test from finding the address of a destroyed fixture's member.
void RuntimeFixture::TearDown() {
    HostFixture::TearDown();
    AnimatedVessel::Register(nullptr);
}

void RuntimeFixture::Define(const DefinitionRecipe& recipe) {
    definition = MakeDefinition(recipe);
    AnimatedVessel::Register(&Def());
}

ObjectHandle RuntimeFixture::BuildPlain(const std::string& name, tarnhull::VesselAnimations& into,
                                        bool record) {
    const ObjectHandle vessel = MakeVessel(name);
    plain = Vessel(vessel);
    // Set after the vessel is made and before the build, so the record holds the build's calls but
    // not those of the creation. False switches recording off.
    headless::RecordCalls(record);
    into.Build(*plain, Def());
    return vessel;
}

AnimatedVessel* RuntimeFixture::MakeAnimated(const std::string& name) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = AnimatedVessel::kClassName;
    return AnimatedVessel::Of(headless::CreateVessel(vesselSpec));
}

std::vector<std::string> RuntimeFixture::CallArgs(const char* function, ObjectHandle object) {
    std::vector<std::string> args;
    for (const headless::HostCall& call : headless::Calls()) {
        // A null `object` matches calls on every object.
        if (call.function == function && (object == nullptr || call.object == object)) {
            args.push_back(call.args);
        }
    }
    return args;
}
