// Freed memory: a frame's blocks kept at the top of the heap for the next
// frame up to the bound, more than the bound handed back, a picture-sized
// block mapped on its own. Measured by the C library's own counts.

#include "platform/process/HeapTop.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <vector>

namespace {

// The heap's size while `count` blocks of `bytes` are held (written), and
// after they are freed, last first, as the driver does with a drawn frame.
struct HeapSizes {
  std::size_t whileHeld = 0, afterFreed = 0;
  std::size_t mapped = 0;  // of the blocks, mapped on their own
};

// Takes a block and writes it, so the compiler cannot leave it out.
void* written(std::size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

HeapSizes takeAndFree(std::size_t count, std::size_t bytes) {
  std::vector<void*> blocks;
  blocks.reserve(count);  // below the blocks, so freed they reach the top
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(written(bytes));
  HeapSizes sizes;
  sizes.whileHeld = mallinfo2().arena;
  sizes.mapped = mallinfo2().hblkhd - mappedBefore;
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  sizes.afterFreed = mallinfo2().arena;
  return sizes;
}

}  // namespace

TEST(HeapTop, AFramesBlocksStayForTheNextFrameAndMoreThanTheBoundGoesBack) {
  ASSERT_TRUE(keepFrameBlocksInHeap());

  // Blocks of 512 KB and a partial frame's commands (40 blocks of 64 KB):
  // taken from the heap, all kept once freed. (The larger first: blocks
  // taken from memory the heap already keeps are never mapped.)
  for (const std::size_t bytes : {std::size_t{512} << 10, std::size_t{64} << 10}) {
    malloc_trim(0);
    const std::size_t count = (std::size_t{5} << 19) / bytes;
    const HeapSizes sizes = takeAndFree(count, bytes);
    EXPECT_EQ(sizes.mapped, 0u) << bytes;
    EXPECT_EQ(sizes.afterFreed, sizes.whileHeld) << bytes;
  }

  // 16 MB freed at once: past the bound, given back (down to the library's
  // small pad).
  malloc_trim(0);
  const HeapSizes large = takeAndFree(256, std::size_t{64} << 10);
  EXPECT_LT(large.afterFreed, large.whileHeld - kFrameHeapKeepBytes);
}

TEST(HeapTop, APictureSizedBlockIsMappedOnItsOwnAndGivenBack) {
  ASSERT_TRUE(keepFrameBlocksInHeap());
  const std::size_t picture = 1920 * 1080 * 4;
  std::free(written(picture));
  // Once one was freed, the library's default would take the next from the
  // heap; the bound keeps it mapped.
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  void* block = written(picture);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + picture);
  std::free(block);
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}
