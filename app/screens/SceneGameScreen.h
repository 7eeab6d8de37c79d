#pragma once
// The base of every game screen: what every screen needs, written once.
//
// A game screen shows a loading picture and then its game, drawn into a
// frame buffer of the game's native size (1920 x 1080 for the scene games)
// that is shown fitted into the window: aspect kept, centred, bars on the long
// side (scene::FittedFrame). A window at most one pixel wider and taller than
// the native frame (the program's window reaches a pixel past the screen on
// the right and at the bottom) shows the frame at its own size in its top
// left corner, pixel for pixel, rather than scaled up by that pixel. The base
// owns
//  - the loading scene and the game scene (loadScenes): the loading scene is
//    read at once, the game scene loads behind it, and the switch happens in
//    the update that finds it loaded; once the game is ready the loading
//    scene is let go (it is not drawn again). A screen without scenes gives
//    its native size instead (useNativeSize);
//  - the fitted frame of the window, refitted when the window changes, and
//    the frame buffer, made at the first draw (where a GL context exists),
//    an 8-bit one stored in the window's pixel order so that its unscaled
//    copy into the window is one of memory (ofFbo::Settings::windowPixelOrder);
//  - input: every touch (blob), every mouse press, drag, release and move
//    reaches the game once, already mapped into the native frame on both
//    axes. A pointer belongs to the screen it pressed: the game gets the
//    drags and the release only of a finger or mouse button whose press it
//    took (not of one pressed while it loaded, or on the menu before it
//    started), and none of a pointer it let go of (forgetHeldPointers). A blob's window position is its normalised centroid times the
//    screen size (the tracker normalises by the screen). A touch acts once:
//    the mouse events the window system derives from it, which come after
//    the touch's own, moves included, are dropped while a touch is down, in
//    the frame a touch began or ended and until an update has run with no
//    touch down;
//  - listeners (listen): each subscription is a handle that unsubscribes when
//    the screen goes, so a game never pairs add and remove calls;
//  - drawing only what changed: needsDraw() is true in the first frame of
//    the loading picture and of the game, while loading when the loading
//    picture changes by a whole pixel (changedPartsWhileLoading: a bar
//    easing through fractions of a pixel draws nothing, a waiting loading
//    screen nothing at all), while the game scene is not at rest and while
//    the game says that something it draws beside the scene moves
//    (gameMoving);
//  - drawing only the parts that changed: once the buffer holds a whole
//    picture of the game (or of the loading screen), changedAreas answers
//    where the next one differs (changedPartsInGame, by default
//    changedInGame's one box; changedPartsWhileLoading), mapped through
//    the fitted frame into window pixels, and draw() draws the game (the
//    loading picture) again only there, once per part, clipped, into the
//    buffer, which keeps the rest of the picture. The window then presents just those parts
//    (ofFramePlan.h), drawing the screen once per part: the buffer is drawn
//    into at the first, the later ones only show it. Whole frames whenever
//    the game cannot tell, after a requested draw (input, resize, a new
//    buffer) and for the first loading picture; with partial frames
//    switched off in the window the buffer is drawn whole each time, as a
//    reference;
//  - sleeping while still (idleWaitMillis): with nothing to draw, the loop
//    may sleep until input or the next change the game steps by itself
//    (restWaitMillis: a drifting point's next whole-pixel move), but at most
//    kRestWaitMillis, while the screen stands at rest (its at-rest line
//    printed): games time their own timers, which the base cannot see, and
//    these fall due at most that late; and while a slower animation holds
//    the picture (holdsPicture), until its next step
//    (heldPictureWaitMillis). Otherwise the updates run at the frame rate,
//    and always while loading: the scenes load in updates (their objects
//    are made there, ofxInteractive::kCreateMillisPerUpdate at a time),
//    with or without a frame to draw;
//  - the at-rest line: each time restingState() names a state while nothing
//    that takes input moves (the game scene at rest and controlsMoving()
//    false), update prints "<Game>: <state> at rest" once, so a test or a
//    person watching the output taps only after it.
//
// The game itself is a GL-free core that the screen drives through the
// hooks below; the screen stays thin.
//
// Order in an update: the game scene updates; while loading, the loading
// scene's bar advances until the game scene has loaded, then finishLoading()
// is asked each update until it answers true; from then on updateGame() runs
// each update, followed by the at-rest check.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "app/screens/ScreenPointer.h"
#include "ofEvent.h"
#include "ofGLConstants.h"
#include "scene/FittedFrame.h"

class ofFbo;
class ofxInteractive;

namespace tesmira {

class SceneGameScreen : public InteractiveEffect {
 public:
  ~SceneGameScreen() override;

