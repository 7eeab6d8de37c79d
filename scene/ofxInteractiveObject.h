#pragma once
// One visible or audible thing of a scene: an image, a video, a sound, a font
// text, an SVG picture, an animated sprite strip or only a touch area, with
// its own small XML file and a set of eased properties.
//
// Built in three steps, which a loading scene spreads over two threads:
//   1. the constructor reads the object file (caller's thread);
//   2. loadResource() reads the resource file into memory (loader thread, no
//      GL work) and then signals the object's auto-reset event;
//   3. createResource() (main thread) takes that event, creates textures,
//      players, fonts and SVG pictures and marks the object loaded.
// A caller that builds an object on its own calls the three in a row on one
// thread; createResource() then completes at once.
//
// Every value has three roles: base (from the file), drawn (position, scale,
// rotation, colour) and target. Games and animations set targets; update()
// eases the drawn values toward them by (60 / fps) x speedLerpAnimation/1000
// per frame (see SceneEasing.h). Setters with `jump` set the drawn value too.
//
// An object whose file is missing or incomplete stays in its layer, invalid,
// with error markers in getErrorText(); it counts as loaded but is never
// updated or drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ofAutoResetEvent.h"
#include "ofColor.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/ofxInteractiveResourceType.h"
#include "scene/ofxLumivexGestureInteractiveArea.h"

class ofImage;
class ofVideoPlayer;
class ofSoundPlayer;
class ofxFTGLFont;
class ofxInteractiveLayer;
class ofxSvg;
class ofxXmlSettings;
class ResourceArchive;
class VideoMask;
namespace scene {
class DrawClip;
}

class ofxInteractiveObject {
 public:
  // Reads the object file (a data-folder path) when the path is not empty;
  // the archive is the scene's zip cache (not owned; may be null).
  explicit ofxInteractiveObject(const std::string& xmlPath = std::string(), ResourceArchive* archive = nullptr);
  virtual ~ofxInteractiveObject();
  ofxInteractiveObject(const ofxInteractiveObject&) = delete;
  ofxInteractiveObject& operator=(const ofxInteractiveObject&) = delete;

  // Resource steps (see above).
  void loadResource();
  void createResource();
  bool isLoaded() const { return loaded; }

  // Per frame: the easing step. Nothing for an invalid object. The frame
  // factor is sceneFrameFactor() (SceneEasing.h); a layer that updates all
  // its objects reads it once and hands it to each.
  void update();
  void update(float sceneFrameFactorNow);
  // Draws with the object's blend mode, colour and transform, and records
  // what it showed (see changedSinceDrawn). While drawing is clipped (a
  // part of a frame, scene/DrawClip.h) and its box (boxNow) lies wholly
  // outside the clip box, or it is fully transparent under the alpha or
  // adding blend, no pixel could change: the draw is only recorded, with
  // the GL left as a draw leaves it (colour white, blending off). So a part
  // costs what it holds, and hidden objects nothing.
  void draw();
  // The same with the clip read already, in the frame the object is drawn
  // in (a layer reads it once for all its objects).
  void draw(const scene::DrawClip& clip);
  // Whether drawing now would show something other than the last draw():
  // a drawn value (position, scale, rotation, pivot, colour, parallax, sprite
  // frame, text) differs from then, a video plays, or it was never drawn;
  // never while scaled to nothing on an axis both then and now, nor while
  // fully transparent under the alpha or adding blend both then and now,
  // nor for invalid objects and sounds. Lets a screen skip frames that
  // repeat it.
  bool changedSinceDrawn() const;
  // The same, save a change of place or size alone that moves no edge of
  // its box by a whole pixel (in its layer's frame) since the last draw():
  // a loading bar easing through its last fraction of a pixel. Anything
  // else that changed (colour, turn, depth, sprite frame, text, a video
  // playing) counts, as does a box that cannot be told.
  bool changedByAPixel() const;
  // Where a draw now would paint, as a box in its layer's frame (see
  // SceneBounds.h; empty for what draws nothing), and where the last draw()
  // painted (empty before the first). False when that cannot be told: not
  // yet loaded, an SVG picture or a video mask (no size that bounds them),
  // a turn out of the picture's plane or a depth of its own.
  bool boxNow(ofRectangle& box) const;
  // Whether draw() now writes every pixel of `box` (in the layer's frame)
  // with values that do not depend on what was there: an upright picture
  // whose every pixel is opaque, drawn opaque (alpha 255, alpha blending or
  // none), lying over all of the box.
  bool coversOpaquely(const ofRectangle& box) const;
  bool drawnBox(ofRectangle& box) const {
    box = drawnBox_;
    return drawnBoxKnown_;
  }
  // Only the resource at (x, y), sized w by h, or at natural size when neither
  // is positive; no colour, blend mode or transform of the object.
  void drawAt(int x, int y, int w = 0, int h = 0);
  // The w by h block of the image starting at pixel (sx, sy), at (x, y) in the
  // object's own frame, with the object's blend mode, colour and transform.
  void drawSubsection(int x, int y, int sx, int sy, int w, int h);

