#pragma once
// The hand-over between two launcher instances. A launcher that restarts
// itself with raised rights passes its own process id, written as 8
// upper-case hexadecimal digits, as the new instance's first argument; the
// new instance ends the old one before it opens its window.
//
// The argument arrives on a command line anyone can write, so the process
// it names is ended only when it really is this launcher executable (its
// file, also when an update has since replaced or moved it aside).

#include <sys/types.h>

#include <cstdint>
#include <iosfwd>
#include <string>

// "0000ABCD" for process 43981.
std::string formatHandOverArgument(std::uint32_t pid);

// The process id the argument names: 1 to 8 hexadecimal digits, either
// letter case. 0 when the text is anything else.
std::uint32_t parseHandOverArgument(const std::string& text);

// True when /proc/<pid>/exe is `launcherExePath`, the same path marked
// deleted (the file was replaced while it ran), or that path followed by
// "_old" (it was moved aside).
bool isLauncherProcess(std::uint32_t pid, const std::string& launcherExePath);

struct HandOverTimings {
  int closeWaitMillis = 3000;  // how long the old instance gets to end by itself
  int killWaitMillis = 1000;   // how long to wait after ending it by force
};

// Ends the previous instance: asks it to end (SIGTERM), waits for it, and
// ends it by force (SIGKILL) when it still runs, writing what happens to
// `out` ("Unable to find process!!!", "Still alive, will kill!!!"). A
// process that is not this launcher is left alone. Returns true when the
// named launcher is gone.
bool endPreviousLauncher(std::uint32_t pid, const std::string& launcherExePath, std::ostream& out,
                         const HandOverTimings& timings = {});
