/*
 * Turns the two built-in CSV tables into lists of bodies and bases, parsed at the first request
 * and kept for the rest of the run. Both go through the same row splitter, which gives uniform
 * rows of text; the list builders then convert the cells by position. The look-ups scan those
 * lists and return pointers into them, which stay valid because the lists never change.
 */
#include "BodyCatalogue.h"

#include "CatalogueText.h"
#include "TextCompare.h"

#include <cstdlib>
#include <sstream>

namespace sim {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

/// The data rows of a table: comment lines and the header left out.
std::vector<std::vector<std::string>> Rows(const char* text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // getline cuts at the newline only; a carriage return left behind would cling to the last
        // cell and make a blank line look like data.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            fields.push_back(cell);
        }
        // Short rows are padded with empty cells, so the callers may index 0 to 5 unchecked; an
        // empty cell reads as the number 0.
        fields.resize(6);
        rows.push_back(fields);
    }
    return rows;
}

double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::vector<CataloguePad> Pads(const std::string& text) {
    std::vector<CataloguePad> pads;
    std::istringstream in(text);
    std::string pad;
    while (in >> pad) {
        // "120:-50" gives x = 120, z = -50. A word without a colon is skipped and takes up no pad
        // number.
        const std::size_t colon = pad.find(':');
        if (colon != std::string::npos) {
            pads.push_back(CataloguePad{Number(pad.substr(0, colon)), Number(pad.substr(colon + 1))});
        }
    }
    return pads;
}

}  // namespace

const std::vector<CatalogueBody>& CatalogueBodies() {
    static const std::vector<CatalogueBody> bodies = [] {
        std::vector<CatalogueBody> list;
        for (const auto& row : Rows(kSolBodiesCsv)) {
            list.push_back(CatalogueBody{row[0], row[1], Number(row[2]), Number(row[3]), Number(row[4]),
                                         Number(row[5])});
        }
        return list;
    }();
    return bodies;
}

const std::vector<CatalogueBase>& CatalogueBases() {
    static const std::vector<CatalogueBase> bases = [] {
        std::vector<CatalogueBase> list;
        for (const auto& row : Rows(kBasesCsv)) {
            // The base table gives degrees: 90 becomes about 1.571 rad. Body rows are taken over
            // unscaled.
            list.push_back(CatalogueBase{row[0], row[1], Number(row[2]) * kDegree, Number(row[3]) * kDegree,
                                         Pads(row[4])});
        }
        return list;
    }();
    return bases;
}

const CatalogueBody* FindCatalogueBody(const std::string& name) {
    for (const CatalogueBody& body : CatalogueBodies()) {
        if (body.name == name) {
            return &body;
        }
    }
    return nullptr;
}

const CatalogueBase* FindCatalogueBase(const std::string& body, const std::string& name) {
    for (const CatalogueBase& base : CatalogueBases()) {
        // The body must match exactly, while the base name may differ in case.
        if (base.body == body && SameTextIgnoringCase(base.name, name.c_str())) {
            return &base;
        }
    }
    return nullptr;
}

}  // namespace sim
