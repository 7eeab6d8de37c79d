#pragma once
// The strip of pictures from which the child picks the picture to colour in
// free mode: every picture of a folder as a thumbnail with its name, six to a
// page (three columns, two rows), pages side by side. The strip eases toward
// its page, follows a dragging finger, turns one page on a swipe of more than
// 100 px, and reports a tapped picture (imageClicked, with its file name) once
// the tap's short animation "element_image_click" has played.
//
// Points are in the owner's 1920 x 1080 layout. The owner draws the strip
// inside its own scissor box (the strip narrows it to its band and restores
// it), reads pageCount, changes page and calls applyPage, and may set
// targetScroll. Everything runs on the main thread.

#include <memory>
#include <string>
#include <vector>

#include "games/pictures/coloring/TapeImageCell.h"
#include "ofEvent.h"
#include "scene/AnimationPlayer.h"

class ofImage;
class ofxFTGLFont;

namespace pictures::coloring {

class TapeImages {
 public:
  static constexpr const char* kClickInstance = "element_image_click";
  static constexpr const char* kClickTemplate = "elementImageClick";

  TapeImages();
  ~TapeImages();
  TapeImages(const TapeImages&) = delete;
  TapeImages& operator=(const TapeImages&) = delete;

  // Lists the folder's pictures (the files that begin like a PNG, JPEG or
  // BMP, whatever their names; other entries and pictures that cannot be
  // read are passed over), sorted by absolute path, one cell per picture;
  // reads the tap animation from `animationsPath`. With
  // `stripExtension` the labels lose the file extension. The content starts
  // one strip width to the right; the owner brings the first page in.
  void setup(const std::string& folder, bool stripExtension,
             const std::string& animationsPath = "games_data/Coloring/image_tape_animations.xml");
  void update();
  // Draws the strip with the given opacity (0..1).
  void draw(float alpha);
  void mousePressed(int x, int y);
  void mouseDragged(int x, int y);
  void mouseReleased(int x, int y);
  void mouseMoved(int x, int y);
  // The press on the strip stops being the strip's (its screen gave way):
  // the strip settles on its page, with no turn and no tap.
  void letGo();
  // Clamps the page, sets the page's scroll target and reports the page.
  void applyPage();

  // Whether the point lies in the cell's slot as drawn now.
  bool isOnImage(const TapeImageCell& cell, float x, float y) const;
  const std::vector<TapeImageCell>& cells() const { return cells_; }
  bool moving() const;

  float targetScroll = 0;
  float scroll = 0;
  int pressX = -1;
  int pageCount = 0;
  int page = 0;
  ofEvent<int> pageChanged;
  ofEvent<std::wstring> imageClicked;

 private:
  void addImage(std::size_t index, bool stripExtension);
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  bool tapRunning() const { return animations_.isPlaying(kClickInstance); }

  std::vector<std::unique_ptr<ofImage>> images_;
  std::vector<std::wstring> fileNames_;
  std::vector<TapeImageCell> cells_;
  std::unique_ptr<ofxFTGLFont> font_;
  AnimationPlayer animations_;
  float lastPointerX_ = 0;
  // Last, so that they unsubscribe before anything their callbacks use goes.
  ofEventListener updateListener_, endListener_;
};

}  // namespace pictures::coloring
