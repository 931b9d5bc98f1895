// The member record through which the kit meets the crew add-on and other
// vessels' kits: 104 bytes, little-endian, the same layout for the on-foot
// and the transfer file.
//
//   offset size content
//        0   40 text, NUL-terminated, at most 38 characters: "UMmu_" + identifier
//       40   40 text, NUL-terminated: CrewKit::kDefaultRecordText (on-foot records)
//       80    4 int: age, 41 when outside 0..120
//       84    4 int: pulse, 60 when outside 0..140
//       88    4 int: 100
//       92    4 int: weight, truncated to whole kilograms
//       96    4 int: 0
//      100    4 int: 0
//
// The files are named as the simulator names them ("config\\UMmutmp.cfg"),
// relative to the working directory.
#pragma once

#include "CrewKit.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace crewkit {

using RecordBytes = unsigned char[CrewKit::kRecordSize];

constexpr std::size_t kRecordTextSize = 40;
constexpr std::size_t kRecordNameOffset = 0;
constexpr std::size_t kRecordNameLimit = 38;  ///< characters of the first text
constexpr std::size_t kRecordTextOffset = 40;
constexpr std::size_t kRecordAgeOffset = 80;
constexpr std::size_t kRecordPulseOffset = 84;
constexpr std::size_t kRecordKitValueOffset = 88;
constexpr std::size_t kRecordWeightOffset = 92;
constexpr std::size_t kRecordReservedOffset = 96;  ///< two ints of 0 from here
constexpr std::int32_t kRecordKitValue = 100;
constexpr std::int32_t kRecordDefaultAge = 41;
constexpr std::int32_t kRecordDefaultPulse = 60;

/// Fills the record for `member`. The second text is set only when
/// `onFoot`; otherwise it keeps what `bytes` held.
void EncodeRecord(const CrewMember& member, bool onFoot, RecordBytes& bytes);
/// Reads the first text, age, pulse and weight of a record. False when the
/// first text has no terminator within its 40 bytes.
bool DecodeRecord(const RecordBytes& bytes, char (&name)[kRecordTextSize], std::int32_t& age,
                  std::int32_t& pulse, std::int32_t& weight);

/// The native path of a simulator file name: the name itself on Windows,
/// the Windows stand-in's mapping elsewhere.
std::string NativePath(const char* windowsName);
/// Whether the file exists and can be opened for reading.
bool FileExists(const char* windowsName);
/// Writes the whole record; false when the file cannot be written.
bool WriteRecordFile(const char* windowsName, const RecordBytes& bytes);
/// Reads a whole record; false for a missing file or a shorter one.
bool ReadRecordFile(const char* windowsName, RecordBytes& bytes);
/// Deletes the file; false when there was none to delete.
bool RemoveRecordFile(const char* windowsName);

}  // namespace crewkit
