/*
 * Drives the sliding strip of lesson cards through a sequence of named animations. Setup gathers
 * the cards and lays them out; show starts a chain in which the end of each record, handled in
 * onAnimationEnd, starts the next until input is accepted. Two numbers place the strip: offset is
 * where it is drawn, targetOffset the page it belongs to, and update eases the first toward the
 * second while no finger is down. A release pulses what was tapped, then either turns a page or
 * reports a card and hides the tape.
 */
#include "lessons/menu/LearnMenuTapes.h"

#include "lessons/core/LessonScene.h"
#include "lessons/menu/CardTable.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofxFTGLFont.h"
#include "scene/ClickPulses.h"
#include "scene/DrawClip.h"
#include "scene/SceneEasing.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <cmath>
#include <iostream>

namespace lessons {

namespace {

// Closer than this to its page, the strip takes an arrow's click.
constexpr float kArrowSettleDistance = 70;
// A tenth of the way per frame at 60 frames a second, as the scene's
// objects ease: the strip slides in as fast on a machine that draws fewer.
constexpr float kEasing = 0.1f;
// Closer than this to its page, the released strip is put on it: the
// easing would otherwise go on for a thousand frames in fractions of a
// pixel nobody sees, and the tape would never stand.
constexpr float kStandDistance = 0.25f;

// Where a card drawn at (x, y, w, h) lands once the pulse scales it about
// its middle (drawn from its whole-pixel half size, as draw() does).
ofRectangle pulsedCardBox(int x, int y, int w, int h, float pulse) {
  // The half size is cut to whole pixels but the centre is not: for x = 100, w = 301 and pulse 1,
  // the centre is 250.5, left is -150 and the box starts at 100.5. A negative pulse would give a
  // negative size, which standardize() turns into a proper box.
  const float cx = x + w / 2.0f, cy = y + h / 2.0f;
  const float left = static_cast<float>(-w / 2), top = static_cast<float>(-h / 2);
  ofRectangle box(cx + left * pulse, cy + top * pulse, w * pulse, h * pulse);
  box.standardize();
  return box;
}

}  // namespace

LearnMenuTapes::LearnMenuTapes(TapeLayout tapeLayout) : layout(std::move(tapeLayout)) {}

// Defined here because the header only forward declares ofxFTGLFont, and the unique_ptr needs the
// complete type to delete it.
LearnMenuTapes::~LearnMenuTapes() = default;

float LearnMenuTapes::sceneWidth() const {
  return scene == nullptr ? 1920.0f : static_cast<float>(scene->getNativeWidth());
}

// Looked up by name on each call and may be null, so callers check it before reading its scale; a
// record started with a null target still runs and ends in update().
ofxInteractiveObject* LearnMenuTapes::arrow(const char* name) const { return sceneObject(scene, "learn", name); }

void LearnMenuTapes::setup(ofxInteractive* hostScene) {
  scene = hostScene;
  ofxInteractiveLayer* layer = sceneLayer(scene, "learn_tasks");
  hasLayer = layer != nullptr;
  if (!hasLayer) return;
  cards = layer->getObjects();
  std::cout << "tasks.size() = " << cards.size() << std::endl;
  offset = targetOffset = backgroundValue = 0;
  showBackground.loadFromXml(layout.animationFile, "showLearnTapeBackgroundAnim");
  hideBackground.loadFromXml(layout.animationFile, "hideLearnTapeBackgroundAnim");
  showRotateButton.loadFromXml(layout.animationFile, "showRotateButton");
  tapeShowAddMenu.loadFromXml(layout.animationFile, "tapeShowAddMenu");
  hideLeftRightButtons.loadFromXml(layout.animationFile, "hideLeftRightButtons");
  clickButton.loadFromXml(layout.animationFile, "clickButton");
  state = 1;
  const int perPage = CardTable::cardsPerPage(layout);
  // Rounds up: with 10 cards to a page, 11 cards give (11 + 9) / 10 = 2 pages. No cards would give
  // 0, hence the minimum of 1.
  pages = std::max(1, static_cast<int>((cards.size() + perPage - 1) / perPage));
  // The offset that brings the last page into view: -1920 for two pages on a scene 1920 wide, 0
  // for a single page.
  minOffset = -static_cast<int>(sceneWidth() * static_cast<float>(pages - 1));
  layOut();
  font = std::make_unique<ofxFTGLFont>();
  font->loadFont(layout.fontFile, 18, true, false, false, 0, 72);
  shown = false;
}

// Shapes go in by card order, and drawing and hit tests use the card's index in cardRects,
// cardOffsets and captions, so these must stay parallel to cards.
void LearnMenuTapes::layOut() {
  std::vector<TapeCard> shapes;
  shapes.reserve(cards.size());
  for (ofxInteractiveObject* card : cards) {
    const ofVec2f size = card->getSize();
    shapes.push_back(TapeCard{card->getName(), size.x, size.y});
  }
  CardTable table;
  table.read(layout, sceneWidth(), shapes);
  cardRects = std::move(table.rects);
  cardOffsets = std::move(table.offsets);
  captions = std::move(table.captions);
}

void LearnMenuTapes::start(const std::string& name, const AnimationSeq& seq, ofxInteractiveObject* target) {
  animations.emplace_back(name, seq, target);
}

// Loops because start() appends without looking for a record of the same name, so several may be
// running.
void LearnMenuTapes::stop(const std::string& name) {
  while (isAnimationPlaying(animations, name, false)) stopAnimation(animations, name, false);
}

bool LearnMenuTapes::isAnimating(const std::string& name) const { return isAnimationPlaying(animations, name, false); }

bool LearnMenuTapes::isMoving() const {
  if (!hasLayer) return false;
  if (!animations.empty()) return true;
  // A hidden tape (its background faded out) is drawn fully transparent, and
  // its arrows not at all: its easing changes nothing on screen then.
  if (backgroundValue <= 0) return false;
  return touches.empty() && offset != targetOffset;
}

bool LearnMenuTapes::leaving() const { return isAnimating("hide_background_add_robot"); }

bool LearnMenuTapes::takesInput() const { return hasLayer && state == 0 && !leaving(); }

bool LearnMenuTapes::standsReady() const {
  // The exact comparison of floats can succeed because update() ends the easing by assigning
  // targetOffset to offset.
  return takesInput() && animations.empty() && touches.empty() && offset == targetOffset;
}

void LearnMenuTapes::update() {
  if (!hasLayer) return;
  if (touches.empty()) {
    // With an amount of 0.1, a strip at 1920 heading for 0 is at 1728 after one step.
    offset = ofLerp(offset, targetOffset, sceneEasingAmount(sceneFrameFactor(), kEasing));
    if (std::fabs(offset - targetOffset) < kStandDistance) offset = targetOffset;
  }
  for (size_t i = 0; i < animations.size();) {
    Animation& record = animations[i];
    record.seq.update();
    float v = record.seq.getValue();
    // The record's name decides what its value drives. The value is applied before the check for
    // the end, so the last one takes effect too.
    if (nameContains(record.name, "_scale") && record.target != nullptr) jumpScaleOf(record.target, v);
    if (nameContains(record.name, "_background_add_robot")) backgroundValue = v;
    if (record.seq.isPlaying) {
      ++i;
      continue;
    }
    // Copied before the erase, because the handler may append to animations, which can move the
    // vector's storage and leave a reference dangling. The index stays put, as the next record
    // slides into this slot.
    Animation ended = record;
    animations.erase(animations.begin() + static_cast<long>(i));
    onAnimationEnd(ended);  // may append records, which this pass visits too
  }
}

void LearnMenuTapes::onAnimationEnd(const Animation& animation) {
  if (!hasLayer) return;
  const std::string& name = animation.name;
  if (name == "show_background_add_robot") {
    // The slide begins only now: show() set both offsets one scene width to the right, so the
    // strip waited there while the background faded in.
    targetOffset = 0;
    start("show_tape", tapeShowAddMenu, nullptr);
    shown = true;
  } else if (name == "show_tape") {
    // Input opens when this record ends, even if the scene has no right arrow or the tape has a
    // single page.
    start("first_show_button_right_scale", showRotateButton, arrow("right_button"));
  } else if (name == "first_show_button_right_scale") {
    std::string notice = "on_show_tape";
    // Set before the notice goes out, so a listener that calls hide() at once finds the state
    // hide() requires.
    state = 0;
    ofNotifyEvent(noticeEvent, notice);
  } else if (name == "left_button_scale") {
    // The page turns when the arrow's click pulse ends, not at the tap itself.
    if (std::fabs(offset - targetOffset) < kArrowSettleDistance) previousPage();
  } else if (name == "right_button_scale") {
    if (std::fabs(offset - targetOffset) < kArrowSettleDistance) nextPage();
  } else if (name == "hide_background_add_robot") {
    state = 1;
    shown = false;
  }
}

// The index is not checked against the number of cards, and the click pulse is left out of the
// result.
ofRectangle LearnMenuTapes::drawnRect(size_t card) const {
  const ofRectangle& r = cardRects[card];
  return ofRectangle(std::floor(r.x + cardOffsets[card].x + offset), std::floor(r.y + cardOffsets[card].y),
                     std::floor(r.width), std::floor(r.height));
}

void LearnMenuTapes::draw() {
  if (!hasLayer) return;
  // A background value of 200 is fully opaque and 100 gives an alpha of 127; values beyond the
  // range are clamped.
  int alpha = static_cast<int>(ofClamp(backgroundValue / 200 * 255, 0, 255));
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, alpha);
  ofPushMatrix();
  // Until the matching pop, coordinates are those of the strip, so the boxes tested against the
  // clip below leave offset out.
  ofTranslate(offset, 0, 0);
  // A step drawn in part draws the cards and captions that reach into it
  // (each card left out saves the renderer its triangles, each caption its
  // text texture); faded out (a lesson runs in front of it), the tape would
  // change no pixel under the alpha blend, and nothing of it is drawn.
  const scene::DrawClip clip = scene::DrawClip::current();
  for (size_t i = 0; alpha > 0 && i < cards.size(); ++i) {
    const ofRectangle& r = cardRects[i];
    int x = static_cast<int>(r.x + cardOffsets[i].x), y = static_cast<int>(r.y + cardOffsets[i].y);
    int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    // The click pulse scales the card about its middle.
    float pulse = cards[i]->getScale().x;
    if (!clip.outside(pulsedCardBox(x, y, w, h, pulse))) {
      ofPushMatrix();
      ofTranslate(x + w / 2.0f, y + h / 2.0f);
      ofScale(pulse, pulse);
      cards[i]->drawAt(-w / 2, -h / 2, w, h);
      ofPopMatrix();
    }
    if (font && font->isLoaded() && !captions[i].empty()) {
      ofRectangle box = font->getStringBoundingBox(captions[i], 0, 0);
      // Centred on the card's cell, without its cardOffsets. It is drawn after the card's own
      // matrix is popped, so the click pulse does not scale it.
      const float textX = r.getCenter().x - box.width / 2, textY = r.getBottom() + box.height + 20;
      // The box measured at the origin, moved to where the caption goes.
      if (!clip.outside(ofRectangle(box.x + textX, box.y + textY, box.width, box.height))) {
        font->drawString(captions[i], textX, textY);
      }
    }
  }
  ofPopMatrix();
  ofSetColor(255);
  ofDisableAlphaBlending();
  if (backgroundValue > 0 && pages > 1) {
    // Drawn after the strip's matrix is popped, so the arrows stay in place while the strip
    // slides, and in full colour rather than with the strip's alpha.
    if (ofxInteractiveObject* left = arrow("left_button")) left->draw();
    if (ofxInteractiveObject* right = arrow("right_button")) right->draw();
  }
}

