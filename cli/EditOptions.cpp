/*
 * Declares the edit subcommand and turns its options into a list of operations. While CLI11
 * parses, values are checked as text, those of --shift and --copy by the same parsers that later
 * build their operations. Once parsing has succeeded, the callback walks the options in
 * command-line order and appends an operation to the request for each occurrence. The two passes
 * must agree, because operationOf dereferences what the parsers return without testing it.
 */
#include "EditOptions.h"

#include "AlignmentOptions.h"
#include "DecimalOption.h"
#include "GlyphOperations.h"

#include <map>

namespace {

using Kind = EditOperation::Kind;

// "left", "left=3": a direction and a number of pixels.
std::optional<EditOperation> shiftOf(const std::string& value)
{
    static const std::map<std::string, ShiftDirection, std::less<>> directions = {
        {"up", ShiftDirection::Up}, {"down", ShiftDirection::Down},
        {"left", ShiftDirection::Left}, {"right", ShiftDirection::Right}};
    const auto equals = value.find('=');
    // With no '=' the position is npos, and substr then takes the whole value: "left" is looked up
    // as it stands and moves 1 pixel, while "left=3" is split into "left" and 3.
    const auto direction = directions.find(std::string_view(value).substr(0, equals));
    const auto steps = equals == std::string::npos ? 1 : decimalNumber(std::string_view(value).substr(equals + 1));
    if (direction == directions.end() || !steps || *steps < 1 || *steps > GlyphColumns)
        return std::nullopt;
    EditOperation operation;
    operation.What = Kind::Shift;
    operation.Direction = direction->second;
    operation.Amount = *steps;
    return operation;
}

bool isCode(std::optional<int> code)
{
    // The upper bound is exclusive: with the codes 33 to 126 that CopyHelp names, 126 passes and
    // 127 does not.
    return code && *code >= FirstCode && *code < FirstCode + GlyphCount;
}

// "65:97": the codes of the glyph copied and of the glyph it replaces.
std::optional<EditOperation> copyOf(const std::string& value)
{
    const auto colon = value.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const auto from = decimalNumber(std::string_view(value).substr(0, colon));
    const auto to = decimalNumber(std::string_view(value).substr(colon + 1));
    if (!isCode(from) || !isCode(to))
        return std::nullopt;
    EditOperation operation;
    operation.What = Kind::Copy;
    operation.From = *from;
    operation.To = *to;
    return operation;
}

// The numbers in these texts are written by hand, while the checks use GlyphColumns, FirstCode and
// GlyphCount; change them together.
const std::string ShiftHelp = "must be up, down, left or right, with =N for N pixels (1 to 16)";
const std::string CopyHelp = "must be FROM:TO, two codes from 33 to 126";

// An operation from one value of its option; the option's checks have already passed, and left
// a number in the plain form that decimalNumber reads.
EditOperation operationOf(const std::string& option, const std::string& value)
{
    if (auto alignment = alignmentOperationOf(option, value))
        return *alignment;
    EditOperation operation;
    if (option == "--auto-width") {
        operation.What = Kind::AutoWidth;
        operation.Amount = *decimalNumber(value);
    } else if (option == "--width") {
        operation.What = Kind::Width;
        operation.Amount = *decimalNumber(value);
    } else if (option == "--bold") {
        operation.What = Kind::Bold;
    } else if (option == "--clear") {
        operation.What = Kind::Clear;
    } else if (option == "--invert") {
        operation.What = Kind::Invert;
    } else if (option == "--shift") {
        operation = *shiftOf(value);
    } else if (option == "--flip") {
        // The IsMember check on --flip lets only "h" and "v" through, so anything but "h" is "v"
        // here.
        operation.What = value == "h" ? Kind::FlipHorizontally : Kind::FlipVertically;
    } else {
        // Every name not matched above is read as --copy, so a new option needs its own branch
        // before this one; otherwise an empty optional could be dereferenced.
        operation = *copyOf(value);
    }
    // Spelled repeats the option as typed in a uniform form, such as "--shift left=3" or plain
    // "--bold"; a bare --auto-width gets its default gap written out.
    const bool hasValue = option != "--bold" && option != "--clear" && option != "--invert";
    operation.Spelled = hasValue ? option + " " + value : option;
    return operation;
}

CLI::Validator checkedBy(std::optional<EditOperation> (*parse)(const std::string&), const std::string& help)
{
    // CLI11 takes an empty string from a validator as success and any other text as the error
    // message.
    return CLI::Validator(
        [parse, help](std::string& value) { return parse(value) ? std::string() : "\"" + value + "\" " + help; }, "", "");
}

} // namespace

