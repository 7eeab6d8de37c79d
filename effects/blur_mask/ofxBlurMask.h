#pragma once
// A picture (source A) revealed through a soft mask that closes by itself.
//
// The owner paints white strokes into a mask of one pixel per 12 x 12 pixels
// of the effect (beginMask/endMask, mask pixels); every render() the mask
// loses `decay` of its brightness toward black, is blurred, and the result
// buffer receives source A with the blurred mask as its opacity. The owner
// draws its own background and then the result (draw / drawResult) over it.
// Source B is a colour mask the owner may fill: where it is opaque the mask
// is wiped, so source A never covers what the owner draws into B.
//
// Settings file, root "ofxBlurMask": "decay" (default 2, kept / 1000),
// attributes "r" (1.0) and "it" (1) of "blur", "sourceA" and "sourceB"
// (looping videos of the two sources, video mode only). A file that does not
// load, or lacks the root, gives the defaults.
//
// Video mode: loadSettings(path) sets up at the screen size, loads and loops
// both videos, and render(true) copies their frames into the sources. A
// movie's frames are opaque all over, so a movie in source B does not wipe
// the mask (it would hide source A for good); pictures the owner draws into
// B wipe it where they are opaque, as above.
// updateInteraction paints the blobs of the second tracker into the mask.
//
// Shaders: "shaders/decay.frag" and "shaders/mix.frag" (data folder); one
// that fails to load skips its pass. The mask is held in two float buffers
// that swap every decay pass, so a pass never reads what it writes.
//
// Before setup, and with a width or height that gives a mask of 0 pixels,
// nothing is allocated and every operation does nothing (render logs the
// blur's "needs to be called first" line).

#include <string>

#include "app/effects/InteractiveEffect.h"
#include "effects/passes/PixelQuad.h"
#include "ofFbo.h"
#include "ofShader.h"
#include "ofVideoPlayer.h"
#include "scene/ofxBlurShader.h"

namespace effects {

// What a blur-mask settings file holds.
struct BlurMaskSettings {
  float decay = 0.002f;  // per frame, in mask brightness (0..1)
  float blurAmount = 1.0f;
  int blurIterations = 1;
  std::string sourceAPath;
  std::string sourceBPath;

  // Reads the file; missing keys (or a missing file) keep the defaults.
  static BlurMaskSettings read(const std::string& path);
};

class ofxBlurMask : public InteractiveEffect {
 public:
  static constexpr int kMaskScale = 12;  // effect pixels per mask pixel, each way

  ofxBlurMask() = default;
  ~ofxBlurMask() override = default;

  // Reads the settings and allocates everything at width x height; (0, 0)
  // takes the screen size, any other pair is kept as given.
  void setup(const std::string& path, int width, int height);

  // Video mode: setup at the screen size, then both videos loop.
  void loadSettings(std::string path) override;
  // Paints the second tracker's blobs into the mask (nothing without one).
  void updateInteraction() override;
  // The result at (0, 0), width x height.
  void draw() override;

  // One frame: decay, blur and mix. updateSources also advances both video
  // players and copies their frames into the sources first.
  void render(bool updateSources);
  void drawResult(int x, int y, int w, int h);

  // Mask pixels; white reveals, black hides.
  void beginMask();
  void endMask();
  // Full-size pixels; source A is never cleared here.
  void beginSourceA();
  void endSourceA();
  // Full-size pixels; binding clears source B to transparent black.
  void beginSourceB();
  void endSourceB();

  // The blur's buffer with the latest blurred mask (mask size).
  ofFbo& getBlurredMask() { return blur.getResult(); }
  // The result buffer (full size, source A with the mask as its opacity).
  ofFbo& getResult() { return resultBuffer; }

  int getWidth() const { return width; }
  int getHeight() const { return height; }
  int getMaskWidth() const { return width / kMaskScale; }
  int getMaskHeight() const { return height / kMaskScale; }
  const BlurMaskSettings& getSettings() const { return settings; }
  // Set up with a size that gives a mask of at least one pixel.
  bool isReady() const { return ready; }

 private:
  ofFbo& currentMask() { return maskBuffers[currentMaskIndex]; }

  int width = 0;
  int height = 0;
  ofVideoPlayer sourceBPlayer;
  ofVideoPlayer sourceAPlayer;
  // The strokes, in two buffers: the decay pass reads one and writes the other.
  ofFbo maskBuffers[2];
  int currentMaskIndex = 0;
  ofFbo sourceABuffer;
  ofFbo sourceBBuffer;
  ofFbo resultBuffer;
  ofShader decayShader;
  ofShader mixShader;
  ofxBlurShader blur;
  BlurMaskSettings settings;
  PixelQuad quad;
  bool ready = false;
  int maskBegins = 0;  // beginMask without its endMask yet
};

}  // namespace effects
