#pragma once
// A scene: an ordered list of layers read from one scene XML file, each layer
// with its objects.
//
// load() parses every scene, layer and object file at once on the caller's
// thread and starts a loader thread of the scene's own (lowest priority), which
// reads the objects' resource files. Meanwhile the owner calls update() every
// frame; each call finishes the objects whose files have been read, in file
// order (layer by layer, object by object), for at most
// kCreateMillisPerUpdate of the loop clock, so the frame loop never stalls
// and objects still appear in file order. Without a loading screen the scene
// is loaded in the update that finds every object loaded; with one attached,
// updateLoadingScreen() decides.
//
// Zip cache: the first load of "X\game.xml" packs every XML, image and sound
// file it reads into the data folder's "X\game.zip"; later loads read them
// from there (falling back to disk per file). Videos, fonts and SVG pictures
// are never cached. The loader thread writes the cache once it has read every
// file; the update that finds the scene loaded waits for that writing to end.
//
// A scene whose file is missing or has no "layers" element is invalid: it is
// neither updated nor drawn, and it counts as loaded at once so that a caller
// waiting for it goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ofRectangle.h"
#include "ofThread.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/FittedFrame.h"
#include "scene/LoadingProgress.h"
#include "scene/SceneLookup.h"

class ofxBlurShader;
class ofxInteractiveLayer;
class ofxInteractiveObject;
class ResourceArchive;

class ofxInteractive : public ofThread {
 public:
  ofxInteractive();
  ~ofxInteractive() override;
  ofxInteractive(const ofxInteractive&) = delete;
  ofxInteractive& operator=(const ofxInteractive&) = delete;

  // Reads the scene (a data-folder path such as "AmusingShapes\game.xml") and
  // all its layer and object files, then starts the loader thread. Loading a
  // scene object again first waits for its running loader thread.
  void load(const std::string& path);

  // Once per frame on the main thread (see above). May be called more than
  // once per frame: each call eases once more.
  void update();
  // How long one update goes on creating objects while the scene loads
  // (it stops after the object that takes it past this): textures are
  // uploaded, players and fonts made on the main thread, and an object
  // takes from well under a millisecond (a sound, a small picture) to a
  // few (a full-screen picture, in software). About half a frame at the
  // games' 90 frames a second: the rest of the frame is left for the
  // loading bar's frame, and a whole scene is not held to one object per
  // frame.
  static constexpr uint64_t kCreateMillisPerUpdate = 6;
  bool isLoaded() const { return loaded; }
  // Scenes of this process that have started loading and are not loaded
  // yet: a test waits for every scene of a screen without knowing them.
  static int loadingCount();
  // Updates until the scene reports loaded, pausing a millisecond between
  // updates so the loader thread reads the files meanwhile: for the small
  // scenes a screen needs complete at once (button sounds, a loading screen).
  void updateUntilLoaded();
  // Every layer, in file order, translated by the scene's position; the
  // layers from blurStartLayer to blurEndLayer through the blur.
  void draw();
  // The same, with each layer drawn by `drawLayer`, which calls the layer's
  // draw() inside a transform of its own (a screen that scales some layers
  // about a point). The scene counts as drawn, as with draw().
  void draw(const std::function<void(ofxInteractiveLayer&)>& drawLayer);
  // True when drawing again would show the picture of the last draw(): the
  // scene has loaded, and no layer or object changed since (nothing eased,
  // jumped or played a video; see ofxInteractiveObject::changedSinceDrawn).
  // An invalid scene, which draws nothing, is always at rest. Screens answer
  // "does the frame need drawing" from it.
  bool isAtRest() const;
  // The same question asked a pixel at a time: whether drawing again would
  // change the picture by a whole pixel somewhere (not drawn since it
  // loaded, the blur settings changed, a layer changedByAPixel). A loading
  // screen whose bar eases through fractions of a pixel is drawn again
  // only when this says so.
  bool changedByAPixel() const;
  // Where in the native frame the picture differs from the last draw(): the
  // layers' changed bounds (ofxInteractiveLayer::changedBounds), moved by
  // the scene's position and grown by kEdgeMargin for the pixels that edge
  // filtering touches. An empty box when at rest. False when that cannot be
  // told: not loaded or not drawn yet, drawn last through a drawLayer of the
  // caller's, the blur settings changed or a blurred layer changed (the blur
  // spreads it), or a layer cannot tell. A screen that keeps its last
  // picture redraws just this part of it, clipped to it.
  bool changedBounds(ofRectangle& bounds) const;
  static constexpr float kEdgeMargin = 2.0f;

