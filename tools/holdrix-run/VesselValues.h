// The values of a vessel a script can check and a CSV can hold, by name:
//   mass, emptymass, propellant (kg); pos.x/y/z (m) and vel.x/y/z (m/s) in
//   the global frame; speed (m/s, global); radius (m from the centre of the
//   vessel's reference body) and altitude (m above its mean radius);
//   payloads (how many payloads the vessel carries).
#pragma once

#include "HostApi.h"

#include <string>

namespace runner {

enum class ValueId {
    Mass, EmptyMass, Propellant, PosX, PosY, PosZ, VelX, VelY, VelZ, Speed, Radius, Altitude, Payloads
};

bool IsValueName(const std::string& name);
/// The id of a known name; only for names IsValueName accepts.
ValueId ValueIdOf(const std::string& name);
/// The known names, comma-separated, for messages.
std::string ValueNameList();

/// The value of a live vessel; false for a vessel that is gone.
bool ReadValue(ObjectHandle vessel, ValueId id, double& value);

}  // namespace runner
