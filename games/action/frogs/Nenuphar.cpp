/*
 * Animates and draws one pond leaf as three layers: ripple, image and label. The update advances
 * the sequences and the shared drift; draw then reads their values without advancing them, so
 * update has to run first in a frame. The label's text is measured once at construction, and both
 * its painted box and its drawing are centred from that measurement.
 */
#include "games/action/frogs/Nenuphar.h"

#include <functional>

#include "ofGraphics.h"
#include "scene/SceneBounds.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

Nenuphar::Nenuphar(const std::wstring& label_, ofxInteractiveObject* image_, const Sequences& s,
                   ofxInteractiveObject* waveObject_, ofxFTGLFont* font_, bool upsideDown_, float x, float y)
    : FloatingItem(x, y, image_, s.imageShow, s.imageHide, s.pulse),
      label(label_),
      font(font_),
      home(x, y),
      labelShow(s.labelShow),
      labelHide(s.labelHide),
      wave(s.wave),
      waveHide(s.waveHide),
      waveObject(waveObject_),
      upsideDown(upsideDown_) {
  // Measured at the origin. With no loaded font or no text the bounds keep their default, and
  // labelDrawn keeps them from being used.
  if (font != nullptr && font->isLoaded() && !label.empty()) labelBounds = font->getStringBoundingBox(label, 0, 0);
}

int Nenuphar::labelAlpha() const {
  // The two sequences multiply: show 1 and hide 0.5 give 127.5, cut to 127. Values outside 0..255
  // are clamped.
  const float a = labelShow.getValue() * 255.0f * labelHide.getValue();
  return a > 0 ? (a < 255 ? static_cast<int>(a) : 255) : 0;
}

// Show 1 and hide 0.25 give 1.75, so a label grows while it fades.
float Nenuphar::labelScale() const { return labelShow.getValue() + (1.0f - labelHide.getValue()); }

void Nenuphar::update(bool drifted) {
  labelShow.update();
  labelHide.update();
  wave.update();
  waveHide.update();
  drift.update();  // the ripple's two steps
  drift.update();
  FloatingItem::update(drifted);
  drift.update();  // the label's two steps
  drift.update();
  if (drifted) showDrift();
}

bool Nenuphar::labelDrawn() const { return !label.empty() && font != nullptr && font->isLoaded(); }

ofRectangle Nenuphar::labelBox() const {
  if (!labelDrawn()) return ofRectangle(0, 0, 0, 0);
  // The glyphs' box as drawn at the label's centre, scaled and turned with
  // it, and a margin for antialiased edges.
  constexpr float kMargin = 4.0f;
  // A negative scale about the centre covers the same box as a turn by 180 degrees.
  const float s = labelScale() * (upsideDown ? -1.0f : 1.0f);
  const ofVec2f at = home + shownOffset();
  // The offsets match the drawString call in draw. Bounds of (0, -20, 100, 20) give corners (-50,
  // -10) and (50, 10).
  const ofVec2f a(labelBounds.x - labelBounds.width / 2, labelBounds.y + labelBounds.height / 2);
  const ofVec2f b = a + ofVec2f(labelBounds.width, labelBounds.height);
  ofRectangle box(at + a * s, at + b * s);
  // With a negative scale the two corners change places; this puts them back in order before the
  // margin is added.
  box.standardize();
  return scene::growBox(box, kMargin);
}

bool Nenuphar::moving() const {
  if (FloatingItem::moving() || labelShow.isPlaying || labelHide.isPlaying || wave.isPlaying || waveHide.isPlaying) {
    return true;
  }
  // The ripple and the label ride the drift as well.
  const bool labelShows = !label.empty() && labelAlpha() > 0;
  const bool rippleShows = waveObject != nullptr && waveHide.getValue() > 0 && wave.getValue() != 0;
  // Drift by itself counts as movement only while a label or ripple is visible to ride it.
  return drift.speed > 0 && (labelShows || rippleShows);
}

void Nenuphar::draw(const ofColor& colour, FrogsPicture& picture) const {
  const ofVec2f centre = home + shownOffset();
  // The ripple under the leaf.
  if (waveObject != nullptr) {
    const float w = wave.getValue();
    const ofVec2f at = centre - waveObject->getSize() * 0.5f;
    waveObject->setTargetScale(w, w, w, true);
    waveObject->setTargetColor(scene::whiteWithAlpha(waveHide.getValue() * 255.0f), true);
    waveObject->setTargetPosition(at.x, at.y, 0, false);
    waveObject->setPosition(at.x, at.y, 0);
    // A ripple at rest is transparent: drawing it would change no pixel.
    if (waveObject->getColor().a > 0 && w != 0) picture.object(*waveObject);
  }

  FloatingItem::draw(picture);

  // The label over it.
  if (!labelDrawn()) return;
  const int alpha = labelAlpha();
  const float s = labelScale();
  if (alpha > 0 && s != 0) {
    // The values that shape the label's look are handed over with its box, the text as a hash.
    picture.shape(this, labelBox(), {centre.x, centre.y, s, static_cast<float>(upsideDown), static_cast<float>(alpha),
                  static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b)},
                  std::hash<std::wstring>()(label));
  }
  // When the picture is not drawing, the label has been reported above and the graphics calls are
  // skipped.
  if (!picture.drawing()) return;
  ofSetColor(colour.r, colour.g, colour.b, alpha);
  ofPushMatrix();
  ofTranslate(centre.x, centre.y);
  if (upsideDown) ofRotateZ(180);
  ofScale(s, s, 1);
  font->drawString(label, -labelBounds.width / 2, labelBounds.height / 2);
  ofPopMatrix();
  // The draw colour is global state, so white is restored to keep later drawing untinted.
  ofSetColor(255);
}

}  // namespace action::frogs
