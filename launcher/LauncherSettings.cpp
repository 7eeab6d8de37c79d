/*
 * Finds the launcher's XML settings file, reads it into a LauncherSettings and checks the values.
 * Only a missing or unreadable file ends load() early; after that each problem is added to the
 * result's errors and reading goes on, so one run can report several mistakes. Warnings do not
 * affect validity. The caller has to look at the result's valid flag, because the settings are
 * partly filled even when errors were found.
 */
#include "launcher/LauncherSettings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "launcher/HostAndPort.h"
#include "ofxXmlSettings.h"

namespace {

// A whole positive decimal number that fits an int; false otherwise.
bool parsePositive(const std::string& text, long maximum, long& value) {
  // Signs, spaces and decimal points are refused. The limit of ten characters keeps stol from
  // overflowing a 64-bit long, and it counts leading zeros too.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stol(text);
  // The value is already written when the range check fails, so callers may use it only after a
  // true result.
  return value > 0 && value <= maximum;
}

std::string trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return std::string();
  const size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(start, end - start + 1);
}

// Looks at the read bit for "others" only: mode 0640 passes unnoticed, 0644 is reported. A file
// that cannot be examined counts as not readable.
bool readableByOthers(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IROTH) != 0;
}

}  // namespace

std::string LauncherSettings::settingsPath(const std::string& exeFolder) {
  const char* named = std::getenv("TESMIRA_LAUNCHER_SETTINGS");
  // A variable that is set but empty counts as unset.
  if (named != nullptr && *named != '\0') return named;
  return exeFolder + "/launcher.xml";
}

LauncherSettings::LoadResult LauncherSettings::load(const std::string& path, LauncherSettings& settings) {
  LoadResult result;
  ofxXmlSettings xml;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.errors.push_back("settings file missing: " + path);
    return result;
  }
  if (!xml.loadFile(path) || !xml.pushTag("launcher")) {
    result.errors.push_back("settings file unreadable or without a <launcher> element: " + path);
    return result;
  }
  // Trims the value, so line breaks and indentation inside an element do no harm. A missing tag
  // reads as an empty string.
  auto text = [&xml](const std::string& tag) { return trimmed(xml.getValue(tag, std::string())); };

  settings.webHost = text("webHost");
  HostAndPort web;
  if (!HostAndPort::parse(settings.webHost, 80, web)) {
    result.errors.push_back("webHost missing or not host[:port]");
  }

  if (xml.tagExists("ftpUser")) settings.ftp.user = text("ftpUser");
  const std::string passwordFile = text("ftpPasswordFile");
  // A named password file takes precedence: if it cannot be read, that is an error and
  // <ftpPassword> is not tried instead.
  if (!passwordFile.empty()) {
    std::ifstream in(passwordFile, std::ios::binary);
    if (!in) {
      result.errors.push_back("the FTP password file cannot be read: " + passwordFile);
    } else {
      // Only line ends are cut from the end of the file, since editors add them; spaces stay, as
      // they may belong to the password. The inline password below is likewise taken untrimmed.
      std::string password((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
      settings.ftp.password = password;
      if (readableByOthers(passwordFile)) {
        result.warnings.push_back("the FTP password file is readable by others: " + passwordFile);
      }
    }
  } else if (xml.tagExists("ftpPassword")) {
    settings.ftp.password = xml.getValue("ftpPassword", std::string());
    if (readableByOthers(path)) {
      result.warnings.push_back("the settings file holding the FTP password is readable by others: " + path);
    }
  }

  if (xml.tagExists("ftpPort")) {
    long port = 0;
    if (parsePositive(text("ftpPort"), 65535, port)) {
      settings.ftp.port = static_cast<std::uint16_t>(port);
    } else {
      result.errors.push_back("ftpPort must be 1 to 65535");
    }
  }

  settings.ftpHosts.clear();
  if (xml.pushTag("ftpHosts")) {
    const int count = xml.getNumTags("host");
    for (int i = 0; i < count; ++i) {
      const std::string host = trimmed(xml.getValue("host", std::string(), i));
      if (!host.empty()) settings.ftpHosts.push_back(host);
    }
    // Goes back up to <launcher>; without it the tags read below would be looked up inside
    // <ftpHosts>.
    xml.popTag();
  }
  if (settings.ftpHosts.empty() && !web.host.empty()) settings.ftpHosts.push_back(web.host);

  std::string keyError;
  if (!CipherKey::fromDecimal(text("requestKeyExponent"), text("requestKeyModulus"), settings.requestKey, keyError)) {
    result.errors.push_back("request key: " + keyError);
  }

  settings.probeAddress = text("probeAddress");
  // Falls back to the webHost text including its port, so a bad webHost can be reported a second
  // time here.
  if (settings.probeAddress.empty()) settings.probeAddress = settings.webHost;
  HostAndPort probe;
  if (!HostAndPort::parse(settings.probeAddress, 80, probe)) {
    result.errors.push_back("probeAddress is not host[:port]");
  }
  settings.supportContact = xml.getValue("supportContact", std::string());

  struct Number {
    const char* tag;
    int* field;
  };
  for (const Number& n :
       {Number{"scramblerRange", &settings.scrambler.range}, Number{"scramblerOffset", &settings.scrambler.offset},
        Number{"scramblerDivisor", &settings.scrambler.divisor},
        Number{"scramblerMultiplier", &settings.scrambler.multiplier}}) {
    if (!xml.tagExists(n.tag)) continue;
    long value = 0;
    // The cap keeps the scrambler's int sum small: three terms of at most 999,999 plus an offset
    // of 1,000,000 make 3,999,997. An absent tag leaves the field as it was.
    if (parsePositive(text(n.tag), 1000000, value)) {
      *n.field = static_cast<int>(value);
    } else {
      result.errors.push_back(std::string(n.tag) + " must be a whole number above 0");
    }
  }

  if (xml.tagExists("gameExeName")) {
    settings.gameExeName = text("gameExeName");
    // A slash would turn the bare file name into a path.
    if (settings.gameExeName.empty() || settings.gameExeName.find('/') != std::string::npos) {
      result.errors.push_back("gameExeName must be a file name");
    }
  }
  result.valid = result.errors.empty();
  return result;
}
