#pragma once
// The colouring game's screen: the child picks a difficulty (or free
// painting), takes paints from the pots at the sides and taps the regions of
// a line picture to fill them (the game: ColoringCore).
//
// The screen loads "games_data/Coloring/layers.xml" behind the percentage
// loading screen ("games_data/loader/layers.xml"), then draws, in the 1920 x
// 1080 layout: the scene, the success text of the results screen, the
// progress bar, the region labels, the brush once more on top, the picture
// strip (free mode), the options panel and the curtain "background_3" on top
// of all. Input arrives mapped into the layout on both axes.
//
// Drawing only what changed: once nothing but the scene's and the panel's
// objects change (no strip on screen, the results, the progress bar and
// the labels as drawn last), the screen names the part of the frame that
// changed, the old and new boxes of every object that moved, faded or
// showed, and only that part is drawn again: the panel's buttons drifting
// on the menu cost their own few pixels, not a whole frame.
//
// While the child paints, the pots drift and the fireflies rise in every
// update, but when they alone change the picture (each settled at what it
// was set to: no fade, no growth, no entrance), it is drawn again only
// kDecorationFrameRate times a second; anything else that changes (a tap
// painting a region, the brush, the hint, a button, the results) is drawn
// in the frame it changes, the decorations' moves since the last draw with
// it.
//
// "exit" from the application: on the menu the game closes; from the strip
// it returns to the menu; while painting it ends the series with the results
// (free mode: back to the strip). At rest the screen prints "ColoringGame:
// <state> at rest" for the states menu, choosing, painting, picture done and
// results; a region painted by a tap prints "ColoringGame: painted <name>".

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/panels/LoadingScreen.h"
#include "app/screens/SceneGameScreen.h"
#include "games/pictures/coloring/ColoringCore.h"
#include "ofColor.h"
#include "ofVec3f.h"

class ofxFTGLFont;

namespace pictures::coloring {

class ColoringGame : public tesmira::SceneGameScreen {
 public:
  ColoringGame();
  ~ColoringGame() override;

  bool handlesExit() override { return play_.handlesExit(); }

  // The drifting pots and rising fireflies, when they alone move, are drawn
  // this many times a second: each step costs a frame's fixed share (the
  // clears, the copy to the window, the renderer's flush, a present per
  // part), and their motion is slow.
  static constexpr int kDecorationFrameRate = 12;

  ColoringCore& play() { return play_; }
  const ColoringCore& play() const { return play_; }

 protected:
  bool finishLoading() override;
  // A change of screen (menu, strip, painting) lets go of the pointers
  // down: a press acts only on the screen it pressed.
  void updateGame() override;
  void drawLoading() override;
  // The percentage screen changes where its number turns.
  bool changedPartsWhileLoading(std::vector<ofRectangle>& native) const override;
  void drawGame() override;
  bool gameMoving() const override;
  bool changedInGame(ofRectangle& native) const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  // The game draws flat pictures into a buffer without depth or stencil.
  bool partsUseDepth() const override { return false; }
  // The first object drawn, the backdrop, covers the part opaquely.
  bool partCoveredOpaquely(const ofRectangle& part) const override;
  bool controlsMoving() const override { return !play_.atRest(); }
  uint64_t restWaitMillis() const override { return play_.options().millisUntilShownMoves(); }
  std::string restingState() const override;
  bool sceneAtRest() const override;
  // Between two steps of kDecorationFrameRate while only the decorations
  // moved since the last draw and the game stands still for a tap. The
  // loop may sleep until the next step or the game's next timer (input
  // wakes it); the decorations' motion is stepped from the clock, so it
  // keeps its pace in time.
  bool holdsPicture() const override;
  uint64_t heldPictureWaitMillis() const override;
  void onPress(const tesmira::ScreenPointer& p) override { play_.press(p.x(), p.y(), p.isTouch(), idOf(p)); }
  void onDrag(const tesmira::ScreenPointer& p) override { play_.drag(p.x(), p.y(), idOf(p)); }
  void onRelease(const tesmira::ScreenPointer& p) override { play_.release(p.x(), p.y(), idOf(p)); }
  void onHover(const tesmira::ScreenPointer& p) override { play_.move(p.x(), p.y()); }

 private:
  // The game's id of a pointer: the touch's own, 0 for the mouse.
  static int idOf(const tesmira::ScreenPointer& p) { return p.touchIdOr(0); }
  void drawSuccess();
  void drawProgressBar();
  // Draws what of the layer shows now (as the layer draws itself, less the
  // objects that are fully transparent or scaled to nothing) and remembers
  // it; a layer at rest shows what it showed when it was drawn last.
  void drawLayer(ofxInteractiveLayer& layer);
  // Whether the layer stands as drawn last; with `skipUnpainted` a region
  // still to paint does not count (only the easy hint changes it).
  bool layerAtRest(ofxInteractiveLayer& layer, bool skipUnpainted = false) const;
  // The layers of the pots, their badges and the fireflies, which move on
  // their own while the child paints.
  static bool isDecorationLayer(const ofxInteractiveLayer& layer);
  // Whether the decoration layer changed since its last draw only by
  // objects moved, shown or hidden at once (nothing easing toward a target).
  bool decorationSettled(ofxInteractiveLayer& layer) const;
  // Whether only the decorations changed since the last draw.
  bool decorationsAloneMove() const;
  // The step of kDecorationFrameRate the loop clock is in.
  static uint64_t decorationStep();
  // Where the layer's picture differs from its last draw, in the native
  // frame: a box for each object that changed, added to `native`; false
  // when that cannot be told.
  bool layerChanges(ofxInteractiveLayer& layer, std::vector<ofRectangle>& native) const;
  // The layers drawn: every layer but the pictures not being painted.
  bool drawnLayer(ofxInteractiveLayer& layer) const;
  // Every layer drawGame draws, in order.
  std::vector<ofxInteractiveLayer*> layersToDraw() const;

  // A layer's transform as drawn.
  struct LayerPlace {
    ofVec3f position, pivot, rotation;
    bool operator==(const LayerPlace& o) const {
      return position == o.position && pivot == o.pivot && rotation == o.rotation;
    }
  };
  static LayerPlace placeOf(const ofxInteractiveLayer& layer);
  // What drawGame draws beside the layers and their objects: the state (the
  // strip shows while choosing), the success text and the progress bar.
  struct BesideLayers {
    ColoringState state = ColoringState::Menu;
    bool results = false;
    float success = 0, progress = 0;
    ofVec2f successCentre;
    bool bar = false;
    ofVec3f barPosition, barScale, barRotation;
    ofColor barColour;
    bool operator==(const BesideLayers& o) const;
  };
  BesideLayers besideLayers() const;

  ColoringCore play_;
  // Null once the game is ready: the percentage screen is not drawn again.
  std::unique_ptr<LoadingScreen> loadingScreen_;
  std::unique_ptr<ofxFTGLFont> resultFont_;
  std::set<const ofxInteractiveObject*> shown_;                    // objects shown by the last frame
  std::map<const ofxInteractiveLayer*, LayerPlace> layerPlaces_;   // layers' transforms then
  std::vector<ofxInteractiveLayer*> drawnLayers_;                 // the layers the last frame drew
  BesideLayers drawnBeside_;                                       // and what it drew beside them
  uint64_t drawnDecorationStep_ = UINT64_MAX;                      // decorationStep() then
};

}  // namespace pictures::coloring
