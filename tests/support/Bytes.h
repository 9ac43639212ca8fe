#pragma once

// Byte strings for tests, without Qt, so that the font core's own tests can use them too.

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes without a short period, different for each seed: an old file never matches a new one,
// and chunks written or read out of order show.
Bytes patternBytes(std::size_t size, std::uint8_t seed);

// A short stand-in for a byte string in test messages.
std::uint64_t fingerprint(const Bytes& bytes);
