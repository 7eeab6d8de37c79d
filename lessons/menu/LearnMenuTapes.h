#pragma once
// The strip of lesson cards in a lesson chooser. The cards are the objects of
// the scene's layer "learn_tasks", laid out in a grid (column by column) on
// pages one scene width apart, each with a caption read from the lesson list
// (CardTable.h: the layout and the list's rules).
//
// The strip fades in and slides in from the right, follows a finger
// horizontally, eases back to its page (a tenth per frame at 60 frames a
// second, the scene's easing: SceneEasing.h; put on it once closer than a
// quarter of a pixel), turns pages by a swipe longer than a tenth of the
// scene width or by the arrows "left_button" and "right_button" of layer
// "learn", and reports a tapped card's name on cardEvent (the first card
// hit; the tape then hides). noticeEvent carries "on_show_tape" once it is
// ready for input. A release while the strip is still far from its page
// turns the page instead of choosing, so a card tapped where it will stand
// is chosen only once the strip stands (standsReady).
//
// A card or an arrow takes only a tap made on it: the press and the release
// both on it (a card where it is drawn at each moment, as the strip follows
// the finger across; an arrow where it stands), so a stroke begun elsewhere,
// below the cards or on another card, chooses nothing where it lifts. When
// the tape hides (a card was chosen, the chooser leaves), the arrows'
// clicks still under way end without turning a page.
//
// States: 1 hidden (after set-up), 2 showing (show), 0 ready (its arrow has
// popped up); hide() works from state 0 and the tape stays there until its
// fade-out ends, taking no touch meanwhile (a second tap on the card just
// chosen would start its lesson twice). Without the layer "learn_tasks" the
// tape does nothing. It plays its sequences on its own list of running
// records; a sequence its file lacks ends at once.

#include "lessons/menu/TapeLayout.h"
#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "scene/Animation.h"
#include "scene/AnimationSeq.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ofxFTGLFont;
class ofxInteractive;
class ofxInteractiveObject;

namespace lessons {

class LearnMenuTapes {
 public:
  explicit LearnMenuTapes(TapeLayout layout);
  ~LearnMenuTapes();
  LearnMenuTapes(const LearnMenuTapes&) = delete;
  LearnMenuTapes& operator=(const LearnMenuTapes&) = delete;

  void setup(ofxInteractive* scene);
  void update();
  void draw();
  void mousePressed(int x, int y, int button);
  void mouseDragged(int x, int y, int button);
  void mouseReleased(int x, int y, int button, bool ignore);
  // The finger on the strip no longer counts: the strip eases back to its
  // page, chooses nothing, and takes the next press.
  void letGo() { touches.clear(); }
  void show();
  void hide();
  // Click animations of the cards (and shown arrows) under the point (a tap
  // made in place).
  void interact(int x, int y) { interact(x, y, x, y, offset); }
  void nextPage();
  void previousPage();

  // Where the card is drawn (whole pixels, the current shift included).
  ofRectangle drawnRect(size_t card) const;
  bool isAnimating(const std::string& name) const;
  // Whether the tape's picture changes now: a card or background animation
  // runs, or the released tape, shown, still eases toward its page.
  bool isMoving() const;
  // Fading out after hide(): it takes no touch.
  bool leaving() const;
  // Ready (state 0) and not leaving: touches drag it, turn its pages and
  // choose its cards.
  bool takesInput() const;
  // Takes input and stands: on its page, nothing of it animating, no finger
  // on it. A tap on a card where it is drawn now chooses that card.
  bool standsReady() const;

  const TapeLayout layout;
  int state = 1;
  std::vector<Animation> animations;
  float backgroundValue = 0;
  float offset = 0;
  float targetOffset = 0;
  float startOffset = 0;
  std::vector<ofxInteractiveObject*> cards;
  std::wstring selectedCaption;
  int minOffset = 0;
  ofEvent<std::string> cardEvent;
  ofEvent<std::string> noticeEvent;
  bool hasLayer = false;
  bool shown = false;
  ofxInteractive* scene = nullptr;
  std::map<int, ofVec2f> touches;
  // The strip's shift when the finger down now went down.
  float pressOffset = 0;
  float lastX = 0, lastY = 0;
  std::vector<ofRectangle> cardRects;
  std::vector<ofVec2f> cardOffsets;
  std::vector<std::wstring> captions;
  std::unique_ptr<ofxFTGLFont> font;
  int pages = 1;

 private:
  void start(const std::string& name, const AnimationSeq& seq, ofxInteractiveObject* target);
  void stop(const std::string& name);
  void onAnimationEnd(const Animation& animation);
  void layOut();
  float sceneWidth() const;
  ofxInteractiveObject* arrow(const char* name) const;
  bool hitsCard(size_t card, float x, float y) const;
  // The card is hit where the pointer lifts and where it went down, that
  // point carried along by the strip's shift since (`downOffset` then).
  bool tappedCard(size_t card, float x, float y, float downX, float downY, float downOffset) const;
  // The pulses of the cards and arrows under both points.
  void interact(int x, int y, float downX, float downY, float downOffset);

  AnimationSeq showBackground, hideBackground, showRotateButton, tapeShowAddMenu, hideLeftRightButtons, clickButton;
};

}  // namespace lessons