  // Whether the scene point touches the object: rotation buttons by distance
  // to their centre (also records the point and the touched state), opacity
  // buttons and sprites by the alpha of the image pixel under the point,
  // every other kind strictly inside the hit rectangle.
  bool hitTest(float x, float y);
  // The same for a point in the scene's frame while the object is drawn inside
  // the layer: the layer's own offset (a hovering layer, for instance) is
  // taken off first, since hitTest knows only the object's own place. A null
  // layer has no offset.
  bool hitTestInLayer(const ofxInteractiveLayer* layer, float x, float y);
  // Natural size of the resource; (0, 0) without one.
  ofVec2f getSize() const;

  // Playback of videos, video masks and sounds; other kinds ignore these.
  void play();
  void stop();
  bool isFinished() const;
  float getPlaybackPosition() const;
  // The player volume becomes the object's volume x factor (mute: 0).
  void setVolumeFactor(float factor);

  // Setters.
  void setTargetPosition(const ofVec3f& position, bool jump = false);
  void setTargetPosition(float x, float y, float z, bool jump = false);
  void setPosition(const ofVec3f& position);
  void setPosition(float x, float y, float z = 0);
  void setBasePosition(const ofVec3f& position);
  void setTargetScale(const ofVec3f& scale, bool jump = false);
  void setTargetScale(float x, float y, float z, bool jump = false);
  void setTargetRotation(const ofVec3f& rotation, bool jump = false);
  void setTargetRotation(float x, float y, float z, bool jump = false);
  void setTargetColor(const ofColor& color, bool jump = false);
  void setColor(const ofColor& color);
  // Drawn and target value at once, so easing does not pull them back: a
  // uniform scale, and the colour's alpha (clamped to 0..255, see withAlpha).
  void jumpScale(float scale);
  void jumpAlpha(float alpha);
  void setPivot(const ofVec3f& pivot);
  // 0 left/top, 1 centre, 2 right/bottom of the natural size; other values
  // leave that axis alone.
  void setPivotAlignment(int horizontal, int vertical);
  void setHitRect(const ofRectangle& rect);
  void setText(const std::wstring& text);

  // Getters (copies).
  std::string getName() const { return name; }
  ofxInteractiveResourceType getType() const { return type; }
  ofVec3f getPosition() const { return position; }
  ofVec3f getTargetPosition() const { return targetPosition; }
  ofVec3f getBasePosition() const { return basePosition; }
  ofVec3f getScale() const { return scale; }
  ofVec3f getTargetScale() const { return targetScale; }
  ofVec3f getBaseScale() const { return baseScale; }
  ofVec3f getRotation() const { return rotation; }
  ofVec3f getTargetRotation() const { return targetRotation; }
  ofVec3f getBaseRotation() const { return baseRotation; }
  ofVec3f getPivot() const { return pivot; }
  ofColor getColor() const { return color; }
  ofColor getTargetColor() const { return targetColor; }
  ofColor getBaseColor() const { return baseColor; }
  ofColor getPaintingColor() const { return paintingColor; }
  ofVec3f getPaintingNumberPos() const { return paintingNumberPos; }
  ofxLumivexGestureInteractiveArea& getGestureArea() { return gestureArea; }

