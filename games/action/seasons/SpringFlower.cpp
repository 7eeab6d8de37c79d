/*
 * Keeps one spring flower under its heap of snow, from a random place in a zone to full bloom. A
 * touch starts the melting, update() turns the melting into the heap's size and opacity, and once
 * little snow is left the flower grows. The scene's two picture objects are only borrowed: pose()
 * and the look methods work out place, scale, turn and opacity here, and draw() applies them
 * without changing the objects. draw() also remembers what it showed, so that changedBox() can
 * tell which part of the frame must be drawn again.
 */
#include "games/action/seasons/SpringFlower.h"

#include <utility>

#include "app/helpers/randomInt.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "scene/DrawClip.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {

// Each row is x, y, width, height: four zones down the left side, four down the right, then one at
// the top and one at the bottom of the middle. Neighbours may overlap, as the first two do between
// y 250 and 325.
constexpr float kZones[SpringFlower::kZoneCount][4] = {
    {150, 75, 380, 250},   {150, 250, 380, 250},  {150, 540, 380, 250},  {150, 820, 380, 180},
    {1350, 75, 450, 250},  {1350, 250, 450, 250}, {1350, 540, 450, 250}, {1350, 820, 450, 180},
    {600, 75, 700, 100},   {600, 920, 700, 50},
};

const char* const kLayer = "layer_spring_background";

// Pixels around a picture's box for its filtered edges.
constexpr float kEdge = 2;

// An opacity as a colour keeps it (0..255).
int opacity(float value) { return ofColor(255, 255, 255, value).a; }

// Whether the object so drawn covers no pixel: scaled to nothing, or fully
// transparent under a blend that then keeps every pixel.
bool unseen(const ofxInteractiveObject& o, float scale, int alpha) {
  // Under other blend modes a transparent picture may still change pixels, so it counts as seen.
  if (scale == 0) return true;
  const int blend = o.getBlendMode();
  return alpha == 0 && (blend == OF_BLENDMODE_ALPHA || blend == OF_BLENDMODE_ADD);
}

// Where the object's picture lands at `at`, scaled and turned about the
// object's own pivot (empty when it is unseen); false when that cannot be
// told.
bool pictureBox(const ofxInteractiveObject* o, const ofVec3f& at, float scale, const ofVec3f& turn, int alpha,
                ofRectangle& box) {
  // An unseen picture leaves the box empty and still succeeds, so it adds nothing when
  // changedBox() unites the boxes.
  box = scene::emptyBox();
  if (o == nullptr || unseen(*o, scale, alpha)) return true;
  const ofVec2f size = o->getSize();
  if (!scene::objectToLayer(ofRectangle(0, 0, size.x, size.y), at, o->getPivot(), ofVec3f(scale, scale, scale), turn,
                            box)) {
    return false;
  }
  box = scene::growBox(box, kEdge);
  return true;
}

// The object's picture drawn as the object draws itself (its blend mode,
// scaled and turned about its pivot) at this flower's place, scale, turn and
// opacity; the object itself is left as it is. Left out where the frame's
// clip cannot show it.
void drawPicture(ofxInteractiveObject& o, const ofVec3f& at, float scale, const ofVec3f& turn, int alpha) {
  ofRectangle box;
  if (unseen(o, scale, alpha)) return;
  const scene::DrawClip clip = scene::DrawClip::current();
  // Skipped only when the box is known and lies outside; if it cannot be told, the picture is
  // drawn.
  if (clip.clips() && pictureBox(&o, at, scale, turn, alpha, box) && clip.outside(box)) return;
  const ofVec3f pivot = o.getPivot();
  ofEnableBlendMode(o.getBlendMode());
  ofSetColor(255, 255, 255, alpha);
  ofPushMatrix();
  // Moving to the pivot, scaling and turning, then moving back keeps the pivot in place. With at
  // (200, 100), pivot (50, 50), scale 0.5 and no turn, the picture's corner lands at (225, 125).
  ofTranslate(at.x + pivot.x, at.y + pivot.y, at.z + pivot.z);
  ofScale(scale, scale, scale);
  ofRotateX(turn.x);
  ofRotateY(turn.y);
  ofRotateZ(turn.z);
  ofTranslate(-pivot.x, -pivot.y, -pivot.z);
  o.drawAt(0, 0);
  ofPopMatrix();
  ofSetColor(255);
  ofDisableAlphaBlending();
}

}  // namespace

ofRectangle SpringFlower::zone(int index) {
  // An index below 0 takes the first zone, one past the end the last.
  const float* z = kZones[index < 0 ? 0 : (index >= kZoneCount ? kZoneCount - 1 : index)];
  return ofRectangle(z[0], z[1], z[2], z[3]);
}

void SpringFlower::setup(ofxInteractive& scene, int index, const std::string& animationFile) {
  scene_ = &scene;
  flowerObject_ = scene.getObject(kLayer, "flower");
  snowObject_ = scene.getObject(kLayer, "snow");
  appearSound_ = scene.getObject(kLayer, "appear_sound");
  meltingSound_ = scene.getObject(kLayer, "melting_sound");
  grow_.loadFromXml(animationFile, "scaleFlower");
  turn_.loadFromXml(animationFile, "rotateFlower");
  melt_.loadFromXml(animationFile, "snowMelting");
  place(index);
}

