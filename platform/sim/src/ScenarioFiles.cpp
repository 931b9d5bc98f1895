/*
 * Carries scenario text between the host and a vessel's callbacks. The host opens a writer or
 * reader, whose address then serves as the file handle; the `oapi` functions record each call,
 * match the handle against the open object and pass the work to WriteItem or NextLine. A handle
 * that does not match writes nothing and reads as the end of the block.
 */
#include "ScenarioFiles.h"

#include "CallRecorder.h"

#include <cstdio>

namespace sim {
namespace {

// Borrowed pointers: nothing here deletes them, so an object must stay alive for as long as it is
// open.
ScenarioWriter* g_writer = nullptr;
ScenarioReader* g_reader = nullptr;

}  // namespace

std::string FormatNumber(double value) {
    // A zero is written without its sign: read back, "-0" and "0" give
    // vessels that save alike, and a sign the arithmetic left on a zero
    // must not make a saved file differ from the save of its load.
    char text[40];
    // Ten significant digits are kept, so 1234567.891234 is written as 1234567.891; the longest
    // result fits well within the buffer.
    std::snprintf(text, sizeof text, "%.10g", value == 0.0 ? 0.0 : value);
    return text;
}

std::string FormatVector(const VECTOR3& value) {
    return FormatNumber(value.x) + " " + FormatNumber(value.y) + " " + FormatNumber(value.z);
}

ScenarioReader* OpenedReader() {
    return g_reader;
}

ScenarioWriter* ActiveWriter(FileHandle scn) {
    return scn != nullptr && scn == g_writer ? g_writer : nullptr;
}

ScenarioReader* ActiveReader(FileHandle scn) {
    return scn != nullptr && scn == g_reader ? g_reader : nullptr;
}

void OpenWriter(ScenarioWriter* writer) {
    g_writer = writer;
}

void OpenReader(ScenarioReader* reader) {
    g_reader = reader;
}

std::string WhereIs(const ScenarioLoad& load, std::size_t lineNumber) {
    std::string where = load.label.empty() ? std::string() : load.label + ":";
    return where + std::to_string(lineNumber) + ": ";
}

bool Refuse(ScenarioReader& reader, const std::string& reason) {
    // A later refusal leaves the first message in place, and without a load nothing is noted; the
    // result is false either way, so a caller can return it directly.
    if (reader.load != nullptr && reader.load->error.empty()) {
        // `next` already points past the line handed out last: its number from 1.
        reader.load->error = WhereIs(*reader.load, reader.next) + reason;
    }
    return false;
}

void WriteItem(ScenarioWriter& writer, const char* item, const std::string& value) {
    writer.text += "  ";
    writer.text += item != nullptr ? item : "";
    writer.text += ' ';
    writer.text += value;
    writer.text += '\n';
}

bool NextLine(ScenarioReader& reader, char*& line) {
    if (reader.lines == nullptr || reader.next >= reader.end) {
        return false;
    }
    // `next` counts from 0 and `end` is exclusive: handing out index 4 leaves `next` at 5, which
    // is that line's number counted from 1.
    const std::string& raw = (*reader.lines)[reader.next++];
    const std::size_t first = raw.find_first_not_of(" \t");
    // The caller gets a copy it may write into without touching the stored lines. The next call
    // replaces it, so `line` must not be kept across calls. A line of blanks comes back as an
    // empty string with true, not as the end.
    reader.current = first == std::string::npos ? std::string() : raw.substr(first);
    line = &reader.current[0];
    return true;
}

}  // namespace sim

void oapiWriteScenario_string(FileHandle scn, char* item, char* value) {
    sim::Record("oapiWriteScenario_string", nullptr, item, value);
    if (sim::ScenarioWriter* writer = sim::ActiveWriter(scn)) {
        // A null value is written as an empty one, leaving the key followed by a blank.
        sim::WriteItem(*writer, item, value != nullptr ? value : "");
    }
}

void oapiWriteScenario_int(FileHandle scn, char* item, int value) {
    sim::Record("oapiWriteScenario_int", nullptr, item, value);
    if (sim::ScenarioWriter* writer = sim::ActiveWriter(scn)) {
        sim::WriteItem(*writer, item, std::to_string(value));
    }
}

void oapiWriteScenario_float(FileHandle scn, char* item, double value) {
    sim::Record("oapiWriteScenario_float", nullptr, item, value);
    if (sim::ScenarioWriter* writer = sim::ActiveWriter(scn)) {
        sim::WriteItem(*writer, item, sim::FormatNumber(value));
    }
}

void oapiWriteScenario_vec(FileHandle scn, char* item, const VECTOR3& value) {
    sim::Record("oapiWriteScenario_vec", nullptr, item, value);
    if (sim::ScenarioWriter* writer = sim::ActiveWriter(scn)) {
        sim::WriteItem(*writer, item, sim::FormatVector(value));
    }
}

bool oapiReadScenario_nextline(FileHandle scn, char*& line) {
    sim::Record("oapiReadScenario_nextline", nullptr);
    sim::ScenarioReader* reader = sim::ActiveReader(scn);
    // When this returns false, `line` keeps whatever the caller had in it.
    return reader != nullptr && sim::NextLine(*reader, line);
}
