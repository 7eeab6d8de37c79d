#include "effects/paint/PaintPicture.h"

namespace effects {

PaintPicture::PaintPicture(const std::string& topPath, const std::string& bottomPath) {
  if (!topPath.empty()) top.load(topPath);
  if (!bottomPath.empty()) bottom.load(bottomPath);
}

}  // namespace effects
