/*
 * Makes repeatable byte strings for tests, hashes them and moves whole files in and out of memory,
 * with fileBytes turning the empty result of bytesIfReadable into an exception.
 */
#include "Bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

Bytes patternBytes(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    // A xorshift state of zero would stay zero. The added 1 prevents that for seed 0, and the odd
    // multiplier for the other seeds.
    std::uint32_t state = 0x9E3779B9u * (seed + 1u);
    for (std::uint8_t& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

Bytes textBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

Bytes firstBytes(Bytes bytes, std::size_t count)
{
    bytes.resize(std::min(count, bytes.size()));
    return bytes;
}

std::uint64_t fingerprint(const Bytes& bytes)
{
    // FNV-1a in 64 bits. An empty byte string gives this starting value.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::optional<Bytes> bytesIfReadable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

Bytes fileBytes(const std::string& path)
{
    auto bytes = bytesIfReadable(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    return std::move(*bytes);
}

void writeFileBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the check below also sees a write that fails only
    // then, such as on a full disk.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}
