#pragma once
// The launcher's command line:
//
//   launcher                          started by hand
//   launcher 0000ABCD [options]       started by the previous instance, whose
//                                     process id is the first argument
//
// Options, for an instance started with raised rights (which clears the
// environment, so the values travel as arguments):
//
//   --programdata DIR    the folder that holds "Quarn Games/Tesmira/"
//                        (what TESMIRA_PROGRAMDATA names otherwise)
//   --settings FILE      the launcher's settings file
//
// Both must be absolute, normal paths (no "." or ".." segments, no control
// characters) of an existing folder and file; anything else is ignored with
// a note.

#include <cstdint>
#include <string>
#include <vector>

struct LauncherArguments {
  bool withoutArguments = true;
  std::string firstArgument;       // as given (written out by the hand-over)
  std::uint32_t handOverPid = 0;   // 0: no hand-over
  std::string programDataBase;     // validated --programdata, or empty
  std::string settingsPath;        // validated --settings, or empty
  std::vector<std::string> notes;  // what was ignored, and why

  static LauncherArguments parse(const std::vector<std::string>& arguments);  // without argv[0]
  static LauncherArguments parse(int argc, char** argv);
};

// An absolute path without ".", ".." or empty segments, backslashes or
// control characters ("/" itself is not accepted).
bool isNormalAbsolutePath(const std::string& path);
