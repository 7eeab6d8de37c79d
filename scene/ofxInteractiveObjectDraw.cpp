// Drawing a scene object.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofVideoPlayer.h"
#include "ofxFTGLFont.h"
#include "ofxSvg.h"
#include "scene/DrawClip.h"
#include "scene/SceneBounds.h"
#include "scene/VideoMask.h"
#include "scene/ofxInteractiveObject.h"

namespace {

// These kinds have no picture, so the draw methods return before touching any graphics state, and
// the change and box queries answer that nothing shows.
bool drawsNothing(ofxInteractiveResourceType type) { return type == RESOURCE_SOUND || type == RESOURCE_MUSIC; }

// Fully transparent under a blend that then keeps every pixel as it is
// (alpha: s.a = 0 keeps d; adding: adds s * 0). A video is drawn all the
// same: its draw takes the player's newest frame.
bool unseen(const ofxInteractiveObject& o, const ofColor& color) {
  // Subtract, multiply, screen and disabled blending are left out below: alpha 0 alone does not
  // prove there that the pixels stay as they are.
  const ofxInteractiveResourceType type = o.getType();
  if (color.a != 0 || type == RESOURCE_VIDEO || type == RESOURCE_VIDEO_MASK) return false;
  return o.getBlendMode() == OF_BLENDMODE_ALPHA || o.getBlendMode() == OF_BLENDMODE_ADD;
}
bool unseen(const ofxInteractiveObject& o) { return unseen(o, o.getColor()); }

// Scaled to nothing on an axis: whatever the turn, no pixel is covered.
bool collapsed(const ofVec3f& scale) { return scale.x == 0 || scale.y == 0; }

}  // namespace

// Sets blend, colour and matrix for drawing in the object's own coordinates; endTransform must
// follow to pop the matrix. Matrix calls reach a point in reverse order, so it is turned about the
// pivot, then scaled about it, then moved. With pivot (50, 50), scale 2, no turn and position (10,
// 0), the point (0, 0) lands at (-40, -50).
void ofxInteractiveObject::beginTransform() {
  ofEnableBlendMode(blendMode);
  ofSetColor(color);
  ofPushMatrix();
  // A parallaxValue of 0.5 gives no shift, 0 gives minus the maximum and 1 plus the maximum. With
  // 0.75 and a maximum of 40 the shift is 0.25 * 2 * 40 = 20. boxNow repeats this formula, and
  // both must stay the same or the box no longer matches the picture.
  float parallax = parallaxOn ? (parallaxValue - 0.5f) * 2.0f * parallaxMaxOffsetX : 0.0f;
  ofTranslate(position.x + parallax, position.y, position.z);
  ofTranslate(pivot.x, pivot.y, pivot.z);
  ofScale(scale.x, scale.y, scale.z);
  ofTranslate(-pivot.x, -pivot.y, -pivot.z);
  ofTranslate(pivot.x, pivot.y, pivot.z);
  ofRotateX(rotation.x);
  ofRotateY(rotation.y);
  ofRotateZ(rotation.z);
  ofTranslate(-pivot.x, -pivot.y, -pivot.z);
}

void ofxInteractiveObject::endTransform() {
  ofSetColor(255);
  ofPopMatrix();
  ofDisableAlphaBlending();
}

