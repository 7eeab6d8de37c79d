#include "effects/paint/PaintPicture.h"

namespace effects {

namespace {

// Decodes the image into its texture (the screen only draws it). A path that
// fails is forgotten, so it is reported once.
void loadForDrawing(ofImage& image, std::string& path) {
  if (path.empty()) return;
  if (image.load(path)) {
    image.keepOnlyTexture();
  } else {
    path.clear();
  }
}

}  // namespace

PaintPicture::PaintPicture(const std::string& topPath, const std::string& bottomPath)
    : topPath_(topPath), bottomPath_(bottomPath) {}

void PaintPicture::show() {
  if (shown_) return;
  shown_ = true;
  loadForDrawing(top, topPath_);
  loadForDrawing(bottom, bottomPath_);
}

void PaintPicture::hide() {
  shown_ = false;
  top.clear();
  bottom.clear();
}

}  // namespace effects
