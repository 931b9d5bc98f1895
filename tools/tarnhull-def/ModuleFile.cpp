/*
 * Reads and writes whole files as bytes, and uses the block locator to tell whether a file ends in
 * a block and where to cut it off.
 */
#include "ModuleFile.h"

#include "BlockLocation.h"

#include <fstream>
#include <iterator>

namespace tarnhull::deftext {

bool ReadBinaryFile(const std::string& path, Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteBinaryFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // late, besides a failed open.
    out.close();
    return out.good();
}

bool EndsInBlock(const Bytes& file) {
    BlockLocation location;
    return LocateBlockInBytes(file.data(), file.size(), location) == LoadStatus::Loaded;
}

Bytes WithoutBlock(const Bytes& file) {
    BlockLocation location;
    if (LocateBlockInBytes(file.data(), file.size(), location) != LoadStatus::Loaded) {
        return file;
    }
    // The block's start is the cut, so everything before it is kept unchanged.
    return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(location.start));
}

}  // namespace tarnhull::deftext
