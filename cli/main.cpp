// dravik-font: the editor's command-line companion. It shows, compares and converts the game's
// fonts; the command line is read here and each command lives in a file of its own.

#include "CliFiles.h"
#include "Commands.h"
#include "DecimalOption.h"
#include "EditOptions.h"
#include "MapFolders.h"
#include "StandardOutput.h"
#include "FontFile.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <new>

#ifdef _WIN32
#include "WindowsCommandLine.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const Version = "dravik-font " DRAVIK_VERSION;

// The folder the program runs from, where its installed maps are found.
std::filesystem::path programFolder()
{
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return std::filesystem::path(path).parent_path();
#else
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
#endif
}

// --map of every command: a file, or the bare name of a map that comes with the program. A name
// found nowhere is left as it is, for the reading to say that there is no such file.
void addMapOption(CLI::App* command, std::optional<std::string>& file, const std::string& description)
{
    command->add_option("--map", file, description + "; a bare name (jcuken) finds an installed map")
        ->transform(
            [](const std::string& name) {
                const auto found = findMapFile(name, programFolder());
                return found ? found->string() : name;
            },
            "", "");
}

void addInfo(CLI::App& app, InfoRequest& request)
{
    auto* info = app.add_subcommand("info", "Show a font file's size, height, trailer and every glyph's code, "
                                            "character, width and ink box; or the faces of a font to import");
    info->add_option("FILE", request.Files, "Font files of the game, or fonts to import (BDF, PCF, TrueType, "
                                            "OpenType, Windows .fon or .fnt)")->required();
    info->add_flag("--json", request.Json, "Print JSON for scripts");
    addMapOption(info, request.MapFile, "Map file naming the character each slot shows");
}

void addExport(CLI::App& app, ExportRequest& request)
{
    auto* command = app.add_subcommand("export", "Write a font as a PNG sheet, a BDF font or the text form, "
                                                 "chosen by the output's extension (.png, .bdf, .txt)");
    command->add_option("FILE", request.File, "Font file of the game")->required();
    command->add_option("-o,--output", request.Output, "Output file: .png, .bdf or .txt")->required();
    command->add_option("--scale", request.Scale, "PNG: pixels per font pixel (1 to 32)")->check(decimalIn(1, 32));
    command->add_option("--baseline", request.Baseline, "BDF: rows above the baseline (default: the height)")
        ->check(decimalIn(0, 16));
    addMapOption(command, request.MapFile, "BDF and text: map file naming the character of each slot");
    command->add_flag("--force", request.Force, "Replace an existing output");
}

void addImport(CLI::App& app, ImportRequest& request)
{
    auto* command = app.add_subcommand("import", "Make a font file of the game from a BDF, PCF (also .gz), TrueType, "
                                                 "OpenType or Windows (.fon, .fnt) font, a PNG sheet or the text form");
    command->add_option("SOURCE", request.Source, "Font, sheet or text form to import")->required();
    command->add_option("-o,--output", request.Output, "Font file of the game to write")->required();
    command->add_option("--size", request.Size, "Pixel size to render a scalable font at, or of the bitmap strike "
                                                "to pick (default 16)")
        ->check(decimalIn(1, 1000));
    command->add_option("--height", request.Height, "Rows of the result (1 to 16; default: ascent + descent, or "
                                                    "the height of the --into font)")
        ->check(decimalIn(1, 16));
    command->add_flag("--crop", request.Crop, "Cut off what falls outside the cell instead of refusing the glyph");
    command->add_option("--baseline", request.Baseline, "Rows above the baseline (1 to 16), in place of the font's "
                                                        "ascent: moves the glyphs down or up")
        ->check(decimalIn(1, 16));
    command->add_flag("--fit", request.Fit, "A scalable font: the largest size up to --size, and the baseline, at which "
                                            "every glyph imported fits the cell without a pixel lost");
    command->add_option("--face", request.Face, "The face of a font file that holds several (a .fon, a TrueType "
                                                "collection), counted from 0 as info lists them")
        ->check(decimalIn(0, 255));
    command->add_option("--code-page", request.CodePage, "A Windows bitmap font: the code page of its codes, in place "
                                                         "of its charset's (866 for a Russian OEM font)")
        ->check(decimalIn(1, 65535));
    addMapOption(command, request.MapFile, "Map file of lines \"CODE CHAR\" or \"CODE U+XXXX\" putting any "
                                           "character of the source into a slot");
    command->add_option("--into", request.Into, "Start from this font file and replace only the glyphs imported");
    command->add_option("--only", request.Only, "Import only these codes, e.g. 48-57,65");
    command->add_flag("--force", request.Force, "Replace an existing output");
}

