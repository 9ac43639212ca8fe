/*
 * Stands between the commands and the file library, turning its errors into messages that begin
 * with the file's name as the user gave it. Reads pass through readInput and writes through
 * writeChecked, which is handed the function that does the actual saving. Failures are returned
 * for the caller to report; just the note about a restored save is printed at once, and it leaves
 * the result a success.
 */
#include "CliFiles.h"

#include "FontFile.h"

#include <filesystem>
#include <functional>
#include <iostream>

namespace {

const std::string PutRight = "was left half written by a save that was interrupted; its old content was put back";

Result<std::filesystem::path> nameOf(const std::string& path)
{
    const auto name = systemPath(path);
    if (!name)
        return fileFailure(path, name.error());
    return name;
}

// A line about a file that is no failure, in the complaints' form.
void note(const std::string& file, const std::string& message)
{
    // The kind is a mere filler here: complain prints the message alone.
    complain(Error {ErrorKind::Failed, file + ": " + message});
}

// An existing file is looked for twice without force: before write is called, and again through
// the AlreadyExists it may return, for a file that appeared in between. Both give the same
// message.
Result<void> writeChecked(const std::string& path, bool force,
                          const std::function<Result<SavedFile>(const std::filesystem::path&, OnExisting)>& write)
{
    const auto target = nameOf(path);
    if (!target)
        return std::unexpected(target.error());
    // Given an error code, the status does not throw; a path that cannot be examined counts as
    // absent here, and write is left to report the trouble.
    std::error_code error;
    // A link that leads nowhere counts as there too: writing would create the file it points to.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(*target, error)))
        return fileFailure(path, "already exists; give --force to replace it");
    const auto written = write(*target, force ? OnExisting::Replace : OnExisting::Refuse);
    if (!written && written.error().kind == ErrorKind::AlreadyExists)
        return fileFailure(path, "already exists; give --force to replace it");
    if (!written)
        return fileFailure(path, "cannot be written: " + written.error().message);
    if (written->restoredInterruptedSave)
        note(path, PutRight + " before it was replaced");
    return {};
}

} // namespace

void complain(const Error& error)
{
    std::cerr << "dravik-font: " << error.message << '\n';
}

int exitStatusOf(const Error& error)
{
    // Running out of memory and refused files alike end with 1; the Usage kind alone gives 2.
    return error.kind == ErrorKind::Usage ? ExitUsage : ExitRefused;
}

std::unexpected<Error> fileFailure(const std::string& file, const Error& cause)
{
    return failure(file + ": ", cause);
}

std::unexpected<Error> fileFailure(const std::string& file, std::string why)
{
    return failure(file + ": " + why);
}

std::unexpected<Error> usageFailure(std::string why)
{
    return failure(std::move(why), ErrorKind::Usage);
}

Result<std::vector<std::uint8_t>> readInput(const std::string& path, std::size_t limit)
{
    const auto name = nameOf(path);
    if (!name)
        return std::unexpected(name.error());
    auto loaded = readFontFile(*name, limit);
    if (!loaded)
        return fileFailure(path, loaded.error());
    if (loaded->restoredInterruptedSave)
        note(path, PutRight);
    // The explicit move matters: returning a member of a local would otherwise copy the bytes.
    return std::move(loaded->bytes);
}

Result<LoadedFont> readGameFont(const std::string& path)
{
    auto bytes = readInput(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    return gameFontOf(path, *bytes);
}

Result<LoadedFont> gameFontOf(const std::string& path, std::span<const std::uint8_t> bytes)
{
    auto font = readFont(bytes);
    if (!font)
        return fileFailure(path, font.error());
    return LoadedFont {std::move(*font), bytes.size()};
}

Result<int> writeMadeFile(const std::string& source, const ExportOutput& output, const std::string& path, bool force)
{
    // A failed export is blamed on the source, a failed write on the output path.
    if (!output)
        return fileFailure(source, output.error());
    if (auto written = writeOutput(path, *output, force); !written)
        return std::unexpected(written.error());
    std::cout << "wrote " << path << '\n';
    return ExitSuccess;
}

Result<void> writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force)
{
    // The span is only borrowed, which is enough because writeChecked calls the function before it
    // returns.
    return writeChecked(path, force, [bytes](const std::filesystem::path& target, OnExisting onExisting) {
        return writeFileSafely(target, bytes, onExisting);
    });
}

Result<void> writeFontOutput(const std::string& path, const FontDocument& font, bool force)
{
    return writeChecked(path, force, [&font](const std::filesystem::path& target, OnExisting onExisting) {
        return saveFontFile(target, font, onExisting);
    });
}
