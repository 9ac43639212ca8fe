/*
 * Turns a map's name into a file. A name that is itself a file wins; otherwise a bare name is
 * looked up in the folders mapFolders finds from the program's own place, in their order. File
 * system errors count as "not there" rather than being thrown.
 */
#include "MapFolders.h"

namespace {

bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code error;
    // From /b/build, /b/build/bin is "bin" and inside, while /b/other is "../other" and outside;
    // the folder itself gives "." and counts as inside. The path is empty when no relative one
    // exists, so that is tested before its first part is read.
    const auto relative = std::filesystem::weakly_canonical(path, error).lexically_relative(
        std::filesystem::weakly_canonical(folder, error));
    return !error && !relative.empty() && *relative.begin() != "..";
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::filesystem::path> mapFolders(const std::filesystem::path& programFolder)
{
    // A program that cannot tell where it is has no installed maps, rather than some beside the
    // current folder.
    if (programFolder.empty() || programFolder.is_relative())
        return {};
    std::vector<std::filesystem::path> candidates{(programFolder / DRAVIK_MAPS_FROM_PROGRAM).lexically_normal()};
    // Only a program of this build looks into the source tree: an installed one has its own copy.
    if (isInside(programFolder, DRAVIK_BUILD_FOLDER))
        candidates.emplace_back(DRAVIK_SOURCE_MAPS);
    std::vector<std::filesystem::path> folders;
    for (const auto& folder : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            folders.push_back(folder);
    }
    return folders;
}

Result<std::filesystem::path> findMapFile(const std::string& name, const std::filesystem::path& programFolder)
{
    const std::filesystem::path path(name);
    if (isFile(path))
        return path;
    // Joined to a map folder, a name with a parent part could lead out of it, and an empty one
    // would ask for ".map".
    if (name.empty() || path.has_parent_path() || name == "." || name == "..")
        return failure("no such file");
    const auto folders = mapFolders(programFolder);
    for (const auto& folder : folders) {
        // For "latin", both "latin" and "latin.map" are tried in one folder before the next is
        // looked at.
        for (const auto& candidate : {folder / path, folder / (name + ".map")}) {
            if (isFile(candidate))
                return candidate;
        }
    }
    if (folders.empty())
        return failure("no such file, and no folder of installed maps was found");
    return failure("no such file, nor a map of that name in " + folders.front().string());
}
