/*
 * Declares the alignment flags on a command and translates such a flag, once parsed, into the
 * operation that edit carries out.
 */
#include "AlignmentOptions.h"

#include "DecimalOption.h"
#include "GlyphOperations.h"

void addAlignmentOptions(CLI::App* command)
{
    // The braces are CLI11's notation for the value a flag has when given bare, so --align-left
    // alone means the default column.
    command->add_flag("--align-left{" + std::to_string(DefaultAlignLeftColumn) + "}")
        ->description("Shift each glyph so that its first lit column is N (--align-left=N, 0 to 4, default 0), then "
                      "the width as --auto-width gives it; an empty glyph stays as it is")
        ->check(decimalIn(0, MaxAlignLeftColumn))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // With the override disabled, a value such as --monospace=3 is refused.
    command->add_flag("--monospace")
        ->description("Give every glyph edited the width of the widest of them")
        ->disable_flag_override()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

std::optional<EditOperation> alignmentOperationOf(const std::string& option, const std::string& value)
{
    EditOperation operation;
    if (option == "--monospace") {
        operation.What = EditOperation::Kind::Monospace;
        operation.Spelled = option;
        return operation;
    }
    if (option != "--align-left")
        return std::nullopt;
    operation.What = EditOperation::Kind::AlignLeft;
    // The option's check has passed: the value is a number from 0 to 4.
    operation.Amount = *decimalNumber(value);
    // Value "2" gives "--align-left=2", the text edit puts in its complaint when a glyph refuses
    // the operation.
    operation.Spelled = option + "=" + value;
    return operation;
}
