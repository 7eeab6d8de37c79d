#pragma once
// Gives the C library's free memory back to the system at the moments the
// program frees much at once, so that the resident memory follows what the
// screen on show holds:
//  - blocks of kMappedBlockBytes and more (decoded pictures, the GL driver's
//    storage of textures and frame buffers) are mapped on their own and
//    unmapped when freed. Left to itself, glibc raises that threshold to the
//    size of the first such block freed, and from then on every picture and
//    texture lands in the heap, whose freed middle stays resident;
//  - when a game closes, and once the scenes a screen loads are in (their
//    pictures decoded, uploaded and dropped), the free pages of every arena
//    are handed back (malloc_trim).

#include <cstddef>

namespace tesmira {

class MemoryReturn {
 public:
  static constexpr std::size_t kMappedBlockBytes = 256 * 1024;
  // Frames without a scene loading after which a finished load is trimmed:
  // the pictures are uploaded and their pixels dropped on the frames after
  // the loader hands them over.
  static constexpr int kQuietFrames = 30;

  // Fixes the threshold for mapped blocks; once, at the program's start.
  static void setUp();
  // Hands the free pages back now (a game was closed).
  static void trim();
  // Called every frame with the number of scenes loading: trims once when a
  // load has been over for kQuietFrames frames. True when it trimmed.
  bool update(int scenesLoading);

 private:
  bool loaded_ = true;
  int quietFrames_ = 0;
};

}  // namespace tesmira
