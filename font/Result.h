#pragma once

#include <expected>
#include <new>
#include <string>
#include <utility>

// What a caller of a failed call may decide on. Most failures leave nothing to decide but the
// report; the others name what the caller does differently.
enum class ErrorKind {
    Failed,
    // The input is larger than the program reads.
    TooLarge,
    // Replacing the file by a new one would lose what the old one had (more than one name).
    WouldLoseSomething,
    // The memory ran out.
    OutOfMemory,
    // A file is where one was to be made, and was not to be replaced.
    AlreadyExists,
    // A font file shorter than its height byte says (an empty one too).
    Truncated,
    // A font file whose height byte is above 16.
    HeightTooLarge,
    // A command line the companion cannot take (its exit status 2).
    Usage,
};

// Why not: the kind for the program, the message for a person (in English; the windows put their
// own lines before it).
struct Error {
    ErrorKind kind = ErrorKind::Failed;
    std::string message;
};

// A value, or why not. Every call of the font core, the file library, the conversions and the
// editor that can fail returns this.
template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> failure(std::string why, ErrorKind kind = ErrorKind::Failed)
{
    return std::unexpected<Error>(Error{kind, std::move(why)});
}

// The cause, with what was being done put before its message; its kind stays.
inline std::unexpected<Error> failure(const std::string& context, const Error& cause)
{
    return std::unexpected<Error>(Error{cause.kind, context + cause.message});
}

// Runs a call that gives a Result; memory running out in it is one more failure, of its own kind,
// instead of an exception that would end the program.
template <class Call>
auto orOutOfMemory(Call&& call) -> decltype(call())
{
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return failure("out of memory", ErrorKind::OutOfMemory);
    }
}
