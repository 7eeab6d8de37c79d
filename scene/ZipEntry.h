#pragma once
// Reading one entry of a zip archive into memory, with a size bound: the
// scene caches and the robot maps come from the shared working folder, where a
// small entry can claim or inflate to gigabytes.

#include <cstddef>
#include <istream>
#include <limits>
#include <string>

#include "ofBuffer.h"

namespace Poco {
namespace Zip {
class ZipArchive;
}
}  // namespace Poco

namespace scene {

// Why readZipEntry gave an empty buffer.
enum class ZipEntryStatus {
  Read,      // the whole entry is in the buffer (possibly empty)
  Missing,   // the archive has no entry of that exact name
  TooLarge,  // more than `limit` bytes came out while inflating
  Damaged,   // unknown method, inflate or checksum failure, truncated data
};

// The whole content of the entry with exactly that name, copied through the
// zip input stream in blocks of 8192 bytes. `stream` is the archive's own
// input stream. An entry whose header gives more than `limit` bytes is not
// inflated at all; bytes are counted as they are inflated, so an entry whose
// header understates its size still stops at `limit`. On any failure the
// buffer is empty and `status` (when given) says why; nothing is thrown.
ofBuffer readZipEntry(Poco::Zip::ZipArchive& archive, std::istream& stream, const std::string& name,
                      std::size_t limit = std::numeric_limits<std::size_t>::max(), ZipEntryStatus* status = nullptr);

}  // namespace scene
