// A stand-in generator library for the start-up tests: it records every
// call the module makes into it, and fills the definition as its blob says.
// The tests load the same file the module loaded and read the record
// through "generator_probe_record".
//
// Blobs it knows: "empty" leaves the definition as it is; "generated mesh"
// gives one mesh of the generated kind; "thrusters without array" sets
// nThruster to 2 and leaves the array null; "negative count" sets nMesh to
// -1. Any other blob is treated as "empty".
//
// Built twice: with all three entries, and (GENERATOR_PROBE_NO_MESH)
// without make_vesselmesh.
#pragma once

#include "TarnhullBridge.h"

#include <string>

struct GeneratorProbeRecord {
    int initintCalls = 0;
    const tarnhull::BridgeFunction* table = nullptr;
    int makeVesselCalls = 0;
    VesselDefHeader* header = nullptr;
    DefTables* tables = nullptr;
    std::string blob;         ///< what tables word 11 pointed at, blobSize bytes
    /// The bridge table's first entry as make_vessel saw it: the table was
    /// filled before initint.
    bool tableFilledAtInit = false;
    int makeVesselMeshCalls = 0;
    MeshHandle mesh = nullptr;
    std::string order;        ///< "i" for initint, "v" make_vessel, "m" make_vesselmesh
};

using GeneratorProbeRecordFunction = const GeneratorProbeRecord* (*)();
