/*
 * Inflates one archive entry into memory block by block and hands the bytes over only once their
 * number and checksum agree with the entry's header. Every failure exit goes through report(), so
 * a partly read entry never reaches the caller.
 */
#include "scene/ZipEntry.h"

#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <exception>
#include <vector>

namespace scene {

ofBuffer readZipEntry(Poco::Zip::ZipArchive& archive, std::istream& stream, const std::string& name, std::size_t limit,
                      ZipEntryStatus* status) {
  auto report = [&](ZipEntryStatus s) {
    if (status) *status = s;
    return ofBuffer();
  };
  auto header = archive.findHeader(name);
  if (header == archive.headerEnd()) return report(ZipEntryStatus::Missing);
  // An entry that says it is larger is refused without inflating a byte.
  if (header->second.getUncompressedSize() > limit) return report(ZipEntryStatus::TooLarge);
  std::string bytes;
  try {
    stream.clear();
    Poco::Zip::ZipInputStream entry(stream, header->second, true);
    std::vector<char> block(8192);
    while (entry) {
      entry.read(block.data(), static_cast<std::streamsize>(block.size()));
      std::size_t got = static_cast<std::size_t>(entry.gcount());
      if (got == 0) break;
      // Checked before appending: with a limit of 10000, the first 8192 bytes are kept and a
      // second full block, making 16384, ends the read.
      if (bytes.size() + got > limit) {
        stream.clear();
        return report(ZipEntryStatus::TooLarge);
      }
      bytes.append(block.data(), got);
    }
    // Truncated data can end the loop like a normal end, so the size is compared too.
    if (entry.bad() || !entry.crcValid() || bytes.size() != header->second.getUncompressedSize()) {
      stream.clear();
      return report(ZipEntryStatus::Damaged);
    }
  } catch (const std::exception&) {
    stream.clear();
    return report(ZipEntryStatus::Damaged);
  }
  stream.clear();
  if (status) *status = ZipEntryStatus::Read;
  return ofBuffer(bytes.data(), bytes.size());
}

}  // namespace scene
