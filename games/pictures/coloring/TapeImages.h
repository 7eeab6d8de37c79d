#pragma once
// The strip of pictures from which the child picks the picture to colour in
// free mode: every picture of a folder as a thumbnail with its name, six to a
// page (three columns, two rows), pages side by side. The strip eases toward
// its page, follows a dragging finger, turns one page on a swipe of more than
// 100 px, and reports a tapped picture (imageClicked, with its file name) once
// the tap's short animation "element_image_click" has played.
//
// The strip follows one pointer at a time: the one that pressed it (or that
// entered it dragging), until it lifts; other pointers' moves and releases
// pass it by. A tap is a press on a picture that lifts there, the pointer
// never farther than a few pixels from where it went down (a finger held
// still trembles); a stroke that began elsewhere or a swipe taps nothing.
//
// Points are in the owner's 1920 x 1080 layout. The owner draws the strip
// inside its own scissor box (the strip narrows it to its band and restores
// it), reads pageCount, changes page and calls applyPage, and may set
// targetScroll. Everything runs on the main thread.

#include <memory>
#include <string>
#include <vector>

#include "app/carousel_core/TapTravel.h"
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
  // `pointer` tells fingers and the mouse apart (any id, the same for a
  // pointer's press, drags and release).
  void mousePressed(int x, int y, int pointer = 0);
  void mouseDragged(int x, int y, int pointer = 0);
  void mouseReleased(int x, int y, int pointer = 0);
  void mouseMoved(int x, int y);
  // The press on the strip stops being the strip's (its screen gave way, or
  // the page turned under it): the strip settles on its page, with no turn
  // and no tap.
  void letGo();
  // Whether that pointer holds the strip.
  bool heldBy(int pointer) const { return held_ && holder_ == pointer; }
  // A tap under way (its animation playing) ends without choosing: its
  // picture goes back to its size and nothing is reported.
  void cancelTap();
  bool tapRunning() const { return animations_.isPlaying(kClickInstance); }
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
  // The cell whose slot holds the point as drawn now; -1 when none.
  int cellAt(float x, float y) const;

  std::vector<std::unique_ptr<ofImage>> images_;
  std::vector<std::wstring> fileNames_;
  std::vector<TapeImageCell> cells_;
  std::unique_ptr<ofxFTGLFont> font_;
  AnimationPlayer animations_;
  float lastPointerX_ = 0;
  // Whether a pointer holds the strip, which one, how far it has strayed
  // from its press, and the cell it pressed (-1: it pressed none, or it
  // entered the strip dragging).
  bool held_ = false;
  int holder_ = 0;
  carousel_core::TapTravel travel_;
  int pressedCell_ = -1;
  // Last, so that they unsubscribe before anything their callbacks use goes.
  ofEventListener updateListener_, endListener_;
};

}  // namespace pictures::coloring
