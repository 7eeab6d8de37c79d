// CRC-32 throughput: the launcher's checksum (computed through zlib) against
// zlib's crc32 and against the plain one-table, byte-at-a-time method, on
// the same random buffer. Prints MB/s for each and checks the three agree.
//
//   launcher_crc32_bench [megabytes] [rounds]     (defaults: 64 and 5)

#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "launcher/Crc32.h"

namespace {

std::uint32_t byteWiseCrc32(const unsigned char* p, std::size_t length) {
  const std::uint32_t* table = buildCrc32Table();
  // Starting from all ones and inverting at the end matches zlib's convention, so the results can
  // be compared. An empty buffer gives ~0xFFFFFFFF = 0, as zlib does. Without the all-ones start,
  // leading zero bytes would leave the checksum unchanged.
  std::uint32_t c = 0xFFFFFFFFu;
  while (length-- > 0) c = table[(c ^ *p++) & 0xFFu] ^ (c >> 8);
  return ~c;
}

// Keeps the fastest round, since interruptions can only slow one down. The checksum goes out
// through result, where the caller prints and compares it, so the timed work has a visible use.
template <class F>
double bestMegabytesPerSecond(F&& run, std::size_t bytes, int rounds, std::uint32_t& result) {
  double best = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    result = run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Decimal megabytes, while the buffer is sized in MiB: 64 MiB is 67.1 MB, so a round of 0.1 s
    // counts as 671 MB/s.
    const double rate = bytes / 1e6 / seconds;
    if (rate > best) best = rate;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::size_t size = megabytes << 20;
  std::vector<unsigned char> buffer(size);
  // The fixed seed gives the same bytes on each run, so checksums for equal sizes can be compared
  // between runs.
  std::mt19937_64 random(12345);
  for (std::size_t i = 0; i < size; i += 8) {
    const std::uint64_t word = random();
    for (std::size_t k = 0; k < 8 && i + k < size; ++k) buffer[i + k] = static_cast<unsigned char>(word >> (8 * k));
  }

  std::uint32_t ours = 0, zlibs = 0, plain = 0;
  const double oursRate = bestMegabytesPerSecond([&] { return updateCrc32(buffer.data(), size); }, size, rounds, ours);
  const double zlibRate = bestMegabytesPerSecond(
      [&] { return static_cast<std::uint32_t>(crc32(0L, buffer.data(), static_cast<uInt>(size))); }, size, rounds,
      zlibs);
  const double plainRate =
      bestMegabytesPerSecond([&] { return byteWiseCrc32(buffer.data(), size); }, size, rounds, plain);

  std::printf("buffer: %zu MiB, best of %d rounds\n", megabytes, rounds);
  std::printf("launcher updateCrc32 : %8.1f MB/s  crc %08X\n", oursRate, ours);
  std::printf("zlib crc32           : %8.1f MB/s  crc %08X\n", zlibRate, zlibs);
  std::printf("one-table byte-wise  : %8.1f MB/s  crc %08X\n", plainRate, plain);
  std::printf("launcher / zlib      : %8.2f\n", oursRate / zlibRate);
  // zlib's value is the reference for both others. A mismatch also sets the exit code, so a
  // calling script notices it.
  if (ours != zlibs || plain != zlibs) {
    std::printf("MISMATCH\n");
    return 1;
  }
  return 0;
}