  void update() final;
  void draw() final;
  bool needsDraw() final;
  uint64_t idleWaitMillis() final;
  static constexpr uint64_t kRestWaitMillis = 500;
  bool changedArea(ofRectangle& area) final;
  bool changedAreas(std::vector<ofRectangle>& areas) final;
  // draw() only copies the buffer onto the window, a flat quad with no
  // depth or stencil test (the game's own depth lives in the buffer): false.
  bool windowPartsUseDepth() final { return false; }
  // draw() sees to every pixel of the window itself: where its copy of the
  // buffer replaces what was there (made without blending, on whole pixels
  // of the window) it clears only the bars beside the frame, elsewhere the
  // whole part before the copy: true.
  bool windowCoveredByDraw() final { return true; }
  void windowResized(int width, int height) final;
  void blobAdded(ofxCvBlob& blob) final;
  void blobMoved(ofxCvBlob& blob) final;
  void blobRemoved(ofxCvBlob& blob) final;
  void mousePressed(int x, int y, int button) final;
  void mouseDragged(int x, int y, int button) final;
  void mouseReleased(int x, int y, int button) final;
  void mouseMoved(int x, int y) final;
  // Hands the held pointers to whilePointersHeld once ready.
  void updateInteraction() override;

  // Queries, for tests and owners.
  const std::string& gameName() const { return gameName_; }
  bool isReady() const { return ready_; }
  const scene::FittedFrame& frame() const { return frame_; }
  // A window position in the native frame, exact.
  ofVec2f toNative(float windowX, float windowY) const { return frame_.mapToFrameExact(windowX, windowY); }
  // A move in the native frame as shares of the screen's width and height
  // (the fitted frame's size on the screen); nothing while a size is zero.
  std::optional<ofVec2f> screenShare(const ofVec2f& nativeMove) const;
  // The fingers and mouse buttons down now, in the order they went down.
  const std::vector<ScreenPointer>& heldPointers() const { return held_; }
  // The state named by the latest at-rest line; empty while none stands.
  const std::string& reportedRest() const { return reportedRest_; }
  ofxInteractive* gameScene() const { return gameScene_.get(); }
  // Null once the game is ready.
  ofxInteractive* loadingScene() const { return loadingScene_.get(); }
  ofFbo* frameBuffer() const { return frameBuffer_.get(); }

 protected:
  // `gameName` starts the at-rest lines ("<gameName>: <state> at rest").
  explicit SceneGameScreen(std::string gameName);

  // Reads the loading scene (waiting for it) and starts the game scene
  // behind it; the native frame is the game scene's. Paths are relative to
  // the data folder. An empty loading path means no loading scene.
  void loadScenes(const std::string& loadingPath, const std::string& gamePath);
  // For a screen without scenes: the native frame's size. A size of zero
  // (bad content) fits nothing and maps every point to (0, 0).
  void useNativeSize(float width, float height);

