/*
 * Turns the name of a vessel value into a number read from a live vessel. One table pairs names
 * with ids, and the name check, the lookup and the list for messages all walk it, so they agree on
 * what is known. ReadValue then switches on the id and asks the host or the payload library afresh
 * at every call; nothing is kept between calls.
 */
#include "VesselValues.h"

#include "Holdrix.h"

#include <cmath>

namespace runner {
namespace {

struct NamedValue {
    const char* name;
    ValueId id;
};

// The row order is the order ValueNameList shows. A new id needs a row here and a case in
// ReadValue, which otherwise returns true with `value` untouched.
constexpr NamedValue kValues[] = {
    {"mass", ValueId::Mass},       {"emptymass", ValueId::EmptyMass}, {"propellant", ValueId::Propellant},
    {"pos.x", ValueId::PosX},      {"pos.y", ValueId::PosY},          {"pos.z", ValueId::PosZ},
    {"vel.x", ValueId::VelX},      {"vel.y", ValueId::VelY},          {"vel.z", ValueId::VelZ},
    {"speed", ValueId::Speed},     {"radius", ValueId::Radius},       {"altitude", ValueId::Altitude},
    {"payloads", ValueId::Payloads},
};

double Length(const VECTOR3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Without a reference body both distances read 0. With the vessel 6,471,000 m from the centre of a
// body of size 6,371,000 m, the radius is 6,471,000 and the altitude 100,000; below the mean
// radius the altitude is negative.
double DistanceToBody(VESSEL& v, bool aboveSurface) {
    ObjectHandle body = v.GetSurfaceRef();
    if (body == nullptr) {
        return 0.0;
    }
    VECTOR3 pos{};
    VECTOR3 centre{};
    v.GetGlobalPos(pos);
    oapiGetGlobalPos(body, &centre);
    const double r = Length(VECTOR3{pos.x - centre.x, pos.y - centre.y, pos.z - centre.z});
    return aboveSurface ? r - oapiGetSize(body) : r;
}

}  // namespace

bool IsValueName(const std::string& name) {
    for (const NamedValue& v : kValues) {
        if (name == v.name) {
            return true;
        }
    }
    return false;
}

ValueId ValueIdOf(const std::string& name) {
    for (const NamedValue& v : kValues) {
        if (name == v.name) {
            return v.id;
        }
    }
    // An unknown name yields the same id as "mass", so the caller has to ask IsValueName first.
    return ValueId::Mass;
}

std::string ValueNameList() {
    std::string list;
    for (const NamedValue& v : kValues) {
        list += list.empty() ? "" : ", ";
        list += v.name;
    }
    return list;
}

// On false `value` keeps what the caller had in it.
bool ReadValue(ObjectHandle vessel, ValueId id, double& value) {
    VESSEL* v = oapiGetVesselInterface(vessel);
    if (v == nullptr) {
        return false;
    }
    VECTOR3 pos{};
    VECTOR3 vel{};
    switch (id) {
    case ValueId::Mass: value = v->GetMass(); break;
    case ValueId::EmptyMass: value = v->GetEmptyMass(); break;
    case ValueId::Propellant: value = v->GetMass() - v->GetEmptyMass(); break;
    case ValueId::PosX: v->GetGlobalPos(pos); value = pos.x; break;
    case ValueId::PosY: v->GetGlobalPos(pos); value = pos.y; break;
    case ValueId::PosZ: v->GetGlobalPos(pos); value = pos.z; break;
    case ValueId::VelX: v->GetGlobalVel(vel); value = vel.x; break;
    case ValueId::VelY: v->GetGlobalVel(vel); value = vel.y; break;
    case ValueId::VelZ: v->GetGlobalVel(vel); value = vel.z; break;
    case ValueId::Speed: v->GetGlobalVel(vel); value = Length(vel); break;
    case ValueId::Radius: value = DistanceToBody(*v, false); break;
    case ValueId::Altitude: value = DistanceToBody(*v, true); break;
    case ValueId::Payloads:
        value = Holdrix::HasVesselHoldrix(v) ? Holdrix::GetPayloadsNumber(v) : 0.0;
        break;
    }
    return true;
}

}  // namespace runner
