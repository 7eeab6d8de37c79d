#pragma once
// One picture of the paint-reveal effect: the top image, uncovered by
// rubbing, over the bottom image. Both load when the record is made; one that
// does not load stays empty and draws nothing.

#include <string>

#include "ofImage.h"

namespace effects {

class PaintPicture {
 public:
  PaintPicture(const std::string& topPath, const std::string& bottomPath);

  ofImage top;
  ofImage bottom;
};

}  // namespace effects
