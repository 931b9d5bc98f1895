// A temporary run folder with a copy of the built vessel module whose
// definition block is a benchmark's own class, and the class configuration
// naming it; the headless host's root while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class ModuleCopyFolder {
public:
    /// Writes Modules/<className>.so (the built module next to the program,
    /// with `block` appended) and Config/Vessels/<className>.cfg into a fresh
    /// folder and makes it the host's root. Throws std::runtime_error when
    /// the module or the block is missing or a file cannot be written.
    ModuleCopyFolder(const std::string& className, const std::vector<std::uint8_t>& block);
    ModuleCopyFolder(const ModuleCopyFolder&) = delete;
    ModuleCopyFolder& operator=(const ModuleCopyFolder&) = delete;
    /// Resets the host, gives it the current directory as root again and
    /// removes the folder.
    ~ModuleCopyFolder();

private:
    std::string folder;
};

}  // namespace bench
