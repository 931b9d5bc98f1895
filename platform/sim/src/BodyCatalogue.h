// What the host knows of the simulator's standard solar system: its 33
// bodies (mass, mean radius, sidereal rotation period, obliquity) and the
// surface bases of Earth, the Moon and Mars with their landing pads, from
// the tables built in at compile time (platform/sim/data/).
#pragma once

#include <string>
#include <vector>

namespace sim {

struct CatalogueBody {
    std::string name;
    std::string parent;           ///< the body it orbits; empty for the Sun
    double mass = 0.0;            ///< kg
    double radius = 0.0;          ///< mean radius, m
    double rotationPeriod = 0.0;  ///< sidereal, s; negative: retrograde; 0: none given
    double obliquity = 0.0;       ///< rad
};

/// A landing pad in its base's frame: x towards east, z towards north, m.
struct CataloguePad {
    double x = 0.0;
    double z = 0.0;
};

struct CatalogueBase {
    std::string body;
    std::string name;
    double longitude = 0.0;  ///< of the base's origin, rad
    double latitude = 0.0;   ///< rad
    std::vector<CataloguePad> pads;  ///< pad n of a BASE line is pads[n - 1]
};

/// Every body, in table order.
const std::vector<CatalogueBody>& CatalogueBodies();
/// Every base, in table order.
const std::vector<CatalogueBase>& CatalogueBases();

/// The body of that name (exact), or null.
const CatalogueBody* FindCatalogueBody(const std::string& name);
/// The base of that name (case ignored) on `body`, or null.
const CatalogueBase* FindCatalogueBase(const std::string& body, const std::string& name);

}  // namespace sim
