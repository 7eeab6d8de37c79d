// The two resource steps of a scene object: reading (any thread) and
// creating (main thread).
#include <iostream>

#include "ofDataPath.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofSoundPlayer.h"
#include "ofVideoPlayer.h"
#include "ofxFTGLFont.h"
#include "ofxSvg.h"
#include "scene/ResourceArchive.h"
#include "scene/SceneContentError.h"
#include "scene/SceneContentPath.h"
#include "scene/VideoMask.h"
#include "scene/ofxInteractiveObject.h"

namespace {

// The kinds whose picture file is decoded in the reading step.
bool isImageKind(ofxInteractiveResourceType type) {
  return type == RESOURCE_IMAGE || type == RESOURCE_OPACITY_BUTTON || type == RESOURCE_ROTATION_BUTTON ||
         type == RESOURCE_ANIMATION_SPRITE;
}

// Whether every pixel is fully opaque: no alpha channel, or 255 in it.
bool allOpaque(const ofPixels& pixels) {
  // Without pixels nothing can be said about opacity, so the answer is the cautious false.
  if (!pixels.isAllocated()) return false;
  const int channels = pixels.getNumChannels();
  if (channels == 1 || channels == 3) return true;
  if (channels != 2 && channels != 4) return false;
  const std::size_t count = static_cast<std::size_t>(pixels.getWidth()) * static_cast<std::size_t>(pixels.getHeight());
  const unsigned char* p = pixels.getData();
  for (std::size_t i = 0; i < count; ++i) {
    // Alpha is the last byte of a pixel: for pixel 2 that is byte 11 with four channels and byte 5
    // with two.
    if (p[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channels) - 1] != 255) return false;
  }
  return true;
}

}  // namespace

// The reading step. Only images and sounds are read here; videos, masks, fonts and svg pictures
// are opened later by createKindResource. The signal must stay last, because createResource uses
// the image, the sound and the failure flag as soon as it has seen it.
void ofxInteractiveObject::loadResource() {
  // An invalid object has nothing to read; it still signals, so that it
  // counts as loaded and does not hold up the objects after it.
  if (valid && !fileName.empty() && isSceneContentPath(fileName)) {
    if (isImageKind(type)) loadImageResource();
    if (type == RESOURCE_SOUND) loadSoundResource();
  }
  resourceEvent.set();
}

void ofxInteractiveObject::loadImageResource() {
  image.reset(new ofImage());
  image->setUseTexture(false);  // no GL work on this thread
  bool loadedImage = false;
  // While the archive is being built, the file is added to it and the picture itself is read from
  // disk. With a finished archive the entry is used instead, and an empty entry counts as a failed
  // load.
  if (archive != nullptr && archive->isCreating()) {
    archive->addFile(ofToDataPath(fileName), fileName);
    loadedImage = image->loadImage(fileName);
  } else if (archive != nullptr) {
    ofBuffer entry = archive->readFile(fileName);
    loadedImage = !entry.empty() && image->loadImage(entry);
  }
  // Both a failed first load and the case without an archive arrive here and read the plain file.
  // With a limit of 3 there would be at most three such loads before giving up.
  int attempts = 0;
  while (!loadedImage) {
    if (attempts >= kImageRetries) {
      // Handed to the main thread, which shows the box and ends the program.
      imageFailed = true;
      return;
    }
    loadedImage = image->loadImage(fileName);
    ++attempts;
  }
  float width = image->getWidth();
  float height = image->getHeight();
  if (type == RESOURCE_IMAGE || type == RESOURCE_ROTATION_BUTTON) {
    hitRect = ofRectangle(position.x, position.y, width, height);
  } else if (type == RESOURCE_ANIMATION_SPRITE) {
    // A sprite is touched on one frame, not on the whole strip: a 640 by 80 picture with a
    // frameSize of 64 gives a 64 by 80 rectangle.
    hitRect = ofRectangle(position.x, position.y, static_cast<float>(frameSize), height);
  }
}

// With a finished archive the sound comes from its entry, and the plain file is the fallback.
// Otherwise the file is loaded directly, after being added to an archive that is still being
// built.
void ofxInteractiveObject::loadSoundResource() {
  soundPlayer.reset(new ofSoundPlayer());
  if (archive != nullptr && !archive->isCreating()) {
    ofBuffer entry = archive->readFile(fileName);
    if (!soundPlayer->loadSoundFromBuffer(entry)) {
      std::cout << "sound buffer not loaded from: " << fileName << std::endl;
      soundPlayer->loadSound(fileName, false);
    }
    return;
  }
  if (archive != nullptr) archive->addFile(ofToDataPath(fileName), fileName);
  soundPlayer->loadSound(fileName, false);  // whole into memory, not streamed
}

