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
//     ALSOFT_LOGLEVEL, which is then respected, and
//   - OpenAL Soft leaves out its JACK back end, which it otherwise tries
//     first: without a JACK server, the JACK client library's own thread
//     sometimes crashes the process while OpenAL Soft opens and closes a
//     client to try it. A choice of back ends the user made (ALSOFT_DRIVERS,
//     or "drivers" in one of OpenAL Soft's configuration files) is kept.
// OpenAL Soft reads its log level once, at its first call, so the guard must
// be in place around the process's first device call (ofSoundEngine does so);
// its log level then stays off for the process. When the guard ends, ALSA's
// default handler is back and the environment is as it was, so programs
// started later see the user's settings.
//
// The settings are process-wide: the guard belongs around the one device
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
  bool setOpenAlDrivers_ = false;
};

// Whether OpenAL Soft's back ends were chosen by the user: ALSOFT_DRIVERS, or
// a "drivers" line in the general part of a configuration file it reads
// (/etc/openal/alsoft.conf, alsoft.conf in $XDG_CONFIG_DIRS, ~/.alsoftrc,
// alsoft.conf in $XDG_CONFIG_HOME and beside the program, $ALSOFT_CONF).
bool ofOpenAlDriversChosen();
