#include "launcher/Crc32.h"

#include <fcntl.h>
#include <unistd.h>

#include <zlib.h>

#include <cerrno>
#include <vector>

namespace {

// zlib takes lengths as uInt; larger buffers go in pieces of this size.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;

}  // namespace

const std::uint32_t* buildCrc32Table() {
  // zlib's own table (the same 256 entries as the byte-wise method).
  static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t), "zlib's table entries are 32 bits");
  return reinterpret_cast<const std::uint32_t*>(get_crc_table());
}

std::uint32_t continueCrc32(std::uint32_t crc, const void* bytes, std::size_t length) {
  // zlib picks the fastest method the processor offers; its values are the
  // standard ones this function promises.
  const auto* p = static_cast<const Bytef*>(bytes);
  uLong c = crc;
  while (length > 0) {
    const std::size_t piece = length < kLargestPiece ? length : kLargestPiece;
    c = crc32(c, p, static_cast<uInt>(piece));
    p += piece;
    length -= piece;
  }
  return static_cast<std::uint32_t>(c);
}

std::uint32_t updateCrc32(const void* bytes, std::size_t length) { return continueCrc32(0, bytes, length); }

std::uint32_t computeFileCrc32(const std::string& path) {
  // Read in pieces rather than the whole file at once: the same checksum,
  // without holding a large file in memory.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::vector<unsigned char> buffer(1 << 16);
  std::uint32_t crc = 0;
  bool failed = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    if (n == 0) break;
    crc = continueCrc32(crc, buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return failed ? 0 : crc;
}
