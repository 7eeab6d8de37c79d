#pragma once
// Keeps the sound libraries from printing their own errors while the audio
// device is probed.
//
// On a machine without a sound card (a server, a test runner, many classroom
// thin clients) opening the default device makes ALSA and OpenAL Soft write a
// screenful of error lines to standard error before the toolkit's own one-line
// notice that sounds play silently. While an ofSoundLibrariesQuiet lives:
//   - ALSA's error handler is a silent one (when libasound is present), and
//   - OpenAL Soft reads its log level as 0 (none), unless the user has set
//     ALSOFT_LOGLEVEL, which is then respected.
// OpenAL Soft reads its log level once, at its first call, so the guard must
// be in place around the process's first device call (ofSoundEngine does so);
// its log level then stays off for the process. When the guard ends, ALSA's
// default handler is back and the environment is as it was, so programs
// started later see the user's settings.
//
// Both settings are process-wide: the guard belongs around the one device
// probe, which ofSoundEngine serialises with its own lock.

class ofSoundLibrariesQuiet {
 public:
  ofSoundLibrariesQuiet();
  ~ofSoundLibrariesQuiet();
  ofSoundLibrariesQuiet(const ofSoundLibrariesQuiet&) = delete;
  ofSoundLibrariesQuiet& operator=(const ofSoundLibrariesQuiet&) = delete;

 private:
  using AlsaErrorHandlerSetter = int (*)(void*);
  AlsaErrorHandlerSetter setAlsaHandler_ = nullptr;
  bool setOpenAlLogLevel_ = false;
};
