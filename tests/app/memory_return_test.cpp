// Freed memory leaves the process: the heap's freed middle is handed back
// once a load is over. Measured as the kernel sees it (/proc/self/statm).

#include "app/helpers/MemoryReturn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

double memoryReturnResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// `count` blocks of `bytes`, written through, each followed by a block that
// stays (as a scene's objects stay between its pictures), big enough to be
// taken from the heap's end rather than from a free chunk elsewhere.
constexpr std::size_t kKeptBytes = 160 * 1024;

struct Blocks {
  std::vector<char*> freed, kept;
  Blocks(int count, std::size_t bytes) {
    for (int i = 0; i < count; ++i) {
      char* block = static_cast<char*>(std::malloc(bytes));
      std::memset(block, 1, bytes);
      freed.push_back(block);
      kept.push_back(static_cast<char*>(std::malloc(kKeptBytes)));
    }
  }
  void freeBig() {
    for (char* block : freed) std::free(block);
    freed.clear();
  }
  ~Blocks() {
    freeBig();
    for (char* block : kept) std::free(block);
  }
};

}  // namespace

TEST(MemoryReturn, AFinishedLoadHandsTheHeapBack) {
  tesmira::MemoryReturn::setUp();
  tesmira::MemoryReturn memory;
  Blocks pieces(600, 100 * 1024);  // below the mapped size: from the heap
  EXPECT_FALSE(memory.update(2));
  pieces.freeBig();
  const double freed = memoryReturnResidentMb();
  for (int frame = 1; frame < tesmira::MemoryReturn::kQuietFrames; ++frame) {
    EXPECT_FALSE(memory.update(0)) << "trimmed " << frame << " frames after the load";
  }
  EXPECT_TRUE(memory.update(0));
  EXPECT_LT(memoryReturnResidentMb(), freed - 40) << "the heap's freed 58 MB stayed resident";
  // Once per load.
  for (int frame = 0; frame < 2 * tesmira::MemoryReturn::kQuietFrames; ++frame) EXPECT_FALSE(memory.update(0));
}