  bool isValid() const { return valid; }
  const std::string& getErrorText() const { return errorText; }
  const std::string& getFileName() const { return fileName; }
  const std::string& getXmlPath() const { return xmlPath; }
  int getBlendMode() const { return blendMode; }
  float getLerpSpeed() const { return lerpSpeed; }
  float getFrameFactor() const { return frameFactor; }
  ofRectangle getHitRect() const { return hitRect; }
  float getRadius() const { return radius; }
  int getMaxAngleDeviation() const { return maxAngleDeviation; }
  bool isTouched() const { return touched; }
  float getVolume() const { return volume; }
  bool getAutoPlay() const { return autoPlay; }
  bool getLoopPlayback() const { return loopPlayback; }
  bool getMultiPlay() const { return multiPlay; }
  float getStartPosition() const { return startPosition; }
  bool getUseCompression() const { return useCompression; }
  bool getUseSvgOpacity() const { return useSvgOpacity; }
  bool getParallaxOn() const { return parallaxOn; }
  float getParallaxMaxOffsetX() const { return parallaxMaxOffsetX; }
  float getParallaxValue() const { return parallaxValue; }
  bool getUseChromaKey() const { return useChromaKey; }
  ofColor getChromaKeyColor() const { return chromaKeyColor; }
  int getHitWidth() const { return hitWidth; }
  int getHitHeight() const { return hitHeight; }

  // Font objects: the font (null until created) and the text.
  ofxFTGLFont* getFont() const { return font.get(); }
  float getFontSize() const { return fontSize; }
  const std::wstring& getText() const { return text; }

  // Animation sprites: the strip image holds frameCount frames of frameSize
  // pixels side by side. Only frame getCurrentFrame() is shown and
  // hit-tested; the timing values are kept for callers that step frames.
  ofImage* getImage() const { return image.get(); }
  int getFrameSize() const { return frameSize; }
  int getFrameCount() const { return frameCount; }
  int getFrameDuration() const { return frameDuration; }
  int getCurrentFrame() const { return currentFrame; }
  void setCurrentFrame(int frame);
  int64_t getNextFrameTime() const { return nextFrameTime; }
  int getFrameDirection() const { return frameDirection; }
  bool getPlayOnlyForward() const { return playOnlyForward; }
  bool getLoopAnimation() const { return loopAnimation; }

  ofVideoPlayer* getVideoPlayer() const { return videoPlayer.get(); }
  ofSoundPlayer* getSoundPlayer() const { return soundPlayer.get(); }
  ofxSvg* getSvg() const { return svg.get(); }
  VideoMask* getVideoMask() const { return videoMask.get(); }

  // How often an image is read again from disk after the first attempt
  // before the program gives up.
  static constexpr int kImageRetries = 5;

 private:
  // The values a draw shows, compared to tell whether a frame would differ.
  struct DrawnLook {
    ofVec3f position, scale, rotation, pivot;
    ofColor color;
    float parallaxValue = 0.0f;
    int currentFrame = 0;
    uint64_t textVersion = 0;
    bool loaded = false;
    bool operator==(const DrawnLook& o) const {
      return position == o.position && scale == o.scale && rotation == o.rotation && pivot == o.pivot &&
             color == o.color && parallaxValue == o.parallaxValue && currentFrame == o.currentFrame &&
             textVersion == o.textVersion && loaded == o.loaded;
    }
  };
  DrawnLook currentLook() const;
  bool playsVideo() const;
  // The resource's box at the origin, before the object's transform.
  bool ownBox(ofRectangle& box) const;

