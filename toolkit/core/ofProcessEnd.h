#pragma once
// Ending the process at once, with what must still happen first.
//
// The programs end abruptly (their loop never returns; threads may still be
// running, GL objects must not be torn down), yet some things must be put
// right on every way out, such as a display mode changed at start-up. Such
// work is registered once as a process-end handler and ofEndProcess runs it.

#include <functional>

// Ends the process at once with `status`: the process-end handlers run (the
// first call only), output is flushed, and then no exit handlers, no
// destructors (threads may still be running).
[[noreturn]] void ofEndProcess(int status);

// Adds what must be done however the process ends through ofEndProcess;
// handlers run once, latest added first.
void ofAddProcessEndHandler(std::function<void()> handler);