// Draws at the origin and leaves placing to the matrix that beginTransform has set. A resource
// that has not been created yet is a null pointer and is skipped.
void ofxInteractiveObject::drawResource() {
  switch (type) {
    case RESOURCE_VIDEO:
      if (videoPlayer) videoPlayer->draw(0, 0);
      break;
    case RESOURCE_IMAGE:
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ROTATION_BUTTON:
      if (image) image->draw(0, 0);
      break;
    case RESOURCE_ANIMATION_SPRITE:
      if (image && frameSize > 0) {
        float h = image->getHeight();
        // The frames lie side by side in one strip, so with a frameSize of 64 frame 3 starts at x
        // = 192.
        image->drawSubsection(0, 0, static_cast<float>(frameSize), h, static_cast<float>(currentFrame * frameSize), 0);
      }
      break;
    case RESOURCE_SVG_IMAGE:
      // The plain svg draw is not given the object's colour, so alpha 0 must be checked here to
      // hide the picture.
      if (svg && color.a > 0) {
        if (useSvgOpacity) {
          svg->draw();
        } else {
          svg->drawInColor(color);
        }
      }
      break;
    case RESOURCE_VIDEO_MASK:
      if (videoMask) videoMask->draw(0, 0);
      break;
    case RESOURCE_FONT:
      if (font) font->drawString(text, 0, 0);
      break;
    default:
      break;
  }
}

// Gathers the values that changedSinceDrawn compares with the last drawing. A new field that
// alters the picture belongs here too, or a change to it goes unnoticed. The text is represented
// by its version number, and loaded is included so that a finished load counts as a change.
ofxInteractiveObject::DrawnLook ofxInteractiveObject::currentLook() const {
  DrawnLook look;
  look.position = position;
  look.scale = scale;
  look.rotation = rotation;
  look.pivot = pivot;
  look.color = color;
  look.parallaxValue = parallaxValue;
  look.currentFrame = currentFrame;
  look.textVersion = textVersion;
  look.loaded = loaded;
  return look;
}

// A running video gets new frames while the fields of the look stay equal, so changedSinceDrawn
// asks this separately.
bool ofxInteractiveObject::playsVideo() const {
  if (type == RESOURCE_VIDEO) return videoPlayer && videoPlayer->isPlaying();
  if (type == RESOURCE_VIDEO_MASK) return videoMask && videoMask->isPlaying();
  return false;
}

// Compares against the look stored by draw, which is why draw stores it even when it skips the
// drawing. A fade from alpha 10 to 0 still counts as a change, because the visible picture has to
// be removed once.
bool ofxInteractiveObject::changedSinceDrawn() const {
  if (!valid || drawsNothing(type)) return false;
  if (!drawnOnce) return true;
  const DrawnLook now = currentLook();
  // Shrunk to nothing on either axis then and now: no pixel either time,
  // however it moved or played meanwhile.
  if (now.loaded && lastDrawn.loaded && collapsed(now.scale) && collapsed(lastDrawn.scale)) return false;
  // Fully transparent then and now: no pixel either time either.
  if (unseen(*this, now.color) && unseen(*this, lastDrawn.color)) return false;
  return playsVideo() || !(now == lastDrawn);
}

// Narrows changedSinceDrawn: a plain shift, resize or pivot change in x and y counts only when an
// edge of the box has moved by a whole pixel. Small steps add up as long as the object is not
// drawn in between: at 0.4 pixels a step, the third step reaches 1.2 and reports true.
bool ofxInteractiveObject::changedByAPixel() const {
  if (!changedSinceDrawn()) return false;
  if (playsVideo()) return true;
  const DrawnLook now = currentLook();
  // Takes over the last drawn x and y values, so that a difference that remains comes from
  // something else, such as colour, rotation, depth or frame. Such a change counts at once,
  // whatever its size.
  DrawnLook movedOnly = now;
  movedOnly.position.x = lastDrawn.position.x;
  movedOnly.position.y = lastDrawn.position.y;
  movedOnly.scale.x = lastDrawn.scale.x;
  movedOnly.scale.y = lastDrawn.scale.y;
  movedOnly.pivot.x = lastDrawn.pivot.x;
  movedOnly.pivot.y = lastDrawn.pivot.y;
  if (!(movedOnly == lastDrawn)) return true;
  ofRectangle then, box;
  // Without both boxes the movement cannot be measured, so the object counts as changed.
  if (!drawnBox(then) || !boxNow(box)) return true;
  // Compares the four edges and not just the position, so growth is seen too: a picture 400 wide
  // scaled about its centre from 1 to 1.01 moves its left and right edges by 2 each.
  const float moves[4] = {box.x - then.x, box.y - then.y, box.getRight() - then.getRight(),
                          box.getBottom() - then.getBottom()};
  return std::any_of(std::begin(moves), std::end(moves), [](float d) { return std::fabs(d) >= 1.0f; });
}

