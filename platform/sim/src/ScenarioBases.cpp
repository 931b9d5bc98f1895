/*
 * Turns a BASE value into the latitude and longitude of a landed ship. The value is split into a
 * base name and an optional pad number, the base is looked up on the status record's body, and the
 * pad's offset in metres becomes an angle. Each check refuses the load at the BASE line and
 * returns before `status` is written.
 */
#include "ScenarioBases.h"

#include "BodyCatalogue.h"
#include "Universe.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace sim {
namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool PlaceAtBase(ScenarioReader& reader, VESSELSTATUS2& status) {
    ScenarioLoad& load = *reader.load;
    const std::size_t line = reader.ship.baseLineNumber;
    const std::string& value = reader.ship.base;
    const HostObject* body = Object(status.rbody);
    if (body == nullptr) {
        return RefuseAt(load, line, "BASE without a reference body");
    }
    // Without a colon `rfind` gives `npos`, so `substr` takes the whole value as the name and
    // `pad` stays 0.
    const std::size_t colon = value.rfind(':');
    const std::string name = Trimmed(value.substr(0, colon));
    unsigned long pad = 0;
    if (colon != std::string::npos) {
        const std::string number = Trimmed(value.substr(colon + 1));
        char* end = nullptr;
        pad = std::strtoul(number.c_str(), &end, 10);
        // `strtoul` alone would take "-1" and wrap it to a huge number, hence the digit test;
        // `*end` catches a tail, as in "5x".
        if (number.empty() || std::isdigit(static_cast<unsigned char>(number[0])) == 0 || *end != '\0') {
            return RefuseAt(load, line, "BASE is not \"base:pad\"");
        }
    }
    const CatalogueBase* base = FindCatalogueBase(body->name, name);
    if (base == nullptr) {
        return RefuseAt(load, line, "no base \"" + name + "\" on " + body->name);
    }
    // Pads count from 1, so a written 0 is refused here and 0 below can only mean that no pad was
    // given.
    if (colon != std::string::npos && (pad == 0 || pad > base->pads.size())) {
        return RefuseAt(load, line,
                        "no pad " + std::to_string(pad) + " at " + base->name + " (" +
                            std::to_string(base->pads.size()) + " pads)");
    }
    double east = 0.0;
    double north = 0.0;
    if (pad > 0) {
        east = base->pads[pad - 1].x;
        north = base->pads[pad - 1].z;
    }
    const double radius = body->radius > 0.0 ? body->radius : 1.0;
    status.surf_lat = base->latitude + north / radius;
    // Circles of latitude shrink with the cosine: at 60 degrees a metre east spans twice the
    // longitude it does at the equator.
    status.surf_lng = base->longitude + east / (radius * std::cos(base->latitude));
    return true;
}

}  // namespace sim
