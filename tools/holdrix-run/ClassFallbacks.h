// Vessels the host could not give the class their scenario names (no class
// configuration, or a module that does not load): each is told on the
// timeline and on stderr, and counted for --strict and for the script's
// no_fallback expectation. A test.ves in the run folder, which takes over
// every module's definition, is told the same way.
#pragma once

#include "HeadlessEvents.h"

#include <string>
#include <utility>
#include <vector>

namespace runner {

/// What the timeline and stderr say of a fallback; every such entry holds
/// kFallbackMark.
std::string FallbackText(const char* className, const char* reason);
constexpr const char* kFallbackMark = "falls back to the plain vessel";

/// What the run folder's test.ves is told as; empty when there is none.
std::string DefinitionOverrideText();

/// Listens while the scenario loads, before the run's own listener is
/// installed: gathers each fallback as (vessel, text).
class LoadFallbacks final : public headless::EventListener {
public:
    void ClassFellBack(ObjectHandle vessel, const char* className, const char* reason) override;
    std::vector<std::pair<std::string, std::string>> told;
};

}  // namespace runner
