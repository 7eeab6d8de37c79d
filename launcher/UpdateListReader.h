#pragma once
// Reads an update list (the server's reply, or the saved "update.xml"):
//
//   <UPDATE_DATA_LIST>
//     <SERVER host="ftp://files.example.com/"/>
//     <CURRENT_FILES>
//       <file serverPath="..." clientPath="data/x.png" crc="3421780262" size="1234"/>
//     </CURRENT_FILES>
//   </UPDATE_DATA_LIST>
//
// For every listed file it works out the local and staging paths, compares
// the local file's CRC-32 with the listed one, queues differing files for
// download and groups every listed file by folder. A list naming a new
// launcher executable fetches only that executable and the shared libraries
// (".so" files) in this pass; the restarted launcher fetches the rest.
//
// The list comes over plain HTTP, so before anything is acted on the FTP host
// must be one of the allowed hosts and no server path may hold a line break;
// otherwise the whole list is refused. Each client path must stay inside its
// root (see ClientPath.h); an entry whose path does not is skipped.

#include <functional>
#include <string>
#include <vector>

#include "launcher/LauncherFolders.h"
#include "launcher/UpdatePlan.h"

class LogFile;
class ofxXmlSettings;

struct UpdateListContext {
  LauncherFolders folders;
  std::string launcherExePath;               // the running launcher's own file
  std::vector<std::string> allowedFtpHosts;  // compared without regard to letter case
};

enum class UpdateListOutcome {
  Read,     // the plan holds the list (possibly with nothing to download)
  Refused,  // the list is not trusted: the plan was cleared, nothing saved
};

class UpdateListReader {
 public:
  // Receives the FTP host of an accepted list (FtpDownloader::setServer).
  using ServerSink = std::function<void(const std::string& host)>;

  UpdateListReader(UpdateListContext context, LogFile& log, ServerSink setServer);

  // Reads a parsed document into the plan. The folder map keeps what earlier
  // lists put there (a refused list clears it); "update.xml" is written to
  // the working folder when at least one file must be downloaded.
  UpdateListOutcome parseUpdateList(ofxXmlSettings& xml, UpdatePlan& plan);

  // The host part of the list's server address ("ftp://host:21/path" gives
  // "host"); empty when the text is no address with an authority part.
  static std::string hostOfServerAddress(const std::string& address);
  // A listed decimal CRC-32, signed or unsigned, taken modulo 2^32; 0 when missing.
  static std::uint32_t parseListedCrc(const std::string& text);
  // A listed size; 0 when missing or negative.
  static std::int64_t parseListedSize(const std::string& text);

 private:
  bool isAllowedHost(const std::string& host) const;
  void saveList(ofxXmlSettings& xml);

  UpdateListContext context_;
  LogFile& log_;
  ServerSink setServer_;
};