  // Attaches an already loaded scene as this scene's loading screen (not owned).
  void setLoadingScreen(ofxInteractive* screen) { loadingScreen = screen; }
  ofxInteractive* getLoadingScreen() const { return loadingScreen; }
  // Once per frame while this scene loads, after update(): moves the loading
  // screen's bar ("progress" and "right" of its layer "load"), updates the
  // loading screen, and returns true (marking this scene loaded) once the bar
  // has completed.
  bool updateLoadingScreen();
  void drawLoadingScreen();

  std::vector<ofxInteractiveLayer*>& getLayers() { return layers; }
  const std::vector<ofxInteractiveLayer*>& getLayers() const { return layers; }
  // Lookups by exact name (the first match in file order). Content arrives
  // through updates, so any name the code uses may be missing: the get...
  // calls return null for a missing layer or object and log it once per name
  // (not every frame); the find... calls return null silently, for things the
  // content may leave out. A caller skips the step a null result belongs to.
  ofxInteractiveLayer* getLayer(const std::string& name) const;
  ofxInteractiveLayer* findLayer(const std::string& name) const;
  ofxInteractiveObject* getObject(const std::string& layerName, const std::string& objectName) const;
  ofxInteractiveObject* findObject(const std::string& layerName, const std::string& objectName) const;

  int getNativeWidth() const { return nativeWidth; }
  int getNativeHeight() const { return nativeHeight; }
  // Screen size and the native frame fitted into it (aspect kept, centred);
  // load() fits it into the screen, resize() into a new size.
  void resize(int width, int height);
  ofRectangle getViewport() const { return frame.getFitted(); }
  const scene::FittedFrame& getFittedFrame() const { return frame; }
  // A window position in the native frame, through the fitted rectangle on
  // both axes: truncated toward zero, or exact (see FittedFrame).
  ofVec2f mapToFrame(int x, int y) const { return frame.mapToFrame(x, y); }
  ofVec2f mapToFrameExact(float x, float y) const { return frame.mapToFrameExact(x, y); }
  int getScreenWidth() const { return screenWidth; }
  int getScreenHeight() const { return screenHeight; }
  ofVec3f getPosition() const { return position; }

  // Counts made by the last update while loading: all objects, and how many
  // of them are loaded.
  int getObjectTotal() const { return objectTotal; }
  int getObjectsLoaded() const { return objectsLoaded; }

  // Volume factor 1 (enabled) or 0 on every object of every layer.
  void setSoundEnabled(bool enabled);
  // Deletes every layer with its objects. Waits for a running loader first.
  void clearLayers();

  bool isValid() const { return valid; }
  const LoadingProgress& getProgress() const { return progress; }
  ResourceArchive* getArchive() const { return archive.get(); }
  ofxBlurShader* getBlur() const { return blur.get(); }
  const std::string& getPath() const { return path; }

  // Zip cache name of a scene path: the path up to its last "." and ".zip".
  static std::string cacheNameFor(const std::string& scenePath);

  // Blur settings for the owner to set after load(); -1 blurs nothing.
  int blurStartLayer = -1;
  int blurEndLayer = -1;
  float blurAmount = 0.0f;
  int blurIterations = 0;

 protected:
  void threadedFunction() override;

 private:
  void deleteLayers();
  // The main thread's share of loading: see kCreateMillisPerUpdate.
  void createResources();

  ofxInteractive* loadingScreen = nullptr;
  std::unique_ptr<ofxBlurShader> blur;
  int objectTotal = 0;
  int objectsLoaded = 0;
  unsigned nextLayer = 0;
  int layerCount = 0;
  bool valid = false;
  std::vector<ofxInteractiveLayer*> layers;
  int nativeWidth = 1024;
  int nativeHeight = 768;
  int screenWidth = 0;
  int screenHeight = 0;
  scene::FittedFrame frame;
  ofVec3f position;
  bool loaded = false;
  struct DrawnBlur {
    int start = -1, end = -1, iterations = 0;
    float amount = 0.0f;
    bool operator==(const DrawnBlur& o) const {
      return start == o.start && end == o.end && iterations == o.iterations && amount == o.amount;
    }
  };
  DrawnBlur drawnBlur;
  bool drawnLoaded = false;
  bool drawnPlain = false;  // the last draw drew each layer as it is
  LoadingProgress progress;
  // The loading screen's bar and knob have been placed once for this load.
  bool barPlaced = false;
  std::unique_ptr<ResourceArchive> archive;
  bool cacheCreated = false;
  std::string path;
  mutable scene::MissingNames missingNames;
};
