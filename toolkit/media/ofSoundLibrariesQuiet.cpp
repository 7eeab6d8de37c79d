#include "ofSoundLibrariesQuiet.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kOpenAlLogLevel = "ALSOFT_LOGLEVEL";
const char* const kOpenAlDrivers = "ALSOFT_DRIVERS";
// Every back end but JACK, in OpenAL Soft's own order (the trailing comma
// keeps the ones not named).
const char* const kAllButJack = "-jack,";

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Whether the file sets "drivers" before any section or in [general].
bool namesDrivers(const std::string& path) {
  std::ifstream in(path);
  bool general = true;
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    if (line.front() == '[') {
      general = line == "[general]";
      continue;
    }
    const size_t equals = line.find('=');
    if (general && equals != std::string::npos && trimmed(line.substr(0, equals)) == "drivers") return true;
  }
  return false;
}

std::string environmentOr(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : otherwise;
}

// ALSA's error handler has the signature (file, line, function, err, fmt, ...).
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// snd_lib_error_set_handler of the process's libasound, or null without one.
// OpenAL Soft loads the same library by the same name, so the handler set here
// is the one its ALSA back end reports through. The handle is kept: unloading
// would drop the handler with the library.
void* alsaHandlerSetter() {
  static void* setter = [] {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    return library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
  }();
  return setter;
}

}  // namespace

bool ofOpenAlDriversChosen() {
  if (std::getenv(kOpenAlDrivers) != nullptr) return true;
  const std::string home = environmentOr("HOME", "");
  std::vector<std::string> files = {"/etc/openal/alsoft.conf"};
  std::istringstream dirs(environmentOr("XDG_CONFIG_DIRS", "/etc/xdg"));
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty()) files.push_back(dir + "/alsoft.conf");
  }
  if (!home.empty()) files.push_back(home + "/.alsoftrc");
  const std::string configHome = environmentOr("XDG_CONFIG_HOME", home.empty() ? "" : home + "/.config");
  if (!configHome.empty()) files.push_back(configHome + "/alsoft.conf");
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) files.push_back((program.parent_path() / "alsoft.conf").string());
  if (const char* conf = std::getenv("ALSOFT_CONF")) files.push_back(conf);
  for (const std::string& file : files) {
    if (namesDrivers(file)) return true;
  }
  return false;
}

ofSoundLibrariesQuiet::ofSoundLibrariesQuiet() {
  setAlsaHandler_ = reinterpret_cast<AlsaErrorHandlerSetter>(alsaHandlerSetter());
  if (setAlsaHandler_) setAlsaHandler_(reinterpret_cast<void*>(&silentAlsaError));
  if (std::getenv(kOpenAlLogLevel) == nullptr) {
    setOpenAlLogLevel_ = setenv(kOpenAlLogLevel, "0", 0) == 0;
  }
  if (!ofOpenAlDriversChosen()) setOpenAlDrivers_ = setenv(kOpenAlDrivers, kAllButJack, 0) == 0;
}

ofSoundLibrariesQuiet::~ofSoundLibrariesQuiet() {
  if (setAlsaHandler_) setAlsaHandler_(nullptr);  // null: ALSA's default handler
  if (setOpenAlLogLevel_) unsetenv(kOpenAlLogLevel);
  if (setOpenAlDrivers_) unsetenv(kOpenAlDrivers);
}
