/*
 * Takes a class name from a module's file name, checks it, and builds and writes the small .cfg
 * text. The caller must run the check itself, since WriteClassConfig puts the name into the path
 * as given.
 */
#include "ClassConfig.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tarnhull::deftext {

std::string ClassNameOfModule(const std::string& modulePath) {
    return std::filesystem::path(modulePath).stem().string();
}

std::optional<std::string> ClassNameProblem(const std::string& name) {
    if (name.empty()) {
        return std::string("is empty");
    }
    for (const char c : name) {
        // The unsigned cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as below a
        // blank where char is signed.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || std::strchr("\\/:*?\"<>|=;", c) != nullptr) {
            const bool blank = static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
            return "holds " + (blank ? std::string("a blank or a control character") : "'" + std::string(1, c) + "'") +
                   ", which a class name cannot: a file name or a scenario's Name:Class line cannot hold it";
        }
    }
    return std::nullopt;
}

std::string ClassConfigText(const std::string& className, const std::string& moduleName,
                            const std::string& definitionPath) {
    return "; " + className + ": a Tarnhull vessel class, built by tarnhull-def from " +
           std::filesystem::path(definitionPath).filename().string() + "\nClassName = " + className +
           "\nModule = " + moduleName + "\n";
}

std::optional<std::string> WriteClassConfig(const std::string& folder, const std::string& className,
                                            const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = std::filesystem::path(folder) / (className + ".cfg");
    std::ofstream out(path);
    out << text;
    out.close();
    // One test covers every failure: a folder that could not be made lets the open fail, and
    // close() flushes first, so a failed write shows here too.
    if (!out) {
        return std::nullopt;
    }
    return path.string();
}

}  // namespace tarnhull::deftext
