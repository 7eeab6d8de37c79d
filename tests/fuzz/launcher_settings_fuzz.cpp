// The launcher's settings file. Whatever it holds, the settings either come
// out valid with everything the launcher needs (a web host, a usable request
// key, valid scrambler numbers, a bare file name for the main program), or
// invalid with the reasons given; no reason or warning ever shows the FTP
// password.

#include "tests/fuzz/FuzzSupport.h"

#include "launcher/LauncherSettings.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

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
  // The same settings with a password of the harness's own choosing (the
  // fuzzer's passwords may copy the reader's fixed texts): no reason or
  // warning may show it.
  ofxXmlSettings xml;
  if (xml.loadFile(path) && xml.pushTag("launcher") && xml.tagExists("ftpPassword")) {
    const std::string secret = "pw-Secret-7f3a9c-marker";
    xml.setValue("ftpPassword", secret);
    xml.popTag();
    const std::string marked = fuzz_support::scratchFolder() + "/marked.xml";
    if (xml.saveFile(marked)) {
      ::chmod(marked.c_str(), 0600);
      LauncherSettings again;
      const LauncherSettings::LoadResult second = LauncherSettings::load(marked, again);
      for (const std::string& text : second.errors) FUZZ_CHECK(text.find(secret) == std::string::npos);
      for (const std::string& text : second.warnings) FUZZ_CHECK(text.find(secret) == std::string::npos);
    }
  }
  return 0;
}
