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

// Runs `probe` in a child whose sound settings point at the missing device;
// the child then prints what ALSOFT_LOGLEVEL holds.
ProbeOutput runProbe(const TempFolder& folder, const char* userLogLevel, const std::function<void()>& probe) {
  const std::string conf = folder.write("alsoft.conf", "[general]\ndrivers=alsa\n[alsa]\ndevice=tesmira-no-such-pcm\n");
  const std::string out = folder.file("out.txt");
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(3);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    if (userLogLevel)
      setenv("ALSOFT_LOGLEVEL", userLogLevel, 1);
    else
      unsetenv("ALSOFT_LOGLEVEL");
    probe();
    const char* level = std::getenv("ALSOFT_LOGLEVEL");
    std::printf("log level afterwards: %s\n", level ? level : "unset");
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

}  // namespace
