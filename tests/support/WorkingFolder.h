// A fresh folder of a test's own as the working directory, for code that
// reads and writes files by the simulator's relative names
// ("config\\UMmutmp.cfg"). The files are reached here by those names too.
#pragma once

#include <string>
#include <vector>

class WorkingFolder {
public:
    /// Makes a fresh folder below the test program's folder (named after
    /// `purpose`, the process and a serial number) the working directory.
    explicit WorkingFolder(const std::string& purpose);
    /// Restores the previous working directory and removes the folder.
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    /// The folder, an absolute native path.
    const std::string& Path() const { return path; }

    /// The native path, relative to the working directory, of a simulator
    /// file name: separators, and ".dll" as the Windows stand-in maps it.
    static std::string NativeName(const char* windowsName);
    /// Creates the folder `windowsName` (and its parents); true when it exists after.
    static bool MakeFolder(const char* windowsName);
    static bool Exists(const char* windowsName);
    /// Writes the file whole; false when it cannot be written.
    static bool WriteFile(const char* windowsName, const std::vector<unsigned char>& bytes);
    /// The file's bytes; empty when it is missing.
    static std::vector<unsigned char> ReadFile(const char* windowsName);
    /// Deletes the file; false when there was none.
    static bool RemoveFile(const char* windowsName);

private:
    std::string path;
    std::string previous;
};
