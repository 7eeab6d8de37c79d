/*
 * Reads the launcher's command line into a plain record without ending the program on bad input.
 * The first word is tried as a hand-over process id, then the whole list is searched for the two
 * options, whose values must pass a check of the path text and of the disk. A refused value leaves
 * its field as it was and adds a note for the log.
 */
#include "launcher/LauncherArguments.h"

#include <sys/stat.h>

#include "launcher/HandOver.h"

namespace {

const std::string kProgramDataOption = "--programdata";
const std::string kSettingsOption = "--settings";

bool isFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool isNormalAbsolutePath(const std::string& path) {
  if (path.size() < 2 || path[0] != '/' || path.back() == '/') return false;
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7f || c == '\\') return false;
  }
  std::size_t start = 1;
  // Walks the path one segment at a time: "/srv/../x" yields "srv" and then "..", which is
  // refused, and "/a//b" fails on its empty second segment.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

LauncherArguments LauncherArguments::parse(const std::vector<std::string>& arguments) {
  LauncherArguments result;
  result.withoutArguments = arguments.empty();
  if (arguments.empty()) return result;
  result.firstArgument = arguments.front();
  // An option in first place is harmless here: "--settings" contains non-hexadecimal characters
  // and gives 0, meaning no hand-over.
  result.handOverPid = parseHandOverArgument(arguments.front());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word != kProgramDataOption && word != kSettingsOption) continue;
    if (i + 1 >= arguments.size()) {
      result.notes.push_back(word + " without a value, ignored");
      break;
    }
    // Advancing i consumes the value, so it is not examined again as an option name. When an
    // option is repeated, the last accepted value stays.
    const std::string& value = arguments[++i];
    if (word == kProgramDataOption) {
      if (isNormalAbsolutePath(value) && isFolder(value)) {
        result.programDataBase = value;
      } else {
        result.notes.push_back(word + " is not an existing folder given by a normal absolute path, ignored");
      }
    } else {
      if (isNormalAbsolutePath(value) && isRegularFile(value)) {
        result.settingsPath = value;
      } else {
        result.notes.push_back(word + " is not an existing file given by a normal absolute path, ignored");
      }
    }
  }
  return result;
}

LauncherArguments LauncherArguments::parse(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parse(arguments);
}
