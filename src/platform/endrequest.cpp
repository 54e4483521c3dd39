#include "platform/endrequest.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Globals: a signal handler reaches nothing else.
int g_pipe[2] = {-1, -1}; // written by the signal handler, read on the user-interface thread
volatile std::sig_atomic_t g_requested = 0;
// The one notifier on the pipe (a descriptor takes one), the current handler's, owned by its owner:
// without it the pipe keeps the requests.
QPointer<QSocketNotifier> g_notifier;

// Only async-signal-safe work here: one byte into the pipe. A full pipe already holds a request.
void OnSignal(int)
{
    const int saved = errno;
    g_requested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

sigset_t EndSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals)
        sigaddset(&set, signal);
    return set;
}

void Drain()
{
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void HoldEndRequests()
{
    const sigset_t set = EndSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void KeepEndRequests()
{
    delete g_notifier; // what is in the pipe stays there
    if (g_pipe[0] < 0) {
        // Whatever happens below, a signal held back is held no longer: it reaches its handler, or
        // without one ends the process as it would have.
        const struct Release {
            ~Release()
            {
                const sigset_t set = EndSignals();
                ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
            }
        } release;
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : kEndSignals) {
            // A signal that was ignored when the process started (nohup, a background job) stays so.
            struct sigaction before {};
            if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            ::sigaction(signal, &action, nullptr);
        }
    }
}

void OnEndRequest(QObject* owner, std::function<void()> handler)
{
    KeepEndRequests();
    if (g_pipe[0] < 0 || !owner || !handler)
        return;
    // A request that came while there was no handler is still in the pipe: the new notifier reports
    // it to this handler from the event loop.
    g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, owner);
    QObject::connect(g_notifier, &QSocketNotifier::activated, g_notifier, [handler = std::move(handler)] {
        Drain();
        handler();
    });
}

bool EndRequested() { return g_requested != 0; }

} // namespace platform
