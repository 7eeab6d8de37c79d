#pragma once
// The cross in a carousel tile's corner that asks to delete the tile's
// picture. It hears the window's mouse presses itself (Button) and maps them
// into the scene through the screen's fitted frame (the frame the puzzles
// scene is shown in), so a press hits it where it is drawn whatever the
// window's shape. Ends of the image's extent count as inside.

#include <memory>

#include "games/pictures/puzzles/Button.h"
#include "ofImage.h"

namespace scene {
class FittedFrame;
}

namespace pictures {

class RemoveButton : public Button {
 public:
  // `image` owned; (x, y) is the centre relative to the origin.
  RemoveButton(std::unique_ptr<ofImage> image, float x, float y, int key);

  void mousePressed(ofMouseEventArgs& event) override;
  // A press already in scene pixels.
  void pressAt(float sceneX, float sceneY);
  void draw() const;

  // The screen's frame, for mapping window presses; null: the window is
  // taken as showing the 1920 x 1080 scene stretched over it.
  static void setFrame(const scene::FittedFrame* frame);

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

}  // namespace pictures
