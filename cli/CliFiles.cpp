#include "CliFiles.h"

#include "FontInfo.h"
#include "FontFile.h"

#include <filesystem>
#include <functional>
#include <iostream>

namespace {

// A name from the command line, as its bytes: never decoded, so that the file checked and the
// file written are the same whatever the name's encoding.
std::filesystem::path systemPath(const std::string& path)
{
#ifdef _WIN32
    // The command line arrives in UTF-8 (WindowsCommandLine); Windows names are UTF-16.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

bool writeChecked(const std::string& path, bool force,
                  const std::function<Result<void>(const std::filesystem::path&)>& write)
{
    const std::filesystem::path target = systemPath(path);
    std::error_code error;
    // A dangling link counts as there too: writing would create the file it points to.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        complain(path, "already exists; give --force to replace it");
        return false;
    }
    if (const auto written = write(target); !written) {
        complain(path, "cannot be written: " + written.error().message);
        return false;
    }
    return true;
}

} // namespace

void complain(const std::string& file, const std::string& message)
{
    std::cerr << "dravik-font: " << file << ": " << message << '\n';
}

void complainOfUsage(const std::string& message)
{
    std::cerr << "dravik-font: " << message << '\n';
}

std::optional<std::vector<std::uint8_t>> readInput(const std::string& path, std::size_t limit)
{
    auto bytes = readFontFile(systemPath(path), limit);
    if (!bytes) {
        complain(path, bytes.error().message);
        return std::nullopt;
    }
    return std::move(*bytes);
}

std::optional<LoadedFont> readGameFont(const std::string& path)
{
    const auto bytes = readInput(path);
    if (!bytes)
        return std::nullopt;
    return gameFontOf(path, *bytes);
}

std::optional<LoadedFont> gameFontOf(const std::string& path, std::span<const std::uint8_t> bytes)
{
    LoadedFont loaded;
    loaded.Size = bytes.size();
    const FontReadResult result = readFont(bytes, loaded.Font);
    if (!result.accepted()) {
        complain(path, readRefusalReason(result));
        return std::nullopt;
    }
    return loaded;
}

int writeMadeFile(const std::string& source, const ExportOutput& output, const std::string& path, bool force)
{
    if (!output) {
        complain(source, output.error().message);
        return ExitRefused;
    }
    if (!writeOutput(path, *output, force))
        return ExitRefused;
    std::cout << "wrote " << path << '\n';
    return ExitSuccess;
}

bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force)
{
    return writeChecked(path, force, [bytes](const std::filesystem::path& target) { return writeFileSafely(target, bytes); });
}

bool writeFontOutput(const std::string& path, const FontDocument& font, bool force)
{
    return writeChecked(path, force, [&font](const std::filesystem::path& target) { return saveFontFile(target, font); });
}