void addDiff(CLI::App& app, DiffRequest& request)
{
    auto* command = app.add_subcommand("diff", "Show how two font files differ; exit status 1 when they do");
    command->add_option("A", request.First, "First font file")->required();
    command->add_option("B", request.Second, "Second font file")->required();
    addMapOption(command, request.MapFile, "Map file: name each glyph by its slot's letter too");
}

void addRender(CLI::App& app, RenderRequest& request)
{
    auto* command = app.add_subcommand("render", "Set a text in a font as the game would, to a PNG");
    command->add_option("FILE", request.File, "Font file of the game")->required();
    command->add_option("TEXT", request.Text, "Characters from 32 to 126, or as the --map places them")->required();
    command->add_option("-o,--output", request.Output, "PNG to write")->required();
    command->add_option("--space", request.Space, "Width of the space (default 4)")->check(decimalIn(0, 255));
    command->add_option("--scale", request.Scale, "Pixels per font pixel (1 to 32)")->check(decimalIn(1, 32));
    addMapOption(command, request.MapFile, "Map file: set each character from the slot the map gives it");
    command->add_flag("--force", request.Force, "Replace an existing output");
}

// Reads the command line and runs the command; the exit status, every failure reported.
int run(int argc, char** argv)
{
    CLI::App app("Shows, compares and converts the bitmap fonts (*.DAT) of the game.", "dravik-font");
    app.set_version_flag("--version", Version);
    app.require_subcommand(1);
    // A path such as /usr/share/fonts/... is a file on Windows too, never an option.
    app.allow_windows_style_options(false);

    InfoRequest info;
    ExportRequest exportRequest;
    ImportRequest import;
    DiffRequest diff;
    RenderRequest render;
    EditRequest edit;
    addInfo(app, info);
    addExport(app, exportRequest);
    addImport(app, import);
    addDiff(app, diff);
    addRender(app, render);
    addEdit(app, edit);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error);
        complain(Error {ErrorKind::Usage, std::string(error.what()) + " (see dravik-font --help)"});
        return ExitUsage;
    }

    const Result<int> status = app.got_subcommand("info")     ? runInfo(info)
                               : app.got_subcommand("export") ? runExport(exportRequest)
                               : app.got_subcommand("import") ? runImport(import)
                               : app.got_subcommand("diff")   ? runDiff(diff)
                               : app.got_subcommand("edit")   ? runEdit(edit)
                                                              : runRender(render);
    if (!status) {
        complain(status.error());
        return exitStatusOf(status.error());
    }
    return *status;
}

} // namespace

#ifdef _WIN32
// Linked with -municode: the C runtime hands over the arguments as the UTF-16 the user typed.
int wmain(int argc, wchar_t** wideArgv)
#else
int main(int argc, char** argv)
#endif
{
    // A write past the file-size limit must fail like any other, not end the process.
    ignoreFileSizeSignal();
#ifdef _WIN32
    // The bytes the Linux build writes, with no CR before each LF, so that output compares and
    // pipes the same on both.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Every text is UTF-8, as on Linux; a console shows it as such.
    ::SetConsoleOutputCP(CP_UTF8);
    WindowsCommandLine commandLine(argc, wideArgv);
    argc = commandLine.argc();
    char** argv = commandLine.argv();
#endif
    StandardOutput output;
    int status = ExitRefused;
    try {
        status = run(argc, argv);
    } catch (const std::bad_alloc&) {
        complain(Error {ErrorKind::OutOfMemory, "out of memory"});
    }
    return output.finish(status);
}
