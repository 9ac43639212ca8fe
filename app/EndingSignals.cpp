#include "EndingSignals.h"

#ifdef _WIN32

#include <windows.h>

#include <atomic>

namespace {

// The console's handler runs on a thread of the system's and reaches the object only through this.
std::atomic<EndingSignals*> Receiver {nullptr};

BOOL WINAPI tellEnding(DWORD event)
{
    EndingSignals* receiver = Receiver.load();
    if (!receiver)
        return FALSE;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        QMetaObject::invokeMethod(receiver, &EndingSignals::received, Qt::QueuedConnection);
        return TRUE;
    case CTRL_CLOSE_EVENT:
        // The system ends the process as soon as this returns: the window's thread gets the few
        // seconds it allows to keep the unsaved changes and end by itself.
        QMetaObject::invokeMethod(receiver, &EndingSignals::received, Qt::QueuedConnection);
        Sleep(INFINITE);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent)
{
    Receiver.store(this);
    SetConsoleCtrlHandler(tellEnding, TRUE);
}

EndingSignals::~EndingSignals()
{
    SetConsoleCtrlHandler(tellEnding, FALSE);
    Receiver.store(nullptr);
}

#else

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Endings[] = {SIGINT, SIGTERM, SIGHUP};

// The handler's end of the pipe, as Qt's "Calling Qt Functions From Unix Signal Handlers" has it:
// a signal handler may do no more than write a byte, and reaches nothing but this.
std::atomic<int> HandlerEnd {-1};
static_assert(std::atomic<int>::is_always_lock_free);

void tellEnding(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // A full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(HandlerEnd.load(), &byte, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent)
{
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // The handler must never wait.
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    HandlerEnd.store(ends[0]);
    ReadEnd_ = ends[1];
    Notifier_ = new QSocketNotifier(qintptr(ReadEnd_), QSocketNotifier::Read, this);
    connect(Notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(ReadEnd_, bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = tellEnding;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Endings)
        ::sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals()
{
    if (ReadEnd_ < 0)
        return;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int signal : Endings)
        ::sigaction(signal, &standard, nullptr);
    ::close(HandlerEnd.exchange(-1));
    delete Notifier_;
    ::close(ReadEnd_);
}

#endif
