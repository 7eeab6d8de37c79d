#pragma once
// One file of an update list, with its places on this computer.

#include <cstdint>
#include <string>

struct UpdateFileEntry {
  std::string localPath;    // final place of the file
  std::string serverPath;   // path on the FTP server, as listed
  std::string clientPath;   // as listed, without a leading "./"
  std::string stagingPath;  // where the download waits until installation
  std::int64_t size = 0;    // as listed; for the progress and the consent text only
  std::uint32_t crc = 0;    // the expected CRC-32
};
