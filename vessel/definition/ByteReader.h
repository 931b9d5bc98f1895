// A bounded reader over bytes in memory whose failure sticks: once a read
// asks for more than is left it fails, and so does every read after it, so a
// caller may read a whole record and test once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnhull {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : next_(data), left_(size) {}

    /// The next n bytes, or null when fewer are left (the reader then fails).
    const std::uint8_t* Take(std::size_t n) {
        if (failed_ || n > left_) {
            failed_ = true;
            return nullptr;
        }
        const std::uint8_t* taken = next_;
        next_ += n;
        left_ -= n;
        return taken;
    }

    /// Bytes not read yet.
    std::size_t Left() const { return failed_ ? 0 : left_; }
    /// True once any read asked for more than was left.
    bool Failed() const { return failed_; }

private:
    const std::uint8_t* next_;
    std::size_t left_;
    bool failed_ = false;
};

}  // namespace tarnhull
