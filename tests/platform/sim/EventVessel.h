// A VESSEL2 class for the headless host's own tests: it writes every
// callback it receives into one log shared by all its vessels.
#pragma once

#include "HeadlessHost.h"

#include <functional>
#include <string>
#include <vector>

class EventVessel final : public VESSEL2 {
public:
    static constexpr const char* kClassName = "EventVessel";

    EventVessel(ObjectHandle hVessel, int flightModel);

    /// Serves kClassName by this class.
    static void Register();
    /// Callbacks of every EventVessel in call order: "caps <name>",
    /// "post-creation <name>", "pre <name>", "post <name>",
    /// "focus <name> <1|0> <new> <old>", "load <name> <line>".
    static std::vector<std::string>& Log();
    /// Creates an EventVessel named `name`.
    static EventVessel* Make(const std::string& name, VECTOR3 globalPos = VECTOR3{0.0, 0.0, 0.0});

    void clbkSetClassCaps(FileHandle cfg) override;
    void clbkPostCreation() override;
    void clbkFocusChanged(bool getFocus, ObjectHandle newVessel, ObjectHandle oldVessel) override;
    void clbkPreStep(double simulationTime, double stepLength, double mjd) override;
    void clbkPostStep(double simulationTime, double stepLength, double mjd) override;
    void clbkLoadStateEx(FileHandle scn, void* status) override;

    /// Runs in this vessel's next pre-steps, after the log entry.
    std::function<void(EventVessel&)> onPreStep;
};
