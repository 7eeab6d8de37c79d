#include "ofSoundLibrariesQuiet.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

const char* const kOpenAlLogLevel = "ALSOFT_LOGLEVEL";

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

ofSoundLibrariesQuiet::ofSoundLibrariesQuiet() {
  setAlsaHandler_ = reinterpret_cast<AlsaErrorHandlerSetter>(alsaHandlerSetter());
  if (setAlsaHandler_) setAlsaHandler_(reinterpret_cast<void*>(&silentAlsaError));
  if (std::getenv(kOpenAlLogLevel) == nullptr) {
    setOpenAlLogLevel_ = setenv(kOpenAlLogLevel, "0", 0) == 0;
  }
}

ofSoundLibrariesQuiet::~ofSoundLibrariesQuiet() {
  if (setAlsaHandler_) setAlsaHandler_(nullptr);  // null: ALSA's default handler
  if (setOpenAlLogLevel_) unsetenv(kOpenAlLogLevel);
}
