// The fixture of the runtime suites: a definition described in a few lines
// and built in memory, vessels whose animations and aerodynamic elements are
// built from it in the headless host, and their saved "ANIM_" lines.
#pragma once

#include "HostFixture.h"
#include "VesselSetupView.h"
#include "VesselAnimations.h"
#include "VesselDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

/// One animation component as a test gives it.
struct ComponentRecipe {
    std::int32_t kind = tarnhull::kComponentRotate;
    std::uint32_t mesh = 0;
    std::int32_t groupList = 0;
    VECTOR3 ref{0.0, 0.0, 0.0};
    VECTOR3 vec{0.0, 0.0, 0.0};
    float angle = 0.0f;
    double state0 = 0.0;
    double state1 = 1.0;
};

/// One animation as a test gives it.
struct AnimRecipe {
    std::int32_t state = 0;
    double speed = 0.0;
    double position = 0.0;
    double initialState = 0.0;
    std::vector<std::vector<std::uint32_t>> groupLists;
    std::vector<ComponentRecipe> components;
};

/// The parts of a definition the runtime reads.
struct DefinitionRecipe {
    std::vector<AnimRecipe> anims;
    std::int32_t gearAnim = -1;
    std::vector<TouchdownSet> touchdownSets;
    std::vector<AeroDef> aero;
};

/// A definition holding `recipe` (every other field zero).
tarnhull::VesselDefinition MakeDefinition(const DefinitionRecipe& recipe);

/// `count` animations resting at 0 (state -2, position 0), without components.
DefinitionRecipe RestingAnims(int count);

/// Touchdown sets 0 and 1, told apart by their first point's x (10 and 11).
std::vector<TouchdownSet> TwoTouchdownSets();

/// A vessel class for the scenario tests: its class set-up builds the
/// animations and aerodynamic elements from the definition in use, its save
/// writes the simulator's lines and then the animations', and its load
/// offers each line to the animations before the simulator.
class AnimatedVessel final : public VESSEL2 {
public:
    static constexpr const char* kClassName = "AnimatedVessel";

    AnimatedVessel(ObjectHandle hVessel, int flightModel);

    /// Serves kClassName by this class, built from `def` (kept by address).
    static void Register(const VesselDef* def);
    /// The AnimatedVessel behind a vessel of class kClassName.
    static AnimatedVessel* Of(ObjectHandle vessel);

    void clbkSetClassCaps(FileHandle cfg) override;
    void clbkSaveState(FileHandle scn) override;
    void clbkLoadStateEx(FileHandle scn, void* status) override;

    tarnhull::VesselAnimations anims;
};

/// One "KEY value" line of a vessel's block in a saved scenario.
struct ScenarioItem {
    std::string key;
    std::string value;
};

/// Every line of `vessel`'s block in `scenario`, in order.
std::vector<ScenarioItem> VesselLines(const std::string& scenario, const std::string& vessel);
/// The lines of `vessel`'s block whose key starts with "ANIM_".
std::vector<ScenarioItem> AnimLines(const std::string& scenario, const std::string& vessel);

/// A scenario text with one vessel of class AnimatedVessel and its lines.
std::string ScenarioWith(const std::string& vessel, const std::vector<std::string>& lines);

class RuntimeFixture : public HostFixture {
protected:
    void TearDown() override;

    /// Makes the fixture's definition from `recipe`.
    void Define(const DefinitionRecipe& recipe);
    const VesselDef& Def() const { return definition.Def(); }

    /// A plain vessel whose animations `into` builds from the definition;
    /// with `record`, the host records calls from the build on.
    ObjectHandle BuildPlain(const std::string& name, tarnhull::VesselAnimations& into, bool record = false);
    /// A vessel of class AnimatedVessel built from the definition.
    AnimatedVessel* MakeAnimated(const std::string& name);

    /// Recorded calls of `function` on `object`, their argument texts in order.
    static std::vector<std::string> CallArgs(const char* function, ObjectHandle object);

    /// The interface of the vessel BuildPlain built last.
    VESSEL* plain = nullptr;
    tarnhull::VesselDefinition definition;
    /// The animations of plain vessels; they live until the vessels are gone.
    tarnhull::VesselAnimations anims;
    tarnhull::VesselAnimations otherAnims;
};