  void loadXml(const std::string& path, ResourceArchive* resourceArchive);
  void readXmlValues(ofxXmlSettings& xml);
  void loadImageResource();
  void loadSoundResource();
  void uploadImage();
  void createKindResource();
  void drawResource();
  // Draws and records the draw, clip or not.
  void drawWhole();
  void beginTransform();
  void endTransform();
  bool hasImagePixels() const;
  bool alphaHit(float x, float y) const;
  // Keeps the alpha the hit test reads and lets the image's pixels go once
  // uploaded.
  void keepHitAlpha();

  ResourceArchive* archive = nullptr;
  // Read first by every update of every object: kept together in the
  // object's first cache line (a scene updates hundreds of them a frame).
  bool valid = false;
  ofxInteractiveResourceType type = RESOURCE_NONE;
  float frameFactor = 1.0f;
  std::string errorText;
  std::string name;
  std::string fileName;
  std::string xmlPath;

  ofVec3f basePosition, position, targetPosition;
  ofVec3f baseScale, scale, targetScale;
  ofVec3f baseRotation, rotation, targetRotation;
  ofColor baseColor = ofColor(255, 255, 255, 255);
  ofColor color = ofColor(255, 255, 255, 255);
  ofColor targetColor = ofColor(255, 255, 255, 255);
  ofColor paintingColor = ofColor(255, 255, 255, 255);
  ofVec3f paintingNumberPos;
  ofVec3f pivot;
  float lerpSpeed = 0.0f;
  int blendMode = 0;

  std::unique_ptr<ofImage> image;
  // Opacity buttons and sprites: the alpha of every pixel of the image, row
  // by row, for the hit test (a quarter of the RGBA pixels it replaces).
  std::vector<unsigned char> hitAlpha;
  // A picture (RESOURCE_IMAGE) without a pixel that is not fully opaque.
  bool opaquePicture_ = false;
  std::unique_ptr<ofVideoPlayer> videoPlayer;
  std::unique_ptr<ofSoundPlayer> soundPlayer;
  std::unique_ptr<ofxFTGLFont> font;
  std::unique_ptr<ofxSvg> svg;
  std::unique_ptr<VideoMask> videoMask;

  bool useCompression = false;
  bool useSvgOpacity = false;
  bool parallaxOn = false;
  float parallaxMaxOffsetX = 0.0f;
  float parallaxValue = 0.0f;
  int hitWidth = 0;
  int hitHeight = 0;
  ofRectangle hitRect = ofRectangle(0, 0, 0, 0);
  bool autoPlay = false;
  bool loopPlayback = false;
  float volume = 0.5f;
  float startPosition = 0.0f;
  bool multiPlay = false;
  ofxLumivexGestureInteractiveArea gestureArea;
  int maxAngleDeviation = 45;
  float radius = 0.0f;
  bool touched = false;
  ofVec2f touchPoint;
  bool loaded = false;
  bool drawnOnce = false;
  DrawnLook lastDrawn;
  ofRectangle drawnBox_ = ofRectangle(0, 0, 0, 0);
  bool drawnBoxKnown_ = true;
  uint64_t textVersion = 0;  // counts setText calls
  ofAutoResetEvent resourceEvent;
  bool imageFailed = false;  // written by loadResource before the event is set
  bool useChromaKey = false;
  ofColor chromaKeyColor = ofColor(255, 255, 255, 255);
  float fontSize = 0.0f;
  std::wstring text;
  int frameSize = -1;
  int frameCount = 0;
  int currentFrame = 0;
  int frameDuration = -1;
  int64_t nextFrameTime = 0;
  int frameDirection = 1;
  bool playOnlyForward = false;
  bool loopAnimation = true;
};

namespace scene {

// Opaque white with the alpha given as a float (animations deliver floats);
// values outside 0..255 are clamped rather than wrapped through the byte, NaN
// gives 0.
ofColor whiteWithAlpha(float alpha);
// The colour with another alpha, clamped the same way.
ofColor withAlpha(const ofColor& colour, float alpha);

}  // namespace scene
