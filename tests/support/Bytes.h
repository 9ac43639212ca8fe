#pragma once

// Byte strings and whole files for the tests and the benchmarks, without Qt, so that the font
// core's own tests can use them too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes without a short period, different for each seed: an old file never matches a new one,
// and chunks written or read out of order show.
Bytes patternBytes(std::size_t size, std::uint8_t seed);

// The bytes of a text, as a file of it would hold them.
Bytes textBytes(std::string_view text);
// The start of a byte string: what is left of a file cut short.
Bytes firstBytes(Bytes bytes, std::size_t count);

// A short stand-in for a byte string in test messages.
std::uint64_t fingerprint(const Bytes& bytes);

// Whole files in and out, by the test itself; a failure throws, so that a test never goes on
// with a half-made file.
Bytes fileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const Bytes& bytes);
// None where the file cannot be read, for checks that a file did not come about.
std::optional<Bytes> bytesIfReadable(const std::string& path);
