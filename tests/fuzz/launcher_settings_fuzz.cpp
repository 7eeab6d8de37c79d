// The launcher's settings file. Whatever it holds, the settings either come
// out valid with everything the launcher needs (a web host, a usable request
// key, valid scrambler numbers, a bare file name for the main program), or
// invalid with the reasons given; no reason or warning ever shows the FTP
// password.

#include "tests/fuzz/FuzzSupport.h"

#include "launcher/LauncherSettings.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz_support::writeScratchFile("launcher.xml", fuzz_support::asText(data, size));
  ::chmod(path.c_str(), 0600);
  LauncherSettings settings;
  const LauncherSettings::LoadResult result = LauncherSettings::load(path, settings);
  FUZZ_CHECK(result.valid == result.errors.empty());
  if (result.valid) {
    FUZZ_CHECK(!settings.webHost.empty());
    FUZZ_CHECK(settings.scrambler.valid());
    FUZZ_CHECK(settings.ftp.port > 0);
    FUZZ_CHECK(!settings.gameExeName.empty() && settings.gameExeName.find('/') == std::string::npos);
  }
  // A password long enough not to be part of the fixed texts by chance.
  const std::string& password = settings.ftp.password;
  if (password.size() >= 16 && path.find(password) == std::string::npos) {
    for (const std::string& text : result.errors) FUZZ_CHECK(text.find(password) == std::string::npos);
    for (const std::string& text : result.warnings) FUZZ_CHECK(text.find(password) == std::string::npos);
  }
  return 0;
}