// The main-thread step, which can be called again and again: it returns without effect until the
// reading step has signalled, then does its work once. loaded is set before the work, so later
// calls return at the first line.
void ofxInteractiveObject::createResource() {
  if (loaded) return;
  if (!resourceEvent.tryWait(1)) return;  // the reading step is not done yet
  loaded = true;
  // Has to come before createKindResource, which would otherwise upload a picture that was not
  // read.
  if (imageFailed) reportFatalContentError(fileName);
  if (valid && !fileName.empty()) createKindResource();
  // The size is known only now, so the pivot is set to the centre here. The radius is the average
  // of half the width and half the height: 200 by 100 gives pivot (100, 50) and radius 75.
  ofVec2f size = getSize();
  pivot.set(size.x * 0.5f, size.y * 0.5f, 0);
  radius = (size.x + size.y) * 0.25f;
}

// Switches the texture back on after loadImageResource turned it off. It needs the main thread for
// the GL work, and it must run while the pixels are still held.
void ofxInteractiveObject::uploadImage() {
  // Both upload variants end in the same texture here: the pixels go up in
  // the format their channel count gives (RGBA, RGB or luminance).
  image->setUseTexture(true);
  image->update();
}

// Keeps one alpha byte per pixel for hit tests, then lets the image drop its pixels. The copy must
// come first, since afterwards only the texture is left.
void ofxInteractiveObject::keepHitAlpha() {
  const ofPixels& pixels = image->getPixelsRef();
  if (!pixels.isAllocated()) return;
  const int channels = pixels.getNumChannels();
  const std::size_t count = static_cast<std::size_t>(pixels.getWidth()) * static_cast<std::size_t>(pixels.getHeight());
  hitAlpha.assign(count, 255);  // pictures without alpha are opaque
  if (channels == 4) {
    const unsigned char* p = pixels.getData();
    // With four bytes per pixel the alpha of pixel 10 is byte 43.
    for (std::size_t i = 0; i < count; ++i) hitAlpha[i] = p[i * 4 + 3];
  }
  image->keepOnlyTexture();
}

// Turns what was read into something that can be drawn or played, and opens the kinds that the
// reading step left out. An image kind without an image is skipped.
void ofxInteractiveObject::createKindResource() {
  switch (type) {
    case RESOURCE_IMAGE:
      if (!image) break;
      // Must be read before freePixels below; coversOpaquely relies on the result later.
      opaquePicture_ = allOpaque(image->getPixelsRef());
      uploadImage();
      image->freePixels();  // only the texture is kept
      break;
    case RESOURCE_ANIMATION_SPRITE:
      if (!image) break;
      uploadImage();
      keepHitAlpha();
      if (frameSize > 0) {
        // Whole frames only: a strip 650 wide with a frameSize of 64 gives 10 frames, and the last
        // 10 columns are unused.
        frameCount = static_cast<int>(image->getWidth()) / frameSize;
      } else {
        frameCount = 0;
        ofLogError("ofxInteractiveObject")
            << name << ": frame_size " << frameSize << " gives no frames; the sprite shows nothing";
      }
      // The first frame change falls at a random moment within one duration, so that sprites
      // created together do not all step at once.
      nextFrameTime = static_cast<int64_t>(ofGetElapsedTimeMillis()) +
                      static_cast<int64_t>(ofRandom(0.0f, static_cast<float>(frameDuration)));
      break;
    case RESOURCE_OPACITY_BUTTON:
      if (!image) break;
      uploadImage();
      keepHitAlpha();
      break;
    case RESOURCE_ROTATION_BUTTON:
      if (!image) break;
      uploadImage();
      image->freePixels();
      break;
    case RESOURCE_VIDEO:
      videoPlayer.reset(new ofVideoPlayer());
      videoPlayer->load(fileName);
      videoPlayer->setLoopState(OF_LOOP_NONE);
      // A start position of 0 or less leaves the player at its beginning. The seek is made with
      // looping off and before playback starts.
      if (startPosition > 0) videoPlayer->setPosition(startPosition);
      if (loopPlayback) videoPlayer->setLoopState(OF_LOOP_NORMAL);
      if (autoPlay) videoPlayer->play();
      videoPlayer->setVolume(volume);
      break;
    case RESOURCE_SOUND:
      if (!soundPlayer) break;
      soundPlayer->setVolume(volume);
      soundPlayer->setMultiPlay(multiPlay);
      if (autoPlay) soundPlayer->play();
      soundPlayer->setLoop(loopPlayback);
      break;
    case RESOURCE_VIDEO_MASK:
      videoMask.reset(new VideoMask());
      videoMask->setup(fileName, useChromaKey);
      // The key colour is read from the object file only when keying is on, so it is passed on
      // only then.
      if (useChromaKey) videoMask->setChromaKeyColor(chromaKeyColor);
      videoMask->setLoopState(OF_LOOP_NONE);
      if (startPosition > 0) videoMask->setPosition(startPosition);
      if (loopPlayback) videoMask->setLoopState(OF_LOOP_NORMAL);
      if (autoPlay) videoMask->play();
      videoMask->getMainVideo().setVolume(static_cast<float>(static_cast<int>(volume)));
      break;
    case RESOURCE_FONT:
      font.reset(new ofxFTGLFont());
      font->loadFont(fileName, fontSize, true, false, false, 0.0f, 72);
      break;
    case RESOURCE_SVG_IMAGE:
      svg.reset(new ofxSvg());
      svg->load(fileName);
      break;
    default:
      break;
  }
}
