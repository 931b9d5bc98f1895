/*
 * Serves the crew member's vessel class to the headless host and reads the on-foot record into the
 * new vessel. Register hands the host a matching pair of create and destroy functions; the class
 * callback then adds the attachment points and, for a walker on foot, fills the record fields. A
 * test gets at those fields through Of.
 */
#include "CrewWalker.h"

#include "HeadlessHost.h"
#include "WorkingFolder.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kRecordSize = 104;

VESSEL* CreateWalker(ObjectHandle vessel, int flightModel) {
    return new CrewWalker(vessel, flightModel);
}

void DestroyWalker(VESSEL* vessel) {
    delete static_cast<CrewWalker*>(vessel);
}

// Builds the number byte by byte, whatever the machine's byte order: 2C 01 00 00 gives 44 + 256 =
// 300. The caller must make sure that four bytes follow the offset.
int LittleEndianInt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<int>(static_cast<std::int32_t>(bits));
}

}  // namespace

CrewWalker::CrewWalker(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

void CrewWalker::Register() {
    headless::RegisterVesselClass(kClassName, CreateWalker, DestroyWalker);
}

CrewWalker* CrewWalker::Of(ObjectHandle vessel) {
    VESSEL* iface = oapiGetVesselInterface(vessel);
    // The class name is checked first, because the static cast below verifies nothing.
    if (iface == nullptr || std::strcmp(iface->GetClassName(), kClassName) != 0) {
        return nullptr;
    }
    return static_cast<CrewWalker*>(iface);
}

bool CrewWalker::InstallAddOn() {
    return WorkingFolder::MakeFolder("modules") && WorkingFolder::MakeFolder("config") &&
           WorkingFolder::WriteFile(kAddOnModuleFile, {'M', 'Z'});
}

void CrewWalker::clbkSetClassCaps(FileHandle /*cfg*/) {
    CreateAttachment(true, VECTOR3{0.0, -0.9, 0.0}, VECTOR3{0.0, -1.0, 0.0}, VECTOR3{0.0, 0.0, 1.0},
                     kOwnPointId);
    if (std::strncmp(GetName(), "UMmuT", 5) == 0) {
        return;
    }
    const std::vector<unsigned char> record = WorkingFolder::ReadFile(kOnFootRecordFile);
    // A missing or short record leaves recordRead false and adds no second point; the size check
    // also covers the fixed offsets read below.
    if (record.size() < kRecordSize) {
        return;
    }
    recordRead = true;
    const char* text = reinterpret_cast<const char*>(record.data());
    std::size_t length = 0;
    // The text may fill all 40 bytes without a terminator, so the length is bounded here.
    while (length < 40 && text[length] != '\0') {
        ++length;
    }
    recordName.assign(text, length);
    recordAge = LittleEndianInt(record, 80);
    recordPulse = LittleEndianInt(record, 84);
    recordWeight = LittleEndianInt(record, 92);
    const VECTOR3 vitals{static_cast<double>(recordAge), static_cast<double>(recordPulse),
                         static_cast<double>(recordWeight)};
    // Added after the walker's own point, so it is the last one.
    CreateAttachment(true, vitals, VECTOR3{0.0, 0.0, 1.0}, VECTOR3{0.0, 1.0, 0.0}, "U-Mm");
}
