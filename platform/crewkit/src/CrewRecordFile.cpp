/*
 * Turns a crew member into a fixed-size record and back, and moves whole records to and from disk.
 * EncodeRecord and DecodeRecord work in memory only, placing each integer byte by byte, so the
 * layout does not depend on the machine's byte order or on struct padding. The file functions do
 * not look at the content, and each passes its file name through NativePath.
 */
#include "CrewRecordFile.h"

#include "CrewText.h"

#include <cstdio>
#include <cstring>
#include <memory>

#if !defined(_WIN32)
#include "WinStubControl.h"
#endif

namespace crewkit {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const char* windowsName, const char* mode) {
    return File(std::fopen(NativePath(windowsName).c_str(), mode));
}

// The unsigned cast keeps the bit pattern of negative values. 300 is 0x12C and is stored as 2C 01
// 00 00.
void PutInt(RecordBytes& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

std::int32_t GetInt(const RecordBytes& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

/// Puts `text` (at most `limit` characters) into a zero-filled text field.
void PutText(RecordBytes& bytes, std::size_t offset, const char* text, std::size_t limit) {
    // Clearing the field removes an earlier, longer text and supplies the terminator, as long as
    // `limit` is below kRecordTextSize.
    std::memset(bytes + offset, 0, kRecordTextSize);
    std::memcpy(bytes + offset, text, BoundedLength(text, limit));
}

}  // namespace

void EncodeRecord(const CrewMember& member, bool onFoot, RecordBytes& bytes) {
    char name[kOnFootNameSize];
    OnFootName(member, name);
    // OnFootName can yield 39 characters, one more than the limit here, so the last one is then
    // dropped.
    PutText(bytes, kRecordNameOffset, name, kRecordNameLimit);
    if (onFoot) {
        PutText(bytes, kRecordTextOffset, CrewKit::kDefaultRecordText, kRecordTextSize - 1);
    }
    // Both ends of a range count as known: age 120 is stored as it is, while 121 or -1 becomes 41.
    const bool ageKnown = member.age >= 0 && member.age <= 120;
    const bool pulseKnown = member.pulse >= 0 && member.pulse <= 140;
    PutInt(bytes, kRecordAgeOffset, ageKnown ? member.age : kRecordDefaultAge);
    PutInt(bytes, kRecordPulseOffset, pulseKnown ? member.pulse : kRecordDefaultPulse);
    PutInt(bytes, kRecordKitValueOffset, kRecordKitValue);
    // The weight is 5..300 kg, so it converts without overflow.
    PutInt(bytes, kRecordWeightOffset, static_cast<std::int32_t>(member.weight));
    PutInt(bytes, kRecordReservedOffset, 0);
    PutInt(bytes, kRecordReservedOffset + 4, 0);
}

bool DecodeRecord(const RecordBytes& bytes, char (&name)[kRecordTextSize], std::int32_t& age,
                  std::int32_t& pulse, std::int32_t& weight) {
    const char* text = reinterpret_cast<const char*>(bytes + kRecordNameOffset);
    const std::size_t length = BoundedLength(text, kRecordTextSize);
    // A full-length result means that no terminator was found. Returning here leaves the caller's
    // variables unchanged.
    if (length == kRecordTextSize) {
        return false;
    }
    std::memcpy(name, text, length + 1);
    age = GetInt(bytes, kRecordAgeOffset);
    pulse = GetInt(bytes, kRecordPulseOffset);
    weight = GetInt(bytes, kRecordWeightOffset);
    return true;
}

std::string NativePath(const char* windowsName) {
#if defined(_WIN32)
    return windowsName;
#else
    return winstub::NativeLibraryName(windowsName);
#endif
}

bool FileExists(const char* windowsName) {
    return Open(windowsName, "rb") != nullptr;
}

bool WriteRecordFile(const char* windowsName, const RecordBytes& bytes) {
    File file = Open(windowsName, "wb");
    if (file == nullptr) {
        return false;
    }
    // A short write must still close the file, so fclose is evaluated before `written`, and
    // release() keeps the deleter from closing it a second time. A failure can leave a short file,
    // which ReadRecordFile rejects.
    const bool written = std::fwrite(bytes, 1, sizeof bytes, file.get()) == sizeof bytes;
    // A record is whole only once the file is closed without error.
    return std::fclose(file.release()) == 0 && written;
}

bool ReadRecordFile(const char* windowsName, RecordBytes& bytes) {
    File file = Open(windowsName, "rb");
    // Only the record's size is read, so a longer file passes too. After a false result `bytes`
    // may be partly overwritten.
    return file != nullptr && std::fread(bytes, 1, sizeof bytes, file.get()) == sizeof bytes;
}

bool RemoveRecordFile(const char* windowsName) {
    return std::remove(NativePath(windowsName).c_str()) == 0;
}

}  // namespace crewkit
