/*
 * Notes each call into the library in one static record, which the tests fetch through the
 * exported function. The order string grows by one letter per call, so it shows the sequence
 * across the entries. make_vessel also alters the definition according to the blob.
 */
#include "GeneratorProbe.h"

#include "HostExport.h"

#include <cstring>

namespace {

GeneratorProbeRecord& Record() {
    static GeneratorProbeRecord record;
    return record;
}

MeshDef& GeneratedMesh() {
    // Static because make_vessel hands out its address, which must outlive the call.
    static MeshDef mesh = [] {
        MeshDef m;
        std::memset(&m, 0, sizeof m);
        m.kind = tarnhull::kMeshGenerated;
        m.visibility = 3;
        return m;
    }();
    return mesh;
}

}  // namespace

MODULE_EXPORT const GeneratorProbeRecord* generator_probe_record() {
    return &Record();
}

MODULE_EXPORT void initint(const tarnhull::BridgeFunction* table) {
    GeneratorProbeRecord& r = Record();
    ++r.initintCalls;
    r.table = table;
    r.tableFilledAtInit = table != nullptr && table[tarnhull::kBridgeDebugText] != nullptr;
    r.order += 'i';
}

MODULE_EXPORT void make_vessel(VesselDefHeader* header, DefTables* tables) {
    GeneratorProbeRecord& r = Record();
    ++r.makeVesselCalls;
    r.header = header;
    r.tables = tables;
    r.order += 'v';
    // Copied by size, so the record keeps the text itself instead of a pointer into the tables.
    r.blob.assign(reinterpret_cast<const char*>(tables->blob), tables->blobSize);
    if (r.blob == "generated mesh") {
        header->nMesh = 1;
        tables->meshes = &GeneratedMesh();
    } else if (r.blob == "thrusters without array") {
        header->nThruster = 2;
        tables->thrusters = nullptr;
    } else if (r.blob == "negative count") {
        header->nMesh = -1;
    }
}

#if !defined(GENERATOR_PROBE_NO_MESH)
MODULE_EXPORT void make_vesselmesh(MeshHandle mesh) {
    GeneratorProbeRecord& r = Record();
    ++r.makeVesselMeshCalls;
    r.mesh = mesh;
    r.order += 'm';
}
#endif
