#pragma once
// The sky behind the board, kept as a picture while nothing it depends on
// changes.
//
// While the board turns for the other player the camera stands still, and
// the sky the camera sees is the same in every frame. A software renderer
// still pays a cube-map lookup for each sky pixel. The renderer therefore
// keeps the sky, drawn once over the cleared colour into a frame buffer of
// its own, and copies it into the target each frame, before the main pass,
// for as long as the frame's SkyFrameKey stays the same.
//
// The sky is kept only once the key has held for two frames in a row: while
// the camera glides every frame ("view into place", the orbit behind the
// menus) keeping would cost a second sky and a copy in each of them.
//
// The copy replaces the sky only where it gives the very pixels the sky pass
// gives: a single-sampled target with 8-bit normalised colour channels
// (targetTakesCopy); otherwise the renderer draws the sky as before.

#include "boardgames/scene3d/Matrix4.h"

#include <array>
#include <cstdint>
#include <functional>

namespace boardgames {

// Everything the sky's pixels depend on in one frame.
struct SkyFrameKey {
  Matrix4 projectionView;                 // the sky's proj_view_model
  std::array<int, 4> viewport{};          // where the passes draw
  std::array<float, 4> clearColour{};     // what shows where no sky falls
  float powerR = 0, powerG = 0;           // the warning glow
  uint32_t texture = 0, vertexArray = 0;  // the scene's sky
  bool operator==(const SkyFrameKey& other) const;
  bool operator!=(const SkyFrameKey& other) const { return !(*this == other); }
};

class KeptSky {
 public:
  KeptSky() = default;
  KeptSky(const KeptSky&) = delete;
  KeptSky& operator=(const KeptSky&) = delete;
  ~KeptSky();

  // Whether the bound draw target takes the copy pixel for pixel.
  static bool targetTakesCopy();
  // The frame's key. Returns true when the kept sky may stand for the sky
  // in this frame: it is kept for this key, or the key held since the last
  // frame, in which case `drawSky` draws it now (full, into the kept frame
  // buffer, bound with the viewport unchanged). Records the key either way.
  bool prepare(const SkyFrameKey& key, const std::function<void()>& drawSky);
  // Copies the kept sky into the bound draw target (within the scissor box
  // when the scissor test is on).
  void copyInto() const;
  // Whether the copy reaches every pixel of the bound draw target, so that
  // it may stand for the colour clear too (a clear the copy then overwrites
  // costs a software renderer a pass over the whole target). False where
  // the target's size cannot be told.
  bool coversTarget() const;
  // Drops the kept picture (new content, a new scene).
  void forget();

  bool holdsPicture() const { return kept_; }

 private:
  bool allocate(int width, int height);
  void release();

  SkyFrameKey last_, keptKey_;
  bool hasLast_ = false, kept_ = false;
  uint32_t framebuffer_ = 0, colour_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace boardgames
