#pragma once
// One picture of the paint-reveal effect: the top image, uncovered by
// rubbing, over the bottom image. Only the picture on show holds its images:
// show() decodes both (with a GL context each goes into its texture at once
// and keeps no pixels), hide() lets them go; a 1920 x 1080 pair is 16 MB of
// pixels or textures, and the screen shows one picture at a time. An image
// that does not load stays empty, draws nothing and is not tried again.

#include <string>

#include "ofImage.h"

namespace effects {

class PaintPicture {
 public:
  PaintPicture(const std::string& topPath, const std::string& bottomPath);

  void show();
  void hide();
  bool isShown() const { return shown_; }

  ofImage top;
  ofImage bottom;

 private:
  std::string topPath_;
  std::string bottomPath_;
  bool shown_ = false;
};

}  // namespace effects