void LearnMenuTapes::mousePressed(int x, int y, int button) {
  // One finger at a time: further presses are ignored until the first is released or let go.
  if (!touches.empty()) return;
  touches[button] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  pressOffset = offset;
  if (takesInput()) {
    lastX = static_cast<float>(x);
    lastY = static_cast<float>(y);
  }
}

void LearnMenuTapes::mouseDragged(int x, int y, int button) {
  if (touches.count(button) == 0 || !takesInput()) return;
  // Only offset follows the finger; targetOffset keeps the page. A drag past either end is
  // therefore not limited here but eased back after the release.
  offset += static_cast<float>(x) - lastX;
  lastX = static_cast<float>(x);
  lastY = static_cast<float>(y);
}

bool LearnMenuTapes::hitsCard(size_t card, float x, float y) const {
  ofxInteractiveObject* object = cards[card];
  const ofRectangle& r = cardRects[card];
  ofVec2f size = object->getSize();
  ofVec3f position = object->getPosition(), target = object->getTargetPosition();
  // Moves the object for the test to where the strip shows it, its own size centred on the cell: a
  // 200 wide object in a 300 wide cell starts 50 in.
  object->setTargetPosition(r.x + offset + r.width / 2 - size.x / 2 + cardOffsets[card].x,
                            r.y + r.height / 2 - size.y / 2 + cardOffsets[card].y, position.z, true);
  bool hit = object->hitTest(x, y);
  // Target and position must both be put back before returning, or the test would leave the card
  // displaced.
  object->setTargetPosition(target);
  object->setPosition(position);
  return hit;
}

