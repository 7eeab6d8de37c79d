// Construction, per-frame easing, hit tests, sizes, playback and accessors.
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cmath>

#include "ofImage.h"
#include "ofSoundPlayer.h"
#include "ofVideoPlayer.h"
#include "ofxFTGLFont.h"
#include "ofxSvg.h"
#include "scene/SceneEasing.h"
#include "scene/VideoMask.h"
#include "scene/ofxInteractiveLayer.h"

// Runs an object's life between loading and drawing: easing, touch tests, playback and changes of
// its values. Setters store targets, or drawn values too on a jump, and each update() moves the
// drawn values toward those targets. The object's type picks the branch in most methods, and a
// player, image or font is checked for null before use because it may not have been created. For
// rotation buttons, hitTest() leaves the touch point and touched state behind, and a later
// update() turns them into a tilt.
ofxInteractiveObject::ofxInteractiveObject(const std::string& path, ResourceArchive* resourceArchive)
    : archive(resourceArchive) {
  if (!path.empty()) loadXml(path, resourceArchive);
}

ofxInteractiveObject::~ofxInteractiveObject() {
  if (videoPlayer && videoPlayer->isLoaded()) videoPlayer->close();
  if (soundPlayer && soundPlayer->isLoaded()) soundPlayer->unload();
}

void ofxInteractiveObject::update() { update(sceneFrameFactor()); }

void ofxInteractiveObject::update(float sceneFrameFactorNow) {
  // An invalid object leaves here before anything changes, so its frame factor keeps its old value
  // as well.
  if (!valid) return;
  // Players advance ahead of the easing shortcut below; inside it, a video on an object resting at
  // its targets would stand still.
  if (type == RESOURCE_VIDEO && videoPlayer) videoPlayer->update();
  if (type == RESOURCE_VIDEO_MASK && videoMask) videoMask->update();

  frameFactor = sceneFrameFactorNow;
  // At its targets easing leaves every value as it is: most objects of a
  // still screen stand so, and each update of each scene asks them all.
  if (!(position == targetPosition && color == targetColor && scale == targetScale &&
        rotation == targetRotation)) {
    // One amount serves all four values, so they ease at the same rate.
    float t = sceneEasingAmount(frameFactor, lerpSpeed);
    position = sceneEase(position, targetPosition, t);
    color = sceneEaseColor(color, targetColor, t);
    scale = sceneEase(scale, targetScale, t);
    rotation = sceneEase(rotation, targetRotation, t);
  }

  if (type == RESOURCE_ROTATION_BUTTON) {
    // A touched button tilts toward the finger; the tilt eases in with the
    // next update's rotation step.
    if (touched) {
      // The tilt is measured from the middle of the natural size, without scale. With a 200 by 100
      // image at (0, 0), radius 100 and a maximum of 45, a touch at (150, 50) gives d = (0.5, 0)
      // and a target y rotation of 22.5. A touch below the middle gives a negative x rotation.
      ofVec2f size = getSize();
      ofVec2f centre(position.x + size.x * 0.5f, position.y + size.y * 0.5f);
      ofVec2f d = touchPoint - centre;
      if (radius != 0.0f) d /= radius;
      targetRotation.y = d.x * static_cast<float>(maxAngleDeviation);
      targetRotation.x = -(d.y * static_cast<float>(maxAngleDeviation));
    } else {
      // This runs on each update while untouched, so a target rotation set from outside on such a
      // button lasts for a single easing step.
      targetRotation.set(0, 0, 0);
    }
  }
}

bool ofxInteractiveObject::hasImagePixels() const { return image && image->getPixelsRef().isAllocated(); }

// Turns the point into an image pixel using the drawn position alone; scale, rotation and pivot
// play no part.
bool ofxInteractiveObject::alphaHit(float x, float y) const {
  if (!image) return false;
  // Truncation lets a point less than one pixel left of or above the image count as pixel 0: an
  // offset of -0.5 becomes 0, while -1 is rejected below.
  int px = static_cast<int>(x - position.x);  // truncation toward zero
  int py = static_cast<int>(y - position.y);
  int w = type == RESOURCE_ANIMATION_SPRITE ? frameSize : static_cast<int>(image->getWidth());
  int h = static_cast<int>(image->getHeight());
  if (px < 0 || px > w - 1 || py < 0 || py > h - 1) return false;
  int column = px;
  // Frames lie side by side, so the column is moved to the current one: frame 3 of size 64 with px
  // 10 reads column 202.
  if (type == RESOURCE_ANIMATION_SPRITE) column += currentFrame * frameSize;
  if (!hitAlpha.empty()) {
    const int iw = static_cast<int>(image->getWidth());
    // px fits within one frame, but the shifted column can pass the end of a strip shorter than
    // its frames claim; that is a miss.
    if (column < 0 || column >= iw) return false;
    return hitAlpha[static_cast<std::size_t>(py) * static_cast<std::size_t>(iw) + static_cast<std::size_t>(column)] > 0;
  }
  // Without kept alpha the image's own pixels are read, and if those are gone too, nothing is hit.
  if (!hasImagePixels()) return false;
  const ofPixels& pixels = image->getPixelsRef();
  if (column < 0 || column >= static_cast<int>(pixels.getWidth()) || py >= static_cast<int>(pixels.getHeight())) {
    return false;
  }
  return pixels.getColor(column, py).a > 0;
}

