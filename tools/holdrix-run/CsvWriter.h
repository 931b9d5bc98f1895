// The CSV of a run: one row per step, the simulation time and the chosen
// values of each chosen vessel (ValueColumns), one column each, named
// "<vessel>.<value>"; a cell is empty where the vessel is gone.
#pragma once

#include "ValueColumns.h"

#include <cstdio>
#include <string>

namespace runner {

class CsvWriter {
public:
    CsvWriter() = default;
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    /// Opens `path` and writes the header of `columns`, which must outlive
    /// the writer; false with `error`.
    bool Open(const std::string& path, const ValueColumns& columns, std::string& error);
    /// One row for the step that ended at `time`, from the columns' row.
    /// Allocates nothing.
    void WriteRow(double time);
    /// False when writing failed.
    bool Close();

private:
    std::FILE* file = nullptr;
    const ValueColumns* values = nullptr;
};

}  // namespace runner