bool LearnMenuTapes::tappedCard(size_t card, float x, float y, float downX, float downY, float downOffset) const {
  // If the press was at x = 500 and the strip has since moved by -100, the card pressed is now
  // under 400, which is the point tested.
  return hitsCard(card, x, y) && hitsCard(card, downX + (offset - downOffset), downY);
}

void LearnMenuTapes::mouseReleased(int x, int y, int button, bool ignore) {
  auto finger = touches.find(button);
  if (finger == touches.end()) return;
  const ofVec2f down = finger->second;
  // Removed before the early returns, so even an ignored release frees the strip to ease and to
  // take another press.
  touches.erase(finger);
  if (ignore || !shown || leaving()) return;
  // Runs before the state check, so a tap made while the tape is still showing gets its pulse
  // although it chooses nothing.
  interact(x, y, down.x, down.y, pressOffset);
  if (state != 0) return;
  // Measures the distance to the page, not the length of the stroke. On a 1920 wide scene, an
  // offset of -200 with target 0 exceeds 192 and goes to the next page; exactly 192 does not.
  if (std::fabs(offset - targetOffset) > static_cast<int>(sceneWidth() / 10)) {
    if (offset < targetOffset) {
      nextPage();
    } else {
      previousPage();
    }
    return;
  }
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!tappedCard(i, static_cast<float>(x), static_cast<float>(y), down.x, down.y, pressOffset)) continue;
    playSound(scene, "click_play");
    // Stored before the event, so a listener can already read the caption of the chosen card.
    selectedCaption = captions[i];
    std::string name = cards[i]->getName();
    ofNotifyEvent(cardEvent, name);
    hide();
    return;  // one release chooses one card
  }
}

