#pragma once
// One entry of an image-or-video collection: the loaded resource and its size.

#include <string>

#include "scene/ofxIaV2_Loader.h"

struct ofxIaV2_Item {
  ofxIaV2_Item() = default;
  ~ofxIaV2_Item();
  ofxIaV2_Item(const ofxIaV2_Item&) = delete;
  ofxIaV2_Item& operator=(const ofxIaV2_Item&) = delete;
  ofxIaV2_Item(ofxIaV2_Item&& other) noexcept;
  ofxIaV2_Item& operator=(ofxIaV2_Item&& other) noexcept;

  // Releases what the item held, loads the path; false (and no loader) when
  // it is neither a loadable image nor, unless imagesOnly, a video.
  bool load(const std::string& path, bool imagesOnly, bool extra);
  void release();
  void draw(float x, float y, float w, float h);

  ofxIaV2_Loader* loader = nullptr;  // owned
  std::string type;
  float width = 0.0f;
  float height = 0.0f;
};