// Also makes a used flower new again. The remembered drawing is left alone, so the next
// changedBox() covers the old place as well as the new one.
void SpringFlower::place(int index) {
  const ofRectangle z = zone(index);
  x_ = static_cast<float>(tesmira::randomInt(static_cast<int>(z.x), static_cast<int>(z.x + z.width)));
  y_ = static_cast<float>(tesmira::randomInt(static_cast<int>(z.y), static_cast<int>(z.y + z.height)));
  // A 300 x 279 box centred on the flower's point, whatever the size of the pictures.
  hitRect_ = ofRectangle(x_ - 150, y_ - 139.5f, 300, 279);
  snow_ = 100;
  snowScale_ = 1;
  waiting_ = true;
  melting_ = false;
  // Rewound and stopped: each shows its first value until played.
  for (AnimationSeq* s : {&grow_, &turn_, &melt_}) {
    s->pause();
    s->restart();
  }
  // Without this the looks would show the old place until the next update().
  pose();
}

void SpringFlower::pose() {
  if (flowerObject_ != nullptr) {
    const ofVec2f size = flowerObject_->getSize();
    flower_.at = ofVec3f(x_ - size.x / 2, y_ - size.y / 2, 0);
    flower_.scale = grow_.getValue();
    flower_.turn = ofVec3f(0, 0, turn_.getValue());
  }
  if (snowObject_ != nullptr) {
    const ofVec2f size = snowObject_->getSize();
    heap_.at = ofVec3f(x_ - size.x / 2 + 5, y_ - size.y / 2 + 5, 0);
    heap_.scale = snowScale_;
    heap_.turn = snowObject_->getRotation();
  }
}

// The heap at full size, however far it has melted.
ofRectangle SpringFlower::heapBox() const {
  if (snowObject_ == nullptr) return ofRectangle();
  const ofVec2f size = snowObject_->getSize();
  return ofRectangle(x_ - size.x / 2 + 5, y_ - size.y / 2 + 5, size.x, size.y);
}

SpringFlower::Look SpringFlower::flowerLook(float a) const {
  Look look = flower_;
  look.alpha = opacity(255 * a);
  return look;
}

// The heap fades as it shrinks: with a = 1, snow 100 gives 255 and snow 50 gives 127.5 before
// opacity() converts it.
SpringFlower::Look SpringFlower::heapLook(float a) const {
  Look look = heap_;
  look.alpha = opacity(a * ofMap(snow_, 0, 100, 0, 255));
  return look;
}

void SpringFlower::update() {
  if (scene_ == nullptr || !scene_->isLoaded()) return;
  grow_.update();
  turn_.update();
  melt_.update();
  // Read even while nothing plays, so the melting sequence must begin at 10 or more, or the flower
  // would grow untouched.
  snow_ = melt_.getValue();
  // Clamped to 0..1: snow 50 gives half size, and a value above 100 stays at full size.
  snowScale_ = ofMap(snow_, 0, 100, 0, 1, true);
  // waiting_ lets the growth and its sound start only once; place() sets it again.
  if (snow_ < 10 && waiting_) {
    grow_.play();
    turn_.play();
    waiting_ = false;
    if (appearSound_ != nullptr) appearSound_->play();
  }
  pose();
}

void SpringFlower::touch(float x, float y) {
  const bool inside =
      x > hitRect_.x && x < hitRect_.x + hitRect_.width && y > hitRect_.y && y < hitRect_.y + hitRect_.height;
  // The edges of the box count as outside. melting_ stays set until place(), so further touches do
  // not restart the melting.
  if (!inside || melting_) return;
  melting_ = true;
  melt_.play();
  if (meltingSound_ != nullptr) meltingSound_->play();
}

void SpringFlower::draw(float a) {
  // Remembered even if the clip leaves a picture out.
  drawnFlower_ = flowerLook(a);
  drawnHeap_ = heapLook(a);
  drawn_ = true;
  const Look& f = drawnFlower_;
  const Look& h = drawnHeap_;
  if (flowerObject_ != nullptr) drawPicture(*flowerObject_, f.at, f.scale, f.turn, f.alpha);
  // The heap comes second so that it covers the flower.
  if (snowObject_ != nullptr) drawPicture(*snowObject_, h.at, h.scale, h.turn, h.alpha);
  ofSetColor(255);
}

bool SpringFlower::changedBox(float a, ofRectangle& box) const {
  box = scene::emptyBox();
  const Look f = flowerLook(a), h = heapLook(a);
  // Nothing differs from the last drawing: success with an empty box.
  if (drawn_ && f == drawnFlower_ && h == drawnHeap_) return true;
  // The new looks cover where the pictures will be, the remembered ones where they must be wiped
  // away. Before the first draw() only the new two count.
  const std::pair<const ofxInteractiveObject*, const Look*> pictures[] = {
      {flowerObject_, &f}, {snowObject_, &h}, {flowerObject_, &drawnFlower_}, {snowObject_, &drawnHeap_}};
  const int count = drawn_ ? 4 : 2;
  for (int i = 0; i < count; ++i) {
    const Look& l = *pictures[i].second;
    ofRectangle one;
    // On false the box holds at best part of the change and must not be used.
    if (!pictureBox(pictures[i].first, l.at, l.scale, l.turn, l.alpha, one)) return false;
    box = scene::uniteBoxes(box, one);
  }
  return true;
}

}  // namespace action::seasons
