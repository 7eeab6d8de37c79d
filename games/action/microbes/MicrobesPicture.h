#pragma once
// What the microbes screen draws, and where the next picture differs from
// the last one drawn.
//
// In order: the scene's layers but for those the game places itself
// ("balls", "menu", "evilMicrobes"), each background ball (one picture per
// kind, placed for every ball), the clock while a game runs, the menu layer
// (opaque only while it is drawn, so it shows above the balls and the
// clock), each microbe (one picture per kind, placed for every microbe, then
// made transparent again) and the times of a win.
//
// Everything drawn beside the scene's layers is listed as it is drawn: the
// picture or font, where it paints and how it looks. The boxes where the
// next picture differs are those of the scene's objects that changed and of
// whatever the list gains or loses: a microbe that moved gives the box it
// left and the box it takes; one that stands still gives none.

#include <cstddef>
#include <string>
#include <vector>

#include "ofColor.h"
#include "ofRectangle.h"
#include "ofVec3f.h"

class ofTrueTypeFont;
class ofxInteractive;
class ofxInteractiveObject;

namespace action::microbes {

class MicrobesSession;
struct MicrobeLook;

class MicrobesPicture {
 public:
  // The whole picture, in the native frame, into the current target (the
  // screen clips it to a part when only a part changed).
  void draw(MicrobesSession& session, ofxInteractive& scene);
  // Where a draw now would differ from the last draw: boxes in the native
  // frame, grown by the scene's edge margin; false when that cannot be told.
  bool changedBoxes(MicrobesSession& session, ofxInteractive& scene, std::vector<ofRectangle>& boxes) const;

 private:
  // One thing drawn beside the scene's layers, as it looks.
  struct Drawn {
    const void* source = nullptr;  // the picture or the font
    ofRectangle box;               // where it paints, in the native frame
    ofVec3f position, scale, rotation;
    ofColor color;
    std::size_t text = 0;  // the text's hash
    bool operator==(const Drawn& o) const;
  };
  using List = std::vector<Drawn>;

  // Goes through the picture in drawing order, listing what is drawn beside
  // the scene's layers, and draws it all when `drawing`; false when a box
  // cannot be told.
  static bool walk(MicrobesSession& session, ofxInteractive& scene, List& list, bool drawing);
  static bool listMenu(ofxInteractive& scene, List& list);
  static void placeMicrobe(const MicrobeLook& look);
  static Drawn placed(const ofxInteractiveObject& picture, const ofRectangle& box);
  static void text(List& list, bool drawing, ofTrueTypeFont& font, const std::string& words, float x, float y,
                   const ofColor& color);

  List drawn_;
  bool drawnKnown_ = false;
};

}  // namespace action::microbes
