// A reader over the bytes of a block in a file, from the file's current
// position on, that reads them a piece at a time into a buffer it reuses:
// what is decoded was read an instant before and is still in the cache,
// where a block read whole is written out to memory and read back. It
// reads as ByteReader does, and its failure sticks the same way; the bytes
// a Take returns stay valid until the next Take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace tarnhull {

class FileBlockReader {
public:
    /// Bytes read at a time unless a record is longer: small enough to stay
    /// in a core's own cache beside what they are decoded into, large
    /// enough that the calls into the file system cost little.
    static constexpr std::size_t kPieceBytes = std::size_t{512} << 10;

    /// A reader of the next `size` bytes of `file`, `pieceBytes` (at least
    /// 1) at a time. Throws std::bad_alloc when memory runs out, here or in
    /// a Take.
    FileBlockReader(std::FILE* file, std::size_t size, std::size_t pieceBytes = kPieceBytes);

    /// The next n bytes, or null when fewer are left or the file gives
    /// fewer than it should (the reader then fails).
    const std::uint8_t* Take(std::size_t n) {
        if (failed_ || n > left_ || (n > buffered_ && !Fill(n))) {
            failed_ = true;
            return nullptr;
        }
        const std::uint8_t* taken = next_;
        next_ += n;
        buffered_ -= n;
        left_ -= n;
        return taken;
    }

    /// Bytes not read yet.
    std::size_t Left() const { return failed_ ? 0 : left_; }
    /// True once any read asked for more than was left, or the file failed.
    bool Failed() const { return failed_; }
    /// True when the file gave fewer bytes than the size given.
    bool ReadFailed() const { return readFailed_; }

private:
    /// Makes the next n bytes (at most left_) lie in the buffer.
    bool Fill(std::size_t n);

    std::FILE* file_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_;
    /// The next byte not taken, and how many are in the buffer from it.
    const std::uint8_t* next_ = nullptr;
    std::size_t buffered_ = 0;
    /// Bytes not taken, buffered ones included.
    std::size_t left_;
    bool failed_ = false;
    bool readFailed_ = false;
};

}  // namespace tarnhull
