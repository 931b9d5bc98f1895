// The fields of each record as they lie on file, in file order, with their
// names. One list per record kind serves the decoder, the encoder and the
// comparison, so the three cannot disagree; the definition tool can map its
// text to fields by the same names.
//
// Each Visit*Fields(v, r...) calls v(name, r.field...) for every field on
// file, with one or more records of the same kind side by side. The visitor
// takes std::uint8_t, char, std::uint16_t, std::int32_t, std::uint32_t,
// float, double, VECTOR3 and arrays of them. Memory-only words are not
// visited. BeaconDef goes through BeaconImage, which adds the bytes of the
// host's record that live in BeaconFileWords; the records packed on 4
// (AnimComponentDef, CrewDef) through aligned images (ImageOf, FromImage).
//
// Units are the records' own (metres, kilograms, newtons, radians); the
// fields that hold angles are listed by kAngleFields below.
#pragma once

#include "DefinitionCheck.h"
#include "TarnhullDefinition.h"
#include "VesselDefinition.h"

#include <cstdint>
#include <string_view>

namespace tarnhull {

template <class V, class... R>
void VisitHeaderFields(V&& v, R&... h) {
    v("magic", h.magic...);
    v("name1", h.name1...);
    v("name2", h.name2...);
    v("pad514", h.pad514...);
    v("size", h.size...);
    v("emptyMass", h.emptyMass...);
    v("pmi", h.pmi...);
    v("crossSections", h.crossSections...);
    v("rotDrag", h.rotDrag...);
    v("gearAnim", h.gearAnim...);
    v("pad612", h.pad612...);
    v("cameraOffset", h.cameraOffset...);
    v("muLng", h.muLng...);
    v("muLat", h.muLat...);
    v("cwZPos", h.cwZPos...);
    v("cwZNeg", h.cwZNeg...);
    v("cwX", h.cwX...);
    v("cwY", h.cwY...);
    v("pitchMomentScale", h.pitchMomentScale...);
    v("bankMomentScale", h.bankMomentScale...);
    v("transponder", h.transponder...);
    v("navRadios", h.navRadios...);
    v("reserved1", h.reserved1...);
    v("pad716", h.pad716...);
    v("reserved2", h.reserved2...);
    v("albedo", h.albedo...);
    v("reserved3", h.reserved3...);
    v("pad732", h.pad732...);
    v("gravityGradientDamping", h.gravityGradientDamping...);
    v("wingAspect", h.wingAspect...);
    v("wingEffectiveness", h.wingEffectiveness...);
    v("maxWheelbrakeForce", h.maxWheelbrakeForce...);
    v("visLimit", h.visLimit...);
    v("spotVisLimit", h.spotVisLimit...);
    v("vcEnabled", h.vcEnabled...);
    v("nPropellant", h.nPropellant...);
    v("nThruster", h.nThruster...);
    v("nThrusterGroup", h.nThrusterGroup...);
    v("nExhaust", h.nExhaust...);
    v("nMesh", h.nMesh...);
    v("nAnim", h.nAnim...);
    v("nVc", h.nVc...);
    v("nTouchdownSet", h.nTouchdownSet...);
    v("nBeacon", h.nBeacon...);
    v("nDock", h.nDock...);
    v("nCrew", h.nCrew...);
    v("nAero", h.nAero...);
    v("pad836", h.pad836...);
}

template <class V, class... R>
void VisitThrusterFields(V&& v, R&... t) {
    v("pos", t.pos...);
    v("dir", t.dir...);
    v("maxThrust", t.maxThrust...);
    v("isp", t.isp...);
    v("ispRef", t.ispRef...);
    v("pRef", t.pRef...);
    v("propellant", t.propellant...);
    v("groups", t.groups...);
    v("pad116", t.pad116...);
}

template <class V, class... R>
void VisitExhaustFields(V&& v, R&... e) {
    v("thruster", e.thruster...);
    v("unnamed4", e.unnamed4...);
    v("kind", e.kind...);
    v("pad12", e.pad12...);
    v("lscale", e.lscale...);
    v("wscale", e.wscale...);
    v("pos", e.pos...);
    v("dir", e.dir...);
}

template <class V, class... R>
void VisitMeshFields(V&& v, R&... m) {
    v("file", m.file...);
    v("kind", m.kind...);
    v("unnamed260", m.unnamed260...);
    v("visibility", m.visibility...);
    v("pad266", m.pad266...);
}

template <class V, class... R>
void VisitAnimFields(V&& v, R&... a) {
    v("animId", a.animId...);
    v("keyMode", a.keyMode...);
    v("key", a.key...);
    v("state", a.state...);
    v("speed", a.speed...);
    v("position", a.position...);
    v("initialState", a.initialState...);
    v("nGroupLists", a.nGroupLists...);
    v("nComponents", a.nComponents...);
}

/// The fields of an AnimComponentDef, aligned. The record is packed on 4,
/// so its doubles cannot be bound to references: its fields are visited in
/// this image, copied value by value.
struct ComponentImage {
    std::uint32_t mesh;
    std::int32_t kind;
    std::int32_t groupList;
    VECTOR3 ref;
    VECTOR3 vec;
    float angle;
    double state0;
    double state1;
};

inline ComponentImage ImageOf(const AnimComponentDef& c) {
    return ComponentImage{c.mesh,  c.kind,  c.groupList, VECTOR3{c.ref.x, c.ref.y, c.ref.z},
                          VECTOR3{c.vec.x, c.vec.y, c.vec.z}, c.angle, c.state0, c.state1};
}

/// Sets the file fields of `c` from `m`; its memory-only words stay.
inline void FromImage(const ComponentImage& m, AnimComponentDef& c) {
    c.mesh = m.mesh;
    c.kind = m.kind;
    c.groupList = m.groupList;
    c.ref.x = m.ref.x;
    c.ref.y = m.ref.y;
    c.ref.z = m.ref.z;
    c.vec.x = m.vec.x;
    c.vec.y = m.vec.y;
    c.vec.z = m.vec.z;
    c.angle = m.angle;
    c.state0 = m.state0;
    c.state1 = m.state1;
}

template <class V, class... R>
void VisitComponentFields(V&& v, R&... c) {
    v("mesh", c.mesh...);
    v("kind", c.kind...);
    v("groupList", c.groupList...);
    v("ref", c.ref...);
    v("vec", c.vec...);
    v("angle", c.angle...);
    v("state0", c.state0...);
    v("state1", c.state1...);
}

template <class V, class... R>
void VisitVcFields(V&& v, R&... c) {
    v("cameraOffset", c.cameraOffset...);
    v("cameraDir", c.cameraDir...);
    v("shiftFwd", c.shiftFwd...);
    v("shiftLeft", c.shiftLeft...);
    v("shiftRight", c.shiftRight...);
    v("neighbours", c.neighbours...);
    v("hudMesh", c.hudMesh...);
    v("hudGroup", c.hudGroup...);
    v("hudCentre", c.hudCentre...);
    v("hudSize", c.hudSize...);
    v("nMfd", c.nMfd...);
}

template <class V, class... R>
void VisitVcMfdFields(V&& v, R&... m) {
    v("mesh", m.mesh...);
    v("group", m.group...);
    v("mfd", m.mfd...);
}

template <class V, class... R>
void VisitTouchdownSetFields(V&& v, R&... s) {
    v("p1", s.p1...);
    v("p2", s.p2...);
    v("p3", s.p3...);
}

/// A beacon record with the file bytes its in-memory record cannot hold.
template <class Def, class Words>
struct BeaconImage {
    Def& def;
    Words& words;
};

template <class V, class... R>
void VisitBeaconFields(V&& v, R&... b) {
    v("shape", b.def.spec.shape...);
    v("posWord", b.words.posWord...);
    v("colWord", b.words.colWord...);
    v("pad12", b.words.pad12...);
    v("size", b.def.spec.size...);
    v("falloff", b.def.spec.falloff...);
    v("period", b.def.spec.period...);
    v("duration", b.def.spec.duration...);
    v("tofs", b.def.spec.tofs...);
    v("active", b.words.active...);
    v("pad57", b.words.pad57...);
    v("pos", b.def.pos...);
    v("col", b.def.col...);
}

template <class V, class... R>
void VisitDockFields(V&& v, R&... d) {
    v("pos", d.pos...);
    v("dir", d.dir...);
    v("rot", d.rot...);
}

/// The fields of a CrewDef, aligned (the record is packed on 4).
struct CrewImage {
    VECTOR3 evaPos;
    VECTOR3 evaRot;
    VECTOR3 airlockHalf;
    std::int32_t crewLimit;
};

inline CrewImage ImageOf(const CrewDef& c) {
    return CrewImage{VECTOR3{c.evaPos.x, c.evaPos.y, c.evaPos.z}, VECTOR3{c.evaRot.x, c.evaRot.y, c.evaRot.z},
                     VECTOR3{c.airlockHalf.x, c.airlockHalf.y, c.airlockHalf.z}, c.crewLimit};
}

inline void FromImage(const CrewImage& m, CrewDef& c) {
    c.evaPos.x = m.evaPos.x;
    c.evaPos.y = m.evaPos.y;
    c.evaPos.z = m.evaPos.z;
    c.evaRot.x = m.evaRot.x;
    c.evaRot.y = m.evaRot.y;
    c.evaRot.z = m.evaRot.z;
    c.airlockHalf.x = m.airlockHalf.x;
    c.airlockHalf.y = m.airlockHalf.y;
    c.airlockHalf.z = m.airlockHalf.z;
    c.crewLimit = m.crewLimit;
}

template <class V, class... R>
void VisitCrewFields(V&& v, R&... c) {
    v("evaPos", c.evaPos...);
    v("evaRot", c.evaRot...);
    v("airlockHalf", c.airlockHalf...);
    v("crewLimit", c.crewLimit...);
}

/// A field that holds an angle in radians (each element, for a VECTOR3).
struct AngleField {
    RecordKind record;
    NestedKind nested;
    const char* name;
};

/// Every angle of the block: a component's rotation angle and the three
/// orientation angles of a crew member leaving the vessel.
constexpr AngleField kAngleFields[] = {
    {RecordKind::Anim, NestedKind::Component, "angle"},
    {RecordKind::Crew, NestedKind::None, "evaRot"},
};

/// True when field `name` of a record of `record` kind (nested in it as
/// `nested`) holds an angle.
constexpr bool IsAngleField(RecordKind record, NestedKind nested, std::string_view name) {
    for (const AngleField& f : kAngleFields) {
        if (f.record == record && f.nested == nested && name == f.name) {
            return true;
        }
    }
    return false;
}

template <class V, class... R>
void VisitAeroFields(V&& v, R&... a) {
    v("kind", a.kind...);
    v("anim", a.anim...);
    v("type", a.type...);
    v("axis", a.axis...);
    v("coef", a.coef...);
    v("area", a.area...);
    v("aspectRatio", a.aspectRatio...);
    v("ref", a.ref...);
}

}  // namespace tarnhull