void addEdit(CLI::App& app, EditRequest& request)
{
    auto* command = app.add_subcommand("edit", "Apply glyph operations to a font file, in the order given; a pixel "
                                               "that would be pushed out refuses the edit");
    command->add_option("FILE", request.File, "Font file of the game")->required();
    command->add_option("-o,--output", request.Output, "Font file to write")->required();
    command->add_option("--only", request.Only, "Edit only these codes, e.g. 48-57,65 (--copy names its own)");
    command->add_flag("--force", request.Force, "Replace an existing output");

    // The values land in the options' results; the callback below reads them in command-line order.
    const auto many = [](CLI::Option* option) {
        // TakeAll keeps the value of every occurrence, which the callback needs to pair each one
        // with its own value.
        return option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    };
    // The number in braces is what CLI11 stores when the flag stands alone. Being a flag, it takes
    // a gap only after '=', not from the next argument.
    many(command->add_flag("--auto-width{" + std::to_string(DefaultAutoWidthGap) + "}")
             ->description("Width = the rightmost lit column + 1 + GAP (--auto-width=GAP, 0 to 4, default 1); an "
                           "empty glyph keeps its width")
             ->check(decimalIn(0, MaxAutoWidthGap)));
    many(command->add_option("--width")->description("Set the width (0 to 255)")->check(decimalIn(0, MaxGlyphWidth)));
    // operationOf ignores the value of such a flag, so "--bold=false" would still add the
    // operation if it were not refused here.
    many(command->add_flag("--bold")->description("OR each row with itself one column to the right; the width grows by 1 up to 16")
             ->disable_flag_override());
    many(command->add_flag("--clear")->description("Switch every pixel off")->disable_flag_override());
    many(command->add_flag("--invert")->description("Invert the pixels within the width and the height")->disable_flag_override());
    many(command->add_option("--shift")->description("Shift: up, down, left or right, with =N for N pixels (default 1)")
             ->check(checkedBy(shiftOf, ShiftHelp)));
    many(command->add_option("--flip")->description("Mirror left-right (h, within the width) or top-bottom (v, within the height)")
             ->check(CLI::IsMember({"h", "v"})));
    many(command->add_option("--copy")->description("Copy the glyph FROM onto the glyph TO (codes, e.g. 65:97)")
             ->check(checkedBy(copyOf, CopyHelp)));

    addAlignmentOptions(command);

    // The request is captured by reference and must outlive the parse.
    command->callback([command, &request] {
        // parse_order names an option once per occurrence, and used counts how many of its results
        // are consumed. For "--shift left --bold --shift up=2", --shift reads result 0, "left",
        // then --bold its own result 0, then --shift result 1, "up=2".
        std::map<const CLI::Option*, std::size_t> used;
        for (const CLI::Option* option : command->parse_order()) {
            const std::string name = option->get_name();
            // These are not operations. CLI11 gives the long name even when -o was typed; another
            // option of this sort must be added here, or it would reach operationOf.
            if (name == "FILE" || name == "--output" || name == "--only" || name == "--force")
                continue;
            request.Operations.push_back(operationOf(name, option->results().at(used[option]++)));
        }
    });
}
