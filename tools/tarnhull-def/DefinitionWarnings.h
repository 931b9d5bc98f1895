// What makes a class that the module loads fly wrong: the warnings of a
// definition text. Each is told at the place of the field it is about, like
// a problem, but the class is still accepted unless --strict is given.
// - header: size, emptyMass or an element of pmi left out, 0 or below (no
//   size, no mass, or no turning under thrust);
// - an animation without components (it moves nothing), a group list that
//   components move but that holds no mesh group;
// - a thruster whose maxThrust or isp is 0 or below;
// - a thruster group without thrusters where that cannot be meant: a user
//   group (15 and up), or one of a pair of attitude groups (pitchup and
//   pitchdown, ..., forward and back) whose other half has thrusters. main,
//   retro and hover may well be empty;
// - an angle beyond a full turn (2π), most likely degrees written where the
//   records take radians.
#pragma once

#include "TextFieldReader.h"

#include <string>
#include <vector>

namespace tarnhull::deftext {

/// One warning: where it is (a field, else its record) and what it says.
struct FieldWarning {
    FieldKey where;
    std::string message;
};

/// The warnings of `def`, whose fields were read into `places`; in record
/// order.
std::vector<FieldWarning> FindWarnings(const VesselDef& def, const PlaceBook& places);

}  // namespace tarnhull::deftext
