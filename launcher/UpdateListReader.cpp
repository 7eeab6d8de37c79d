/*
 * Turns a parsed update list into a plan of files to download and install. The list as a whole is
 * checked first, its FTP host and its server paths; a failure there refuses it before the server
 * is set or a file is queued. Then each entry is resolved to a local path and compared by CRC-32,
 * and those that differ are queued. Once the launcher itself is among them, the queue is narrowed
 * to the launcher and shared libraries. A list that leads to downloads is saved for the next
 * start.
 */
#include "launcher/UpdateListReader.h"

#include <Poco/Exception.h>
#include <Poco/URI.h>

#include <algorithm>
#include <cctype>

#include "launcher/ClientPath.h"
#include "launcher/Crc32.h"
#include "launcher/FileOps.h"
#include "launcher/LogFile.h"
#include "ofxXmlSettings.h"

namespace {

bool sameHost(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool holdsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A shared library the launcher may load: "libx.so" or a versioned "libx.so.1".
// Only the file name counts, so a folder or a picture with ".so" somewhere in
// its name is not taken for one.
bool isSharedLibrary(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string suffix = ".so";
  return (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) ||
         name.find(".so.") != std::string::npos;
}

// Text from the list as it may appear in a log line: control characters
// become "?", so a list cannot write log records of its own.
std::string printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

// The digits after an optional sign and leading white space, as C's number
// readers take them; `negative` tells the sign.
std::string leadingDigits(const std::string& text, bool& negative) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t end = i;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  return text.substr(i, end - i);
}

}  // namespace

UpdateListReader::UpdateListReader(UpdateListContext context, LogFile& log, ServerSink setServer)
    : context_(std::move(context)), log_(log), setServer_(std::move(setServer)) {}

std::string UpdateListReader::hostOfServerAddress(const std::string& address) {
  try {
    // Only the host part is kept, without scheme, port or path. An address that cannot be parsed
    // gives an empty host, which isAllowedHost() refuses.
    return Poco::URI(address).getHost();
  } catch (const Poco::Exception&) {
    return std::string();
  }
}

// Accepts a CRC written as a signed or an unsigned number: the arithmetic wraps modulo 2^32, so
// "-1" and "4294967295" give the same value.
std::uint32_t UpdateListReader::parseListedCrc(const std::string& text) {
  bool negative = false;
  std::uint32_t value = 0;
  for (char digit : leadingDigits(text, negative)) value = value * 10u + static_cast<std::uint32_t>(digit - '0');
  return negative ? 0u - value : value;
}

std::int64_t UpdateListReader::parseListedSize(const std::string& text) {
  bool negative = false;
  std::int64_t value = 0;
  for (char digit : leadingDigits(text, negative)) {
    // Checked before multiplying: the largest value let through, 922337203685477579, still fits
    // after times ten plus nine. An oversized or negative number counts as 0.
    if (value > (INT64_MAX - 9) / 10) return 0;  // no real file is that large
    value = value * 10 + (digit - '0');
  }
  return negative ? 0 : value;
}

// The whole name must match, apart from upper and lower case; a subdomain of an allowed host is
// refused unless it is listed itself.
bool UpdateListReader::isAllowedHost(const std::string& host) const {
  if (host.empty()) return false;
  for (const std::string& allowed : context_.allowedFtpHosts) {
    if (sameHost(host, allowed)) return true;
  }
  return false;
}

void UpdateListReader::saveList(ofxXmlSettings& xml) {
  // Written by this process alone and readable by everyone: the next start
  // trusts the saved list only in that form.
  const std::string path = context_.folders.workFile("update.xml");
  // A failed save is only logged; the pass goes on with the plan in memory.
  if (!fileops::writeFileAtomically(path, xml.toString(), 0644)) {
    log_.addLogMessage("Unable to save " + path);
  }
}

