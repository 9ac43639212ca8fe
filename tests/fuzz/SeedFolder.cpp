/*
 * Writes a list of named byte strings as files into one folder, creating it if needed, and turns
 * the outcome into the exit code of the calling program. It stops at the first file that fails,
 * leaving those already written in place.
 */
#include "SeedFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

int writeSeedFolder(int argc, char** argv, const std::vector<Seed>& seeds)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // An existing folder is accepted, and files in it under other names stay.
    std::filesystem::create_directories(folder);
    for (const Seed& seed : seeds) {
        if (!write(folder / seed.Name, seed.Content)) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.Name).c_str());
            return 1;
        }
    }
    std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
    return 0;
}