bool ofxInteractiveObject::hitTest(float x, float y) {
  switch (type) {
    case RESOURCE_ROTATION_BUTTON: {
      // The point is recorded even for a miss, and touched is overwritten by each test, so a test
      // outside the radius releases the button.
      touchPoint.set(x, y);
      float dx = x - (position.x + pivot.x);
      float dy = y - (position.y + pivot.y);
      touched = std::sqrt(dx * dx + dy * dy) <= radius;
      return touched;
    }
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ANIMATION_SPRITE:
      return alphaHit(x, y);
    default:
      // The object's position is not added, so the hit rectangle must be in the same frame as the
      // point.
      return hitRect.inside(x, y);
  }
}

ofVec2f ofxInteractiveObject::getSize() const {
  switch (type) {
    case RESOURCE_IMAGE:
    case RESOURCE_OPACITY_BUTTON:
    case RESOURCE_ROTATION_BUTTON:
      if (image) return ofVec2f(image->getWidth(), image->getHeight());
      break;
    case RESOURCE_VIDEO:
      if (videoPlayer) return ofVec2f(videoPlayer->getWidth(), videoPlayer->getHeight());
      break;
    case RESOURCE_ANIMATION_SPRITE:
      // A sprite reports one frame's width, not that of the whole strip.
      if (image) return ofVec2f(static_cast<float>(frameSize), image->getHeight());
      break;
    case RESOURCE_SVG_IMAGE:
      if (svg) return ofVec2f(svg->getWidth(), svg->getHeight());
      break;
    case RESOURCE_FONT:
      if (font) {
        ofRectangle box = font->getStringBoundingBox(text, 0, 0);
        return ofVec2f(box.width, box.height);
      }
      break;
    default:
      break;
  }
  return ofVec2f(0, 0);
}

void ofxInteractiveObject::play() {
  switch (type) {
    case RESOURCE_VIDEO:
      if (videoPlayer) videoPlayer->play();
      break;
    case RESOURCE_VIDEO_MASK:
      if (videoMask) videoMask->play();
      break;
    case RESOURCE_SOUND:
      if (soundPlayer && soundPlayer->isLoaded()) soundPlayer->play();
      break;
    default:
      break;
  }
}

void ofxInteractiveObject::stop() {
  switch (type) {
    case RESOURCE_VIDEO:
      if (videoPlayer) videoPlayer->stop();
      break;
    case RESOURCE_VIDEO_MASK:
      if (videoMask) videoMask->stop();
      break;
    case RESOURCE_SOUND:
      if (soundPlayer) soundPlayer->stop();
      break;
    default:
      break;
  }
}

bool ofxInteractiveObject::isFinished() const {
  // A player that does not exist or holds no movie has nothing left to
  // play: whoever waits for it goes on.
  switch (type) {
    case RESOURCE_VIDEO:
      // Only a position of exactly 1 counts as the end; 0.999 is still playing.
      return !videoPlayer || !videoPlayer->isLoaded() || videoPlayer->getPosition() == 1.0f;
    case RESOURCE_VIDEO_MASK:
      return !videoMask || !videoMask->getMainVideo().isLoaded() || videoMask->getMainVideo().getPosition() == 1.0f;
    case RESOURCE_SOUND:
      // A sound that was never started also counts as finished.
      return !soundPlayer || !soundPlayer->isPlaying();
    default:
      // Other kinds never report an end, so a wait on an image would not return.
      return false;
  }
}

float ofxInteractiveObject::getPlaybackPosition() const {
  switch (type) {
    case RESOURCE_VIDEO:
      // -1 means there is no player, which keeps it apart from position 0 at the start.
      return videoPlayer ? videoPlayer->getPosition() : -1.0f;
    case RESOURCE_VIDEO_MASK:
      return videoMask ? videoMask->getMainVideo().getPosition() : -1.0f;
    case RESOURCE_SOUND:
      return soundPlayer ? soundPlayer->getPosition() : -1.0f;
    default:
      return -1.0f;
  }
}

