#include "launcher/Crc32.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320u;  // 0x04C11DB7 bit-reversed

// Slicing by eight: seven more tables let the loop consume eight bytes per
// step with the same result as the byte-wise table method.
struct Crc32Tables {
  std::uint32_t table[8][256];
  Crc32Tables() {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? (kReflectedPolynomial ^ (c >> 1)) : (c >> 1);
      table[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
      for (int t = 1; t < 8; ++t) table[t][n] = (table[t - 1][n] >> 8) ^ table[0][table[t - 1][n] & 0xFFu];
    }
  }
};

const Crc32Tables& tables() {
  static const Crc32Tables instance;
  return instance;
}

}  // namespace

const std::uint32_t* buildCrc32Table() { return tables().table[0]; }

std::uint32_t continueCrc32(std::uint32_t crc, const void* bytes, std::size_t length) {
  const auto& t = tables().table;
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::uint32_t c = ~crc;
  while (length >= 8) {
    const std::uint32_t low = c ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    c = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^ t[3][p[4]] ^
        t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    p += 8;
    length -= 8;
  }
  while (length-- > 0) c = t[0][(c ^ *p++) & 0xFFu] ^ (c >> 8);
  return ~c;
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