void LearnMenuTapes::interact(int x, int y, float downX, float downY, float downOffset) {
  if (!hasLayer) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  auto click = [&](ofxInteractiveObject* object) {
    const std::string name = object->getName();
    if (layout.logInteract) {
      std::cout << "LearnMenuTapes::interact " << name << "??&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&" << std::endl;
    }
    // A pulse under way is not started again, so quick taps on an arrow turn one page per pulse.
    if (!isAnimating(name + "_scale")) start(name + "_scale", clickButton, object);
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    ofxInteractiveObject* card = cards[i];
    // Other object types and cards scaled to zero get no pulse; mouseReleased() does not apply
    // this filter when choosing.
    if (card->getType() != RESOURCE_OPACITY_BUTTON || !(card->getScale().x > 0)) continue;
    if (tappedCard(i, px, py, downX, downY, downOffset)) click(card);
  }
  // The arrows take clicks while they are drawn.
  if (backgroundValue > 0 && pages > 1) {
    for (const char* name : {"left_button", "right_button"}) {
      ofxInteractiveObject* button = arrow(name);
      if (button == nullptr || button->getType() != RESOURCE_OPACITY_BUTTON || !(button->getScale().x > 0)) continue;
      if (button->hitTest(px, py) && button->hitTest(downX, downY)) click(button);
    }
  }
}

void LearnMenuTapes::nextPage() {
  // Pages lie to the left, so going forward lowers the target: with three pages of 1920 it goes 0,
  // -1920, -3840 and then stays there.
  targetOffset = std::max(targetOffset - sceneWidth(), static_cast<float>(minOffset));
  ofxInteractiveObject* right = arrow("right_button");
  ofxInteractiveObject* left = arrow("left_button");
  if (targetOffset == minOffset && right != nullptr && right->getScale().x > 0) {
    start("hide_button_right_scale", hideLeftRightButtons, right);
  }
  // Only an arrow at scale exactly 0 is brought back, so one that is visible or part grown is not
  // started again.
  if (left != nullptr && left->getScale().x == 0) start("show_button_left_scale", showRotateButton, left);
}

void LearnMenuTapes::previousPage() {
  targetOffset = std::min(targetOffset + sceneWidth(), 0.0f);
  ofxInteractiveObject* right = arrow("right_button");
  ofxInteractiveObject* left = arrow("left_button");
  // The mirror of nextPage(): target 0 is the first page, where the left arrow goes away.
  if (targetOffset == 0 && left != nullptr && left->getScale().x > 0) {
    start("hide_button_left_scale", hideLeftRightButtons, left);
  }
  if (right != nullptr && right->getScale().x == 0) start("show_button_right_scale", showRotateButton, right);
}

void LearnMenuTapes::show() {
  if (!hasLayer || state != 1) return;
  state = 2;
  start("show_background_add_robot", showBackground, nullptr);
  offset = targetOffset = startOffset = sceneWidth();
  // A finger left over from before would hold back the easing and block new presses.
  touches.clear();
}

void LearnMenuTapes::hide() {
  if (!hasLayer || state != 0) return;
  // A page turn tapped before the tape went turns nothing after.
  scene::endClickPulses(animations, [](const Animation& record) {
    return record.name == "left_button_scale" || record.name == "right_button_scale";
  });
  start("hide_background_add_robot", hideBackground, nullptr);
  // Show and hide records drive the scale of the same arrow, so the former must end before the
  // latter start.
  stop("show_button_left_scale");
  stop("show_button_right_scale");
  stop("show_tape");
  ofxInteractiveObject* left = arrow("left_button");
  ofxInteractiveObject* right = arrow("right_button");
  if (left != nullptr && left->getScale().x > 0) start("hide_button_left_scale", hideLeftRightButtons, left);
  if (right != nullptr && right->getScale().x > 0) start("hide_button_right_scale", hideLeftRightButtons, right);
}

}  // namespace lessons