  // ---- hooks ----
  // Asked each update once the game scene (if any) has loaded, until it
  // answers true; the game then counts as ready. The place for set-up that
  // needs the loaded scene.
  virtual bool finishLoading() { return true; }
  // Each update once ready.
  virtual void updateGame() {}
  // Inside the frame buffer, in native coordinates, after it was cleared to
  // black. While loading, drawLoading(); once ready, drawGame(), which by
  // default draws the game scene.
  virtual void drawLoading();
  virtual void drawGame();
  // Where the picture drawLoading() would draw now differs from the one it
  // drew last by a whole pixel or more, in the native frame: true with the
  // boxes to draw again (none: nothing worth a frame); false when that
  // cannot be told, and the loading picture is drawn whole. Asked each
  // update while loading, once the buffer holds a whole loading picture
  // and no draw was requested. The default knows the base's drawLoading,
  // the game scene's loading screen (loadingSceneParts; a game whose
  // drawLoading adds only a clear to it counts too); for any other
  // drawLoading it cannot tell. A game with a loading picture of its own
  // answers this itself.
  virtual bool changedPartsWhileLoading(std::vector<ofRectangle>& native) const;
  // What changedPartsWhileLoading answers for a loading scene drawn whole
  // by its draw() (null: none drawn): nothing until it changes by a whole
  // pixel (ofxInteractive::changedByAPixel), then its changed bounds, which
  // take in whatever changed since its last draw, by a pixel or less.
  static bool loadingSceneParts(const ofxInteractive* loading, std::vector<ofRectangle>& native);
  // Whether something the game draws beside the scene changes the picture
  // now (sprites, particles, a running clock). Asked once per frame.
  virtual bool gameMoving() const { return false; }
  // Where the picture drawGame() would draw now differs from the one it
  // drew last, in the native frame: true with `native` set (an empty box:
  // nowhere) when the change lies only there; false when that cannot be
  // told, and the frame is drawn whole. Asked only while the buffer holds a
  // whole picture of the ready game and no draw was requested. The default
  // unites the game scene's changed bounds (ofxInteractive::changedBounds,
  // which can tell only for a scene drawn whole by its draw()) with
  // changedBesideScene.
  virtual bool changedInGame(ofRectangle& native) const;
  // Where what the game draws beside the scene changed since the last draw,
  // in the native frame (an empty box: nowhere); false when it cannot tell.
  // The default knows only the base's own drawGame, the scene alone (nothing
  // beside it); for any other drawGame it cannot tell. A game whose drawGame
  // calls the base's and draws more answers this itself.
  virtual bool changedBesideScene(ofRectangle& native) const;
  // The same as changedInGame for a picture that changes in a few places
  // apart (objects drifting in different corners): the boxes, in the native
  // frame, outside which nothing changes (none: nothing changes). Each part
  // is drawn on its own, clipped, so boxes far apart cost only their pixels.
  // The default answers changedInGame's one box.
  virtual bool changedPartsInGame(std::vector<ofRectangle>& native) const;
  // Whether what a part draws again tests or writes the buffer's depth or
  // stencil. Where it does not, the part clears only the buffer's colour: a
  // software renderer writes every cleared value of every pixel.
  virtual bool partsUseDepth() const { return true; }
  // Whether drawGame, as things stand, replaces every pixel of the frame (or
  // of the part drawn) with opaque ones and reads nothing the buffer held:
  // then the buffer is not cleared before it (a software renderer pays a
  // pass over every pixel for a clear). Asked before each draw of the ready
  // game; the loading picture is always drawn over a cleared buffer.
  virtual bool gameCoversFrame() const { return false; }
  // Whether drawGame, drawn in `part` (native frame), first writes every
  // pixel of it with values that do not depend on what was there (an
  // opaque backdrop under all else). Where parts use no depth, such a part
  // is not cleared first: the clear would be a pass over its pixels that
  // nothing shows. By default no part is.
  virtual bool partCoveredOpaquely(const ofRectangle& part) const {
    (void)part;
    return false;
  }
  // Whether the game keeps showing its last picture this frame although it
  // changes: an animation drawn at its own, lower rate, between two of its
  // steps. Asked while the buffer holds a whole picture of the ready game
  // and no draw was requested; nothing is drawn then, partial frames or
  // not, so both ways show the same frames.
  virtual bool holdsPicture() const { return false; }
  // While the picture is held: how many milliseconds of the loop clock until
  // the animation's next step is due (0: cannot tell, update every frame).
  virtual uint64_t heldPictureWaitMillis() const { return 0; }
  // While the screen stands at rest: how many milliseconds of the loop clock
  // until something the game steps in its updates could change the picture
  // (WanderingPoint::millisUntilShownMoves for points that move by whole
  // pixels; motions stepped by elapsed time keep their speed over the
  // sleep). By default nothing does (ofBaseApp::kWaitForInput).
  virtual uint64_t restWaitMillis() const;
  // Whether something that takes input still moves, which holds the at-rest
  // line back. By default everything the game draws beside the scene.
  virtual bool controlsMoving() const { return gameMoving(); }
  // The state the screen shows once nothing moves ("start menu", "game");
  // empty for none (in transitions).
  virtual std::string restingState() const { return ""; }
  // Input, in the native frame. Every pointer reaches the game once: touches
  // and the mouse are not doubled. hover is a mouse move with no button (not
  // one made of a touch).
  virtual void onPress(const ScreenPointer& pointer) { (void)pointer; }
  virtual void onDrag(const ScreenPointer& pointer) { (void)pointer; }
  virtual void onRelease(const ScreenPointer& pointer) { (void)pointer; }
  virtual void onHover(const ScreenPointer& pointer) { (void)pointer; }
  // For each finger or mouse button that forgetHeldPointers lets go of: what
  // the game holds for it (a piece, a knob) is let go too.
  virtual void onLetGo(const ScreenPointer& pointer) { (void)pointer; }
  // Once per frame before update, once ready: every finger and mouse button
  // down now (heldPointers(), possibly none), for games where a held pointer
  // acts in every frame it is down (hovering, rubbing, stirring).
  virtual void whilePointersHeld(const std::vector<ScreenPointer>& held) { (void)held; }
  // After the window changed size and the frame was fitted again.
  virtual void onResized() {}
  // Whether a window resize fits the frame again while the game loads. A
  // game that answers false keeps the fit it was made with until it is
  // ready, and is then fitted to the window as it is then (onResized
  // follows).
  virtual bool refitsWhileLoading() const { return true; }
  // The application hands a game whose row asks for it every touch that went
  // down since its last update a second time, as a mouse press with
  // kTouchPressButton. A screen that answers true gets those presses through
  // onPress (mapped, never held: no release follows); otherwise they are
  // dropped like every mouse event that doubles a touch.
  virtual bool takesTouchPresses() const { return false; }

