/*
 * Turns two texts from an object file into the values that the scene code works with, the resource
 * kind and the blend mode number. Unknown text gives a neutral value and no error: readXmlValues
 * marks an object with RESOURCE_NONE as invalid but accepts blend mode 0.
 */
#include "scene/ofxInteractiveResourceType.h"

#include <unordered_map>

ofxInteractiveResourceType resourceTypeFromText(const std::string& text) {
  // Built on the first call and kept for later ones.
  static const std::unordered_map<std::string, ofxInteractiveResourceType> kTypes = {
      {"image", RESOURCE_IMAGE},
      {"video", RESOURCE_VIDEO},
      {"sound", RESOURCE_SOUND},
      {"music", RESOURCE_MUSIC},
      {"video_mask", RESOURCE_VIDEO_MASK},
      {"color_kinect", RESOURCE_COLOR_KINECT},
      {"button", RESOURCE_BUTTON},
      {"opacity_button", RESOURCE_OPACITY_BUTTON},
      {"rotation_button", RESOURCE_ROTATION_BUTTON},
      {"animation_sprite", RESOURCE_ANIMATION_SPRITE},
      {"font", RESOURCE_FONT},
      {"svg_image", RESOURCE_SVG_IMAGE},
  };
  auto found = kTypes.find(text);
  return found == kTypes.end() ? RESOURCE_NONE : found->second;
}

int blendModeFromText(const std::string& text) {
  if (text == "Alpha") return 1;
  if (text == "Add") return 2;
  if (text == "Subtract") return 3;
  if (text == "Multiply") return 4;
  if (text == "Screen") return 5;
  return 0;
}