// Gives the box in the object's own coordinates, before any transform. True with an empty box
// means that nothing is drawn; false means that the extent is unknown, and callers must then
// assume the object may show anywhere.
bool ofxInteractiveObject::ownBox(ofRectangle& box) const {
  box = scene::emptyBox();
  if (!valid || drawsNothing(type)) return true;
  // The size comes from the resource, so it is unknown until createResource has run.
  if (!loaded) return false;
  switch (type) {
    case RESOURCE_IMAGE:
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ROTATION_BUTTON:
    case RESOURCE_ANIMATION_SPRITE:
    case RESOURCE_VIDEO: {
      const ofVec2f size = getSize();
      box = ofRectangle(0, 0, size.x, size.y);
      return true;
    }
    case RESOURCE_FONT:
      if (font) box = font->getStringBoundingBox(text, 0, 0);
      return true;
    case RESOURCE_SVG_IMAGE:
    case RESOURCE_VIDEO_MASK:
      return false;
    default:
      return true;  // a touch area draws nothing
  }
}

// Carries the own box through the same placement that beginTransform sets up for drawing. If the
// order of the transform changes there, this result must change with it. The box is meaningful
// only when true is returned.
bool ofxInteractiveObject::boxNow(ofRectangle& box) const {
  ofRectangle own;
  if (!ownBox(own)) return false;
  float parallax = parallaxOn ? (parallaxValue - 0.5f) * 2.0f * parallaxMaxOffsetX : 0.0f;
  return scene::objectToLayer(own, position + ofVec3f(parallax, 0, 0), pivot, scale, rotation, box);
}

// Answers true only when the picture surely hides everything within the box; any doubt gives
// false. Only plain images can pass, since opaquePicture_ is worked out for that kind alone.
bool ofxInteractiveObject::coversOpaquely(const ofRectangle& box) const {
  if (!valid || type != RESOURCE_IMAGE || !opaquePicture_ || color.a != 255) return false;
  // In these two modes an opaque pixel replaces what is beneath it, while the other modes mix the
  // two.
  if (blendMode != OF_BLENDMODE_ALPHA && blendMode != OF_BLENDMODE_DISABLED) return false;
  // A turned picture does not fill the corners of its bounding box, so the box test below would
  // claim too much.
  if (rotation != ofVec3f(0, 0, 0) || position.z != 0 || !(scale.x > 0 && scale.y > 0)) return false;
  ofRectangle own;
  if (!boxNow(own) || scene::isEmptyBox(own)) return false;
  // Equal edges count as covered: a picture at (0, 0) sized 1920 by 1080 covers that same box, but
  // shifted right by half a pixel it does not.
  return own.x <= box.x && own.y <= box.y && own.x + own.width >= box.x + box.width &&
         own.y + own.height >= box.y + box.height;
}

void ofxInteractiveObject::draw() { draw(scene::DrawClip::current()); }

// Stores the look and box before drawing, as the reference for the next change test. It does not
// check whether the object is valid or visible; draw does that first.
void ofxInteractiveObject::drawWhole() {
  lastDrawn = currentLook();
  drawnOnce = true;
  drawnBoxKnown_ = boxNow(drawnBox_);
  beginTransform();
  drawResource();
  endTransform();
}

