/*
 * Streams the chosen values to a text file, a header first and then a row per call, reading the
 * row afresh from the columns given to Open; NaN becomes an empty cell.
 */
#include "CsvWriter.h"

#include <cmath>

namespace runner {

CsvWriter::~CsvWriter() {
    Close();
}

bool CsvWriter::Open(const std::string& path, const ValueColumns& columns, std::string& error) {
    file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    values = &columns;
    std::fprintf(file, "t");
    for (const ValueColumn& c : columns.Columns()) {
        std::fprintf(file, ",%s.%s", c.vessel.c_str(), c.value.c_str());
    }
    std::fprintf(file, "\n");
    return true;
}

void CsvWriter::WriteRow(double time) {
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "%.6f", time);
    for (double value : values->Row()) {
        if (std::isnan(value)) {
            std::fprintf(file, ",");
        } else {
            std::fprintf(file, ",%.9g", value);
        }
    }
    std::fprintf(file, "\n");
}

bool CsvWriter::Close() {
    if (file == nullptr) {
        return true;
    }
    // The error flag must be read before fclose ends the stream; fclose can itself fail on the
    // last flush. Only the first Close reports this, later ones return true.
    const bool ok = std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return ok && closed;
}

}  // namespace runner
