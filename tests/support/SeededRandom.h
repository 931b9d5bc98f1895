// A small seeded random source for generated test cases. Its numbers come
// from its own arithmetic (SplitMix64), not from the standard library's
// distributions, so a seed yields the same case with every compiler.
#pragma once

#include <cstdint>

namespace tarnhull::test {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    /// 64 random bits.
    std::uint64_t Bits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// 32 random bits.
    std::uint32_t Bits32() { return static_cast<std::uint32_t>(Bits() >> 32); }

    /// A whole number in 0..n-1; 0 when n is 0.
    std::uint32_t Below(std::uint32_t n) {
        return n == 0 ? 0 : static_cast<std::uint32_t>((Bits() >> 32) * n >> 32);
    }

    /// A whole number in lo..hi.
    std::int32_t Between(std::int32_t lo, std::int32_t hi) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(Below(span)));
    }

    /// True once in `n` times on average.
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

    /// A double in [0, 1).
    double Unit() { return static_cast<double>(Bits() >> 11) * (1.0 / 9007199254740992.0); }

    /// A double in [lo, hi).
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t state_;
};

}  // namespace tarnhull::test