UpdateListOutcome UpdateListReader::parseUpdateList(ofxXmlSettings& xml, UpdatePlan& plan) {
  plan.downloadList.clear();
  plan.totalBytes = 0;
  while (xml.getPushLevel() > 0) xml.popTag();

  if (xml.getNumTags("UPDATE_DATA_LIST") > 0) {
    log_.addLogMessage("Found update list!");
    xml.pushTag("UPDATE_DATA_LIST");
    const std::string host = hostOfServerAddress(xml.getAttribute("SERVER", "host", std::string()));
    // When the tag is absent the level does not change, so the count is set to 0 rather than taken
    // from the wrong level.
    const bool haveFiles = xml.pushTag("CURRENT_FILES");
    const int count = haveFiles ? xml.getNumTags("file") : 0;

    std::string refusal;
    if (!isAllowedHost(host)) refusal = "FTP host \"" + printable(host) + "\" is not an allowed host";
    // All server paths are looked at before the first entry is queued. FTP commands end at a line
    // break, so a path holding one would be cut into two commands.
    for (int i = 0; i < count && refusal.empty(); ++i) {
      if (holdsLineBreak(xml.getAttribute("file", "serverPath", std::string(), i))) {
        refusal = "a server path holds a line break";
      }
    }
    if (!refusal.empty()) {
      log_.addLogMessage("Update list refused: " + refusal);
      while (xml.getPushLevel() > 0) xml.popTag();
      plan.clear();
      return UpdateListOutcome::Refused;
    }

    if (setServer_) setServer_(host);
    log_.addLogMessage("Using ftp server: " + host);
    log_.addLogMessage("num files for check to update: " + std::to_string(count));

    for (int i = 0; i < count; ++i) {
      UpdateFileEntry entry;
      entry.serverPath = xml.getAttribute("file", "serverPath", std::string(), i);
      entry.clientPath = withoutLeadingDotSlash(xml.getAttribute("file", "clientPath", std::string(), i));
      entry.crc = parseListedCrc(xml.getAttribute("file", "crc", std::string(), i));
      entry.size = parseListedSize(xml.getAttribute("file", "size", std::string(), i));
      if (entry.clientPath.empty()) continue;

      ResolvedClientPath resolved;
      std::string error;
      // A bad client path costs only its own entry, unlike a bad host or server path, which
      // refuses the whole list.
      if (!resolveClientPath(entry.clientPath, context_.folders, resolved, error)) {
        log_.addLogMessage("Entry refused, " + error + ": " + printable(entry.clientPath));
        continue;
      }
      entry.localPath = resolved.localPath;

      // A file whose checksum already matches is not queued, and its stagingPath stays empty.
      if (computeFileCrc32(entry.localPath) != entry.crc) {
        entry.stagingPath = resolved.stagingPath;
        if (entry.localPath == context_.launcherExePath) {
          plan.launcherUpdate = true;
          log_.addLogMessage("Need download Launcher!");
          // Rebuilds the queue when the launcher is met after other files. With game, libx.so,
          // launcher and data.pak listed in that order and all differing, game is dropped here,
          // libx.so and launcher stay, and data.pak is passed over by the branch below. totalBytes
          // restarts at 0 so that dropped files are not counted.
          std::vector<UpdateFileEntry> earlier;
          earlier.swap(plan.downloadList);
          plan.totalBytes = 0;
          for (const UpdateFileEntry& queued : earlier) {
            if (isSharedLibrary(queued.localPath)) plan.queueFileForDownload(queued, log_);
          }
          plan.queueFileForDownload(entry, log_);
        } else if (plan.launcherUpdate) {
          if (isSharedLibrary(entry.localPath)) plan.queueFileForDownload(entry, log_);
        } else {
          plan.queueFileForDownload(entry, log_);
        }
      }
      // Holds each accepted entry, current or not, under its folder with a trailing slash.
      plan.folderMap[parentOf(entry.localPath) + "/"].push_back(entry);
    }
    while (xml.getPushLevel() > 0) xml.popTag();
  }

  // Also done for a list that was itself read from "update.xml"; writing it again renews its
  // modification time, from which its age is counted.
  if (!plan.downloadList.empty()) saveList(xml);
  plan.installList = plan.downloadList;
  plan.installCount = static_cast<int>(plan.installList.size());
  plan.bytesDone = 0;
  log_.addLogMessage("Total bytes to download: " + std::to_string(plan.totalBytes));
  // A document without UPDATE_DATA_LIST ends here too, with empty download and install lists.
  return UpdateListOutcome::Read;
}
