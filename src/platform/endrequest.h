#pragma once
// Requests from outside to end the program: the signals by which the system, a terminal or the
// desktop asks a process to end (SIGTERM, SIGHUP, SIGINT). Each arrives as one call on the
// user-interface thread, from its event loop, so that the program can close as its window closes.
#include <functional>

class QObject;

namespace platform {

// Holds the signals back in the calling thread, and in every thread it starts afterwards, until
// OnEndRequest installs the handlers: called first in main, so that a signal that comes while the
// application connects to the display waits for them instead of ending the process on the spot.
void HoldEndRequests();

// Installs the signal handlers (once per process); from now on a request is kept, not lost, until
// OnEndRequest sets what it runs. So the handlers can be installed at the very start, before there
// is anything that could close. A signal held back since HoldEndRequests is let through once the
// handlers are in place, and is kept as any other.
void KeepEndRequests();

// Sets what a request runs (installing the handlers first when they are not yet): `handler`, for
// as long as `owner` lives. A request kept until then runs it from the event loop; once the owner
// is gone, requests are kept again for the next handler.
void OnEndRequest(QObject* owner, std::function<void()> handler);

// A request has come since the handlers were installed (it may not have reached a handler yet).
bool EndRequested();

} // namespace platform
