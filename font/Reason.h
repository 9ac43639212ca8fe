#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

// Tells the translation tools that Reason::words takes texts to translate, in the context "Reason"
// (lupdate is told so when the editor's translations are brought up to date); the compiler sees
// nothing of it.
#define DRAVIK_TRANSLATED_WORDS(context)

// Why something failed, as a person reads it, in words that a program speaking another language
// can say in its own: a template of the programs' English whose %1, %2 ... take the values in turn,
// each value either the user's own (a path, a number, a name: the same in every language) or a
// reason in turn (the cause within a failure). Said in English it is the template with the values
// put in, what the companion prints; the editor looks the template up in its translations
// (app/translations) and puts the same values into the one it finds. Every template is written
// as the first argument of Reason::words, where lupdate finds it.
struct Reason {
    DRAVIK_TRANSLATED_WORDS(Reason)

    // The template; for a value of the user's, the value itself.
    std::string Template;
    std::vector<Reason> Values;
    bool Literal = false;

    // A template and its values: a Reason goes in as words, a string or a number as it is.
    template <class... Given>
    static Reason words(std::string format, Given&&... values);
    // A value of the user's, said as it is.
    static Reason literal(std::string text) { return Reason{std::move(text), {}, true}; }
    // The parts one after another, each joined to those before it as pair joins two ("%1, %2");
    // empty words for no part.
    static Reason joined(const std::vector<Reason>& parts, const Reason& pair);

    bool empty() const { return Template.empty() && Values.empty(); }

    std::string english() const;
};

// How a value of a reason's template is put in; Result.h adds an error (its reason).
inline Reason reasonOf(Reason reason)
{
    return reason;
}
inline Reason reasonOf(std::string text)
{
    return Reason::literal(std::move(text));
}
template <std::integral Number>
Reason reasonOf(Number number)
{
    return Reason::literal(std::to_string(number));
}
// A string literal as a value would be neither translated nor plainly the user's: say which. A
// character or a truth value is no number to write out.
Reason reasonOf(const char*) = delete;
Reason reasonOf(char) = delete;
Reason reasonOf(char32_t) = delete;
Reason reasonOf(bool) = delete;

template <class... Given>
Reason Reason::words(std::string format, Given&&... values)
{
    return Reason{std::move(format), {reasonOf(std::forward<Given>(values))...}, false};
}