// Skips the graphics work for an object that is fully transparent or lies outside the clip, but
// keeps the same records and leaves the same colour and blend state as a real drawing.
void ofxInteractiveObject::draw(const scene::DrawClip& clip) {
  if (!valid || drawsNothing(type)) return;
  ofRectangle box;
  // The order matters: the box is worked out only when the clip limits anything, and outside reads
  // it only after boxNow has filled it. An unknown box leads to drawing.
  if (!unseen(*this) && (!clip.clips() || !boxNow(box) || !clip.outside(box))) {
    drawWhole();
    return;
  }
  // Without these records a skipped object would go on reporting a change in changedSinceDrawn.
  lastDrawn = currentLook();
  drawnOnce = true;
  drawnBoxKnown_ = boxNow(drawnBox_);
  // What endTransform leaves.
  ofSetColor(255);
  ofDisableAlphaBlending();
}

// Draws at a given place without beginTransform, so the object's position, scale, rotation, colour
// and blend mode are not applied and the caller's graphics state holds. The records for the change
// tests are left alone.
void ofxInteractiveObject::drawAt(int x, int y, int w, int h) {
  if (!valid || drawsNothing(type)) return;
  // With neither a width nor a height above 0, the resource is drawn in its natural size.
  bool sized = w > 0 || h > 0;
  float fx = static_cast<float>(x);
  float fy = static_cast<float>(y);
  switch (type) {
    case RESOURCE_VIDEO:
      if (videoPlayer) {
        if (sized) {
          videoPlayer->draw(fx, fy, static_cast<float>(w), static_cast<float>(h));
        } else {
          videoPlayer->draw(fx, fy);
        }
      }
      break;
    case RESOURCE_IMAGE:
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ROTATION_BUTTON:
      if (image) {
        if (sized) {
          image->draw(fx, fy, static_cast<float>(w), static_cast<float>(h));
        } else {
          image->draw(fx, fy);
        }
      }
      break;
    case RESOURCE_ANIMATION_SPRITE:
      if (image && frameSize > 0) {
        float frameHeight = image->getHeight();
        float sx = static_cast<float>(currentFrame * frameSize);
        if (sized) {
          // Target place and size come first, then the frame's origin and size in the strip, so
          // one frame is stretched to w by h.
          image->drawSubsection(fx, fy, static_cast<float>(w), static_cast<float>(h), sx, 0,
                                static_cast<float>(frameSize), frameHeight);
        } else {
          image->drawSubsection(fx, fy, static_cast<float>(frameSize), frameHeight, sx, 0);
        }
      }
      break;
    case RESOURCE_VIDEO_MASK:
      if (videoMask) {
        if (sized) {
          videoMask->draw(x, y, w, h);
        } else {
          videoMask->draw(x, y);
        }
      }
      break;
    case RESOURCE_FONT:
      if (font) font->drawString(text, fx, fy);
      break;
    case RESOURCE_SVG_IMAGE:
      // Pictures keep their own coordinates and colours here.
      if (svg) svg->draw();
      break;
    default:
      break;
  }
}

// Draws the w by h piece that starts at (sx, sy) in the image, placed at (x, y) inside the
// object's transform. Only the image kinds cut out a piece; videos and masks are drawn whole, and
// the remaining kinds draw nothing.
void ofxInteractiveObject::drawSubsection(int x, int y, int sx, int sy, int w, int h) {
  if (!valid || drawsNothing(type) || color.a == 0) return;
  beginTransform();
  switch (type) {
    case RESOURCE_VIDEO:
      if (videoPlayer) videoPlayer->draw(0, 0);
      break;
    case RESOURCE_IMAGE:
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ROTATION_BUTTON:
      if (image) {
        // The image call takes the size before the source origin, unlike this method's own
        // parameters.
        image->drawSubsection(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                              static_cast<float>(h), static_cast<float>(sx), static_cast<float>(sy));
      }
      break;
    case RESOURCE_VIDEO_MASK:
      if (videoMask) videoMask->draw(0, 0);
      break;
    default:
      break;
  }
  endTransform();
}
