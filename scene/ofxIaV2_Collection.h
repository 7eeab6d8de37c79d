#pragma once
// A numbered list of image or video resources: one file, or every file of a
// folder in ascending order of their paths, drawn by index.

#include <string>
#include <vector>

#include "scene/ofxIaV2_Item.h"

class ofxIaV2_Collection {
 public:
  ofxIaV2_Collection() = default;
  ofxIaV2_Collection(const ofxIaV2_Collection&) = delete;
  ofxIaV2_Collection& operator=(const ofxIaV2_Collection&) = delete;

  // Releases what it held. A path with a "." names one file; any other path
  // names a folder. True when at least one resource loaded.
  bool load(const std::string& path, bool imagesOnly, bool extra);
  // Draws item `index`; nothing when the index is not below the count.
  void draw(int index, float x, float y, float w, float h);

  int getCount() const { return count; }
  std::vector<ofxIaV2_Item>& getItems() { return items; }

 private:
  std::vector<ofxIaV2_Item> items;
  int count = 0;
};