void ofxInteractiveObject::setVolumeFactor(float factor) {
  // The factor is applied to the stored volume, which stays unchanged, so calls do not add up:
  // volume 0.5 with factor 0.5 plays at 0.25, and factor 1 brings back 0.5.
  if (type == RESOURCE_SOUND && soundPlayer && soundPlayer->isLoaded()) soundPlayer->setVolume(volume * factor);
  if (type == RESOURCE_VIDEO && videoPlayer && videoPlayer->isLoaded()) videoPlayer->setVolume(volume * factor);
  if (type == RESOURCE_VIDEO_MASK && videoMask && videoMask->getMainVideo().isLoaded()) {
    // The mask's main video takes whole volumes only (0.5 plays silent).
    videoMask->getMainVideo().setVolume(std::trunc(volume * factor));
  }
}

void ofxInteractiveObject::setTargetPosition(const ofVec3f& value, bool jump) {
  if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) return;
  targetPosition = value;
  if (jump) position = value;
}

void ofxInteractiveObject::setTargetPosition(float x, float y, float z, bool jump) {
  setTargetPosition(ofVec3f(x, y, z), jump);
}

// The target stays as it was, so the next update() starts easing the object back toward it unless
// both agree.
void ofxInteractiveObject::setPosition(const ofVec3f& value) { position = value; }
void ofxInteractiveObject::setPosition(float x, float y, float z) { position.set(x, y, z); }
void ofxInteractiveObject::setBasePosition(const ofVec3f& value) { basePosition = value; }

void ofxInteractiveObject::setTargetScale(const ofVec3f& value, bool jump) {
  targetScale = value;
  if (jump) scale = value;
}

void ofxInteractiveObject::setTargetScale(float x, float y, float z, bool jump) {
  setTargetScale(ofVec3f(x, y, z), jump);
}

void ofxInteractiveObject::setTargetRotation(const ofVec3f& value, bool jump) {
  targetRotation = value;
  if (jump) rotation = value;
}

void ofxInteractiveObject::setTargetRotation(float x, float y, float z, bool jump) {
  setTargetRotation(ofVec3f(x, y, z), jump);
}

void ofxInteractiveObject::setTargetColor(const ofColor& value, bool jump) {
  targetColor = value;
  if (jump) color = value;
}

void ofxInteractiveObject::setColor(const ofColor& value) { color = value; }
void ofxInteractiveObject::setPivot(const ofVec3f& value) { pivot = value; }

void ofxInteractiveObject::setPivotAlignment(int horizontal, int vertical) {
  // The size is read once, at this call. Before the resource exists it is (0, 0) and each
  // alignment gives 0; a later change of text or image does not move the pivot. For 200 by 100,
  // alignment (1, 2) gives (100, 100).
  ofVec2f size = getSize();
  if (horizontal == 0) pivot.x = 0;
  if (horizontal == 1) pivot.x = size.x * 0.5f;
  if (horizontal == 2) pivot.x = size.x;
  if (vertical == 0) pivot.y = 0;
  if (vertical == 1) pivot.y = size.y * 0.5f;
  if (vertical == 2) pivot.y = size.y;
}

void ofxInteractiveObject::setHitRect(const ofRectangle& rect) { hitRect = rect; }
void ofxInteractiveObject::setText(const std::wstring& value) {
  // Compared before the assignment, so setting the same text again leaves the version alone and
  // does not make the object look changed.
  if (value != text) ++textVersion;
  text = value;
}

void ofxInteractiveObject::setCurrentFrame(int frame) {
  if (frame < 0) frame = 0;
  // With 8 frames, 12 becomes 7. While the frame count is 0 there is no upper limit.
  if (frameCount > 0 && frame >= frameCount) frame = frameCount - 1;
  currentFrame = frame;
}

void ofxInteractiveObject::jumpScale(float value) { setTargetScale(value, value, value, true); }

// Starts from the drawn colour, not the target, so a colour change still easing stops at its
// present shade.
void ofxInteractiveObject::jumpAlpha(float alpha) { setTargetColor(scene::withAlpha(color, alpha), true); }

bool ofxInteractiveObject::hitTestInLayer(const ofxInteractiveLayer* layer, float x, float y) {
  // Uses the layer's drawn position, so the test follows a layer that is still moving; the layer's
  // rotation is not undone. With the layer at (30, 0), scene point (130, 50) is tested as (100,
  // 50).
  ofVec3f offset = layer == nullptr ? ofVec3f() : layer->getPosition();
  return hitTest(x - offset.x, y - offset.y);
}

namespace scene {

namespace {

unsigned char alphaByte(float alpha) {
  // Written as a negated comparison because each ordered comparison with NaN is false; "alpha <=
  // 0" would let NaN through to the cast.
  if (!(alpha > 0.0f)) return 0;  // NaN too
  // Limited before the cast, since converting a float beyond the byte's range is undefined. 300
  // gives 255, and 127.9 gives 127.
  return static_cast<unsigned char>(std::min(alpha, 255.0f));
}

}  // namespace

ofColor whiteWithAlpha(float alpha) { return ofColor(255, 255, 255, alphaByte(alpha)); }

ofColor withAlpha(const ofColor& colour, float alpha) { return ofColor(colour, alphaByte(alpha)); }

}  // namespace scene
