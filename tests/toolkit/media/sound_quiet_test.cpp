// Opening the audio device where there is none: the sound libraries' own error
// lines stay off the console and the toolkit's one notice remains.
//
// The missing device is made, on any machine, by pointing OpenAL Soft's ALSA
// back end at a PCM name that ALSA does not know. The libraries read their
// settings once per process, so every case runs in a child process of its own.

#include "tests/support/TempFolder.h"
#include "ofSoundEngine.h"

#include <AL/alc.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

namespace {

struct ProbeOutput {
  std::string text;  // everything the child printed, standard output and error
  int lines(const std::string& start) const {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.rfind(start, 0) == 0;
    return count;
  }
};

const char* const kAlsaOnly = "[general]\ndrivers=alsa\n[alsa]\ndevice=tesmira-no-such-pcm\n";

// Runs `probe` in a child whose sound settings (OpenAL Soft's configuration
// `settings`, the user's own configuration files out of the way) point at the
// missing device; the child then prints what ALSOFT_LOGLEVEL and
// ALSOFT_DRIVERS hold.
ProbeOutput runProbe(const TempFolder& folder, const char* userLogLevel, const std::function<void()>& probe,
                     const std::string& settings = kAlsaOnly) {
  const std::string conf = folder.write("alsoft.conf", settings);
  const std::string out = folder.file("out.txt");
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(3);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("HOME", folder.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    if (userLogLevel)
      setenv("ALSOFT_LOGLEVEL", userLogLevel, 1);
    else
      unsetenv("ALSOFT_LOGLEVEL");
    probe();
    const char* level = std::getenv("ALSOFT_LOGLEVEL");
    std::printf("log level afterwards: %s\n", level ? level : "unset");
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    std::printf("drivers afterwards: %s\n", drivers ? drivers : "unset");
    std::fflush(nullptr);
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return {readWholeFile(out)};
}

TEST(SoundDeviceProbe, TheLibrariesStayQuietAndTheNoticeRemains) {
  TempFolder folder;

  // The setting does make the libraries speak when they are called as they stand.
  ProbeOutput plain = runProbe(folder, nullptr, [] {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) alcCloseDevice(device);
  });
  EXPECT_GT(plain.lines("ALSA lib "), 0) << plain.text;
  EXPECT_GT(plain.lines("AL lib: "), 0) << plain.text;

  // The toolkit's probe: its notice, nothing of theirs, the environment as it was.
  ProbeOutput engine = runProbe(folder, nullptr, [] { EXPECT_FALSE(ofSoundEngine::instance().hasDevice()); });
  EXPECT_EQ(engine.lines("ALSA lib "), 0) << engine.text;
  EXPECT_EQ(engine.lines("AL lib: "), 0) << engine.text;
  EXPECT_NE(engine.text.find("no audio device; sounds play silently"), std::string::npos) << engine.text;
  EXPECT_NE(engine.text.find("log level afterwards: unset"), std::string::npos) << engine.text;

  // A log level the user chose is theirs: OpenAL Soft reports as asked.
  ProbeOutput asked = runProbe(folder, "1", [] { EXPECT_FALSE(ofSoundEngine::instance().hasDevice()); });
  EXPECT_GT(asked.lines("AL lib: "), 0) << asked.text;
  EXPECT_EQ(asked.lines("ALSA lib "), 0) << asked.text;
  EXPECT_NE(asked.text.find("log level afterwards: 1"), std::string::npos) << asked.text;
}

// OpenAL Soft tries its JACK back end first; without a JACK server the JACK
// client library's own thread once crashed a test program in that try (a
// core showed it in libjack while the scene loader's first sound opened the
// device). The toolkit's probe leaves JACK out unless the user chose the back
// ends, and leaves the environment as it was. OpenAL Soft's log (asked for
// by the user's level) shows which back ends it tried.
TEST(SoundDeviceProbe, JackIsLeftOutUnlessTheUserChoseTheBackEnds) {
  TempFolder folder;
  const char* const noChoice = "[alsa]\ndevice=tesmira-no-such-pcm\n";
  ProbeOutput plain = runProbe(
      folder, "3",
      [] {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device) alcCloseDevice(device);
      },
      noChoice);
  EXPECT_NE(plain.text.find("backend \"jack\""), std::string::npos) << "OpenAL Soft tries JACK: " << plain.text;

  ProbeOutput engine = runProbe(folder, "3", [] { EXPECT_FALSE(ofSoundEngine::instance().hasDevice()); }, noChoice);
  EXPECT_EQ(engine.text.find("backend \"jack\""), std::string::npos) << engine.text;
  EXPECT_EQ(engine.text.find("jack_"), std::string::npos) << engine.text;
  EXPECT_NE(engine.text.find("Initialized backend \"alsa\""), std::string::npos) << engine.text;
  EXPECT_NE(engine.text.find("drivers afterwards: unset"), std::string::npos) << engine.text;

  // Chosen in a configuration file: JACK is tried as the file says.
  ProbeOutput chosen = runProbe(folder, "3", [] { EXPECT_FALSE(ofSoundEngine::instance().hasDevice()); },
                                std::string("[general]\ndrivers = jack,alsa\n") + noChoice);
  EXPECT_NE(chosen.text.find("backend \"jack\""), std::string::npos) << chosen.text;
  EXPECT_NE(chosen.text.find("drivers afterwards: unset"), std::string::npos) << chosen.text;
}

}  // namespace
