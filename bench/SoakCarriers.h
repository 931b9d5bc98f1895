// The carriers of the long run: a plain vessel that the program registers
// with the payload library itself, and a crewed vessel of the vessel module
// (a copy of the built module with a definition appended), which registers
// and steps itself and carries its default crew member from the start.
#pragma once

#include "HostApi.h"

#include <memory>
#include <string>

namespace soak {

/// A carrier in a fresh universe, in a circular orbit about the default Earth.
class SoakCarrier {
public:
    virtual ~SoakCarrier() = default;

    /// What the run prints for this carrier.
    virtual const char* Label() const = 0;
    /// The carrier's vessel interface, as it is registered with the library.
    virtual VESSEL* Vessel() const = 0;
    /// The carrier's empty mass without payloads, as it was built.
    virtual double OwnEmptyMass() const = 0;
    /// One simulator step, with the library's passes where the host does
    /// not run them through the carrier's own callbacks.
    virtual void Step(double simulationTime, double stepLength) = 0;
};

/// Where the carriers and their payloads start.
constexpr VECTOR3 kOrbitPos{7.0e6, 0.0, 0.0};
/// Circular speed at kOrbitPos about the default Earth.
VECTOR3 OrbitVel();

/// A plain vessel of `emptyMass` kg registered with the library.
std::unique_ptr<SoakCarrier> MakePlainCarrier(double emptyMass);

/// A vessel of the vessel module with a definition of `definitionMass` kg
/// and four seats, with the crew add-on present, so that it starts with its
/// default member aboard. Throws std::runtime_error when the module cannot
/// be found or built no vessel.
std::unique_ptr<SoakCarrier> MakeCrewedModuleCarrier(double definitionMass);

/// Weight of the module's default crew member, in kg.
constexpr double kDefaultMemberMass = 74.0;

}  // namespace soak
