#pragma once
// The cross in a carousel tile's corner that asks to delete the tile's
// picture. It takes presses already in scene pixels (pressAt), which the
// screen maps from the window through its fitted frame and the carousel
// hands on, so a press hits it where it is drawn whatever the window's
// shape. Ends of the image's extent count as inside.

#include <memory>

#include "ofEvent.h"
#include "ofImage.h"

namespace pictures::puzzles {

class RemoveButton {
 public:
  // `image` owned; (x, y) is the centre relative to the origin.
  RemoveButton(std::unique_ptr<ofImage> image, float x, float y, int key);
  RemoveButton(const RemoveButton&) = delete;
  RemoveButton& operator=(const RemoveButton&) = delete;

  // A press in scene pixels: while enabled and on the image, notifies
  // `pressed` with the key.
  void pressAt(float sceneX, float sceneY);
  void draw() const;

  ofEvent<int> pressed;
  float originX = 0, originY = 0;
  float x, y;
  int key;
  bool enabled = false;
  int imageWidth() const { return image_->isAllocated() ? static_cast<int>(image_->getWidth()) : 0; }
  int imageHeight() const { return image_->isAllocated() ? static_cast<int>(image_->getHeight()) : 0; }

 private:
  std::unique_ptr<ofImage> image_;
};

}  // namespace pictures::puzzles