  // Keeps a subscription for as long as the screen lives:
  //   listen(menu.closeEvent, this, &Game::onMenuClosed);
  // Subscriptions end in the base's destructor, after the game's members
  // are gone; a game whose destructor makes a longer-lived object notify
  // calls stopListening() first.
  template <class Event, class Object, class Method>
  void listen(Event& event, Object* object, Method method) {
    listeners_.push_back(event.newListener(object, method));
  }
  template <class Event, class Callable>
  void listen(Event& event, Callable callable) {
    listeners_.push_back(event.newListener(std::move(callable)));
  }
  void stopListening() { listeners_.clear(); }

  // The fingers and mouse buttons down now stop being the game's: none of
  // their drags or releases reach it, and whilePointersHeld no longer
  // lists them (onLetGo hears of each); the next press acts as always. For a screen that gives way
  // to another while a finger may still be down (an in-game menu that
  // closes on a press, a return to the game's own menu): the finger held
  // on the one must not act on the other.
  void forgetHeldPointers();

  // The frame buffer's colour format (GL_RGBA until set) and whether it has
  // a 24-bit depth and a stencil buffer, for games that draw 3D into it.
  // Takes effect when the buffer is next made.
  void setFrameBufferFormat(int internalFormat, bool depthAndStencil) {
    frameBufferFormat_ = internalFormat;
    frameBufferDepth_ = depthAndStencil;
  }

  // The game scene at rest (true without one). A game that draws chosen
  // layers of its scene itself, rather than the whole scene, answers for
  // the layers it draws (the scene counts as at rest only once drawn whole).
  virtual bool sceneAtRest() const;
  // True inside drawGame() while only the changed part (changedInGame) is
  // drawn, clipped to it; the rest of the buffer keeps the last picture.
  bool drawingPart() const { return drawingPart_; }
  // Asks for the next frame to be drawn, e.g. after a change the hooks above
  // cannot see.
  void requestDraw() { drawRequested_ = true; }

 private:
  void fitInto(float width, float height);
  ScreenPointer mouse(int x, int y, int button) const;
  ScreenPointer touch(const ofxCvBlob& blob) const;
  bool mouseDoublesATouch() const;
  bool isHeld(ScreenPointer::Source source, int id) const;
  // Keep the pointer as held or let it go; both set its previous position and
  // where it went down from the one held (its own position for a pointer not
  // held).
  void hold(ScreenPointer& pointer);
  void letGo(ScreenPointer& pointer);
  void reportRest();
  // Whether draw() may draw just the changed part (partial frames on in the
  // window, a whole picture in the buffer), and that part in the native frame.
  bool partAllowed() const;
  bool pictureHeld() const;
  bool changedParts(std::vector<ofRectangle>& native) const;
  // While loading: whether the loading picture needs a frame.
  bool loadingPictureChanges() const;
  void allocateFrameBuffer(float width, float height);
  void drawIntoBuffer(float width, float height);

  std::string gameName_;
  std::unique_ptr<ofxInteractive> loadingScene_;
  std::unique_ptr<ofxInteractive> gameScene_;
  std::unique_ptr<ofFbo> frameBuffer_;
  int frameBufferFormat_ = 0x1908;  // GL_RGBA
  bool frameBufferDepth_ = false;
  // Clears the window's pixels outside the fitted frame (within the part
  // being drawn) to the background colour.
  void clearBesideFrame() const;
  // The window's part being drawn (all of it in a whole frame), cleared to
  // the background colour as the window would have cleared it.
  static void clearWindowPart();
  scene::FittedFrame frame_;
  bool sceneLoaded_ = false;
  bool ready_ = false;
  bool drawRequested_ = true;
  // The buffer holds a whole picture of the ready game.
  bool bufferHoldsGame_ = false;
  // The buffer holds a whole loading picture.
  bool bufferHoldsLoading_ = false;
  // The last drawGame was the base's (the scene alone).
  bool drewSceneAlone_ = false;
  // The last drawLoading drew the base's loading picture.
  bool drewLoadingScene_ = false;
  // The blending the buffer is copied onto the window with in this frame.
  ofBlendMode copyBlending_ = OF_BLENDMODE_DISABLED;
  bool drawingPart_ = false;
  bool refitWhenReady_ = false;
  std::vector<ScreenPointer> held_;
  int touchesDown_ = 0;
  int touchesAtLastUpdate_ = 0;
  uint64_t touchChangedFrame_ = UINT64_MAX;
  std::string reportedRest_;
  std::vector<ofEventListener> listeners_;
};

}  // namespace tesmira
