#pragma once
// Where the process keeps memory it frees: what the software GL driver
// frees every frame stays for the next frame; large pictures go back to the
// kernel.
//
// The driver builds each frame's commands in 64 KB blocks and frees them
// once the frame is drawn, and takes and frees blocks of a few hundred KB
// beside them. With the C library's defaults, freed memory past 128 KB at
// the top of the heap went back to the kernel and the next frame faulted
// fresh zeroed pages in, and blocks of 128 KB and more were mapped and
// unmapped each time until the library had seen one freed: on a screen that
// draws small parts ninety times a second that was a third of its CPU.
// Kept, the next frame reuses them.
//
//   - up to kFrameHeapKeepBytes freed at the top of the heap are kept; a
//     screen that frees more at once gives the rest back;
//   - blocks of kOwnMappingBytes and more (a whole-window picture is 8 MB)
//     are mapped on their own and given back when freed, so a closed game
//     does not leave its pictures in the heap.

#include <cstddef>

constexpr std::size_t kFrameHeapKeepBytes = std::size_t{8} << 20;
constexpr std::size_t kOwnMappingBytes = std::size_t{4} << 20;

// Sets both bounds for the process; false when the C library refused one.
bool keepFrameBlocksInHeap();
