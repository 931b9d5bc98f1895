#include "FileBlockReader.h"

#include <cstring>

namespace tarnhull {

FileBlockReader::FileBlockReader(std::FILE* file, std::size_t size, std::size_t pieceBytes)
    : file_(file), capacity_(size < pieceBytes ? size : pieceBytes), left_(size) {
    buffer_.reset(new std::uint8_t[capacity_]);
    next_ = buffer_.get();
}

bool FileBlockReader::Fill(std::size_t n) {
    std::uint8_t* start = buffer_.get();
    if (n > capacity_) {
        // A record longer than a piece: the buffer grows to hold it whole.
        std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[n]);
        if (buffered_ != 0) {
            std::memcpy(larger.get(), next_, buffered_);
        }
        buffer_ = std::move(larger);
        capacity_ = n;
        start = buffer_.get();
    } else if (buffered_ != 0 && next_ != start) {
        std::memmove(start, next_, buffered_);
    }
    next_ = start;
    // As much as the buffer holds, never past the block: at least n bytes,
    // since n <= left_.
    const std::size_t unread = left_ - buffered_;
    const std::size_t room = capacity_ - buffered_;
    const std::size_t want = unread < room ? unread : room;
    const std::size_t got = std::fread(start + buffered_, 1, want, file_);
    buffered_ += got;
    if (got != want) {
        readFailed_ = true;
        return false;
    }
    return true;
}

}  // namespace tarnhull
