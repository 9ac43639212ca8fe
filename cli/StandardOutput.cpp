#include "StandardOutput.h"

#include "CliFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int Output = 1;

long writeSome(const char* bytes, std::size_t count)
{
#ifdef _WIN32
    return ::_write(Output, bytes, unsigned(count));
#else
    return long(::write(Output, bytes, count));
#endif
}

int closeOutput()
{
#ifdef _WIN32
    return ::_close(Output);
#else
    return ::close(Output);
#endif
}

// Dies of SIGPIPE, as a program whose reader went away does when the signal is not ignored.
[[noreturn]] void endAsABrokenPipe(int status)
{
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    ::raise(SIGPIPE);
#endif
    std::_Exit(status);
}

} // namespace

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this))
{
    setp(buffer_.get(), buffer_.get() + BufferSize);
}

StandardOutput::~StandardOutput()
{
    std::cout.rdbuf(previous_);
}

bool StandardOutput::drain()
{
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const long written = writeSome(next, std::size_t(pptr() - next));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            error_ = written < 0 ? errno : EIO;
        else
            next += written;
    }
    // After a failure the rest is dropped: it would fail the same way.
    setp(buffer_.get(), buffer_.get() + BufferSize);
    return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type character)
{
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        sputc(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

int StandardOutput::sync()
{
    return drain() ? 0 : -1;
}

int StandardOutput::finish(int status)
{
    std::cout.flush();
    drain();
    // A standard output closed before the program started holds nothing the program wrote: a
    // write would have failed already.
    if (error_ == 0 && closeOutput() != 0 && errno != EINTR && errno != EBADF)
        error_ = errno;
    if (error_ == EPIPE)
        endAsABrokenPipe(status);
    if (error_ != 0) {
        complain(Error {ErrorKind::Failed, std::string("standard output: ") + std::strerror(error_)});
        return ExitRefused;
    }
    return status;
}
