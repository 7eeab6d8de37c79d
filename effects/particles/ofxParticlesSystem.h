#pragma once
// The particle system effect: emitters and deflectors made from one
// configuration file (root "ofxEmitter"), keyed by an id text: the static
// objects of the file ("static_emitter_<i>", "static_deflector_<i>"), one
// object per touch blob of the first attached tracker, or per touch its
// owner hands (followTouches), named by the touch's decimal id, and one
// emitter for the mouse ("mouse").
//
// Frame: every position is a pixel of width x height, the size given to
// setup (loadSettings gives the screen size, the frame the blob tracker
// normalises by, so blobs and the mouse land alike on both axes).
//
// Per frame: updateInteraction (the blob pass) or followTouches (the same
// pass over the owner's touches), update (emitters, then
// particles), draw. Mouse: a press adds the "mouse" emitter (settings 0), a
// drag moves it, a release stops and removes it; its particles live on. A
// press while a blob of the tracker is down is the mouse made of a touch and
// adds none.
//
// Blob pass: an object is made in the pass that first sees its blob and ended
// in the pass after the first pass that misses it; a blob that comes and goes
// between two passes gets none. "osc"/"type" 0 makes emitters, 1 deflectors
// with the blob's contour, other values only track the blobs. The entries
// survive a reload, so a blob held down across it gets no new object.
//
// An emitter emits where its settings place it until its first move. A
// settings index outside the list creates nothing and is logged. A reload
// drops every emitter, deflector and particle. Each load sets the program's
// frame rate to the file's "fps" (default 90).
//
// Drawn frames: draw() paints the particles, the debug shapes of emitters
// that ask for one and the deflectors' outlines. needsDraw() is false once
// the last drawn picture had no particle and no such shape or outline was
// added, moved or removed since; with neither an emitter nor a particle the
// picture waits for input. changedAreas() answers the particles' box as
// drawn last and as it is now (window pixels: the frame is drawn unscaled).
//
// Main thread only; not reentrant.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "effects/TouchShape.h"
#include "effects/particles/ofxParticle.h"
#include "effects/particles/ofxParticleDeflector.h"
#include "effects/particles/ofxParticleDeflectorSettings.h"
#include "effects/particles/ofxParticlesEmitter.h"
#include "effects/particles/ofxParticlesEmitterSettings.h"
#include "effects/particles/ofxParticlesSamples.h"
#include "ofxXmlSettings.h"

namespace effects {

// One blob as the system tracks it.
struct ParticleBlobEntry {
  int x = 0, y = 0;  // pixels of the frame
  int blobId = 0;
  bool seen = false;  // present during the current or the last pass
};

class ofxParticlesSystem : public InteractiveEffect {
 public:
  static constexpr const char* kMouseId = "mouse";

  ofxParticlesSystem() = default;
  ~ofxParticlesSystem() override = default;

  // Reads the configuration (data-relative path) for a frame of width x
  // height pixels, replacing everything a previous call built.
  void setup(const std::string& path, int frameWidth, int frameHeight);
  // setup(path, screen width, screen height).
  void loadSettings(std::string path) override;
  void updateInteraction() override;
  // The blob pass over the owner's touches (shares of the frame), for an
  // owner that keeps its touches itself.
  void followTouches(const std::vector<TouchShape>& touches);
  void update() override;
  void draw() override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  bool needsDraw() override;
  uint64_t idleWaitMillis() override;
  bool changedAreas(std::vector<ofRectangle>& areas) override;
  bool windowPartsUseDepth() override { return false; }
  // Whether draw() would paint nothing at all: no particle, no emitter's
  // debug shape, no deflector's outline.
  bool drawsNothing() const;
  // The box around every live particle's picture (empty without one).
  ofRectangle particleBounds() const;

  void addEmitter(int x, int y, int settingsIndex, const std::string& id);
  void moveEmitter(int x, int y, const std::string& id);
  void stopEmitter(const std::string& id);
  // Removes the emitters of this id that are stopped; an emitting one stays.
  void removeEmitter(const std::string& id);
  void addDeflector(int x, int y, int settingsIndex, const std::string& name);
  void moveDeflector(int x, int y, const std::string& name);
  void removeDeflector(const std::string& name);
  void setEmitterContour(const std::string& id, const std::vector<ofVec2f>& outline);
  void setDeflectorContour(const std::string& name, const std::vector<ofVec2f>& outline);
  void updateParticles(int64_t now);

  const std::vector<ofxParticlesEmitterSettings>& getEmitterSettings() const { return emitterSettings; }
  const std::vector<ofxParticleDeflectorSettings>& getDeflectorSettings() const { return deflectorSettings; }
  const std::list<ofxParticlesEmitter>& getEmitters() const { return emitters; }
  const std::list<std::unique_ptr<ofxParticleDeflector>>& getDeflectors() const { return deflectors; }
  const std::vector<ParticleBlobEntry>& getBlobEntries() const { return blobEntries; }
  const std::vector<ofxParticle>& getParticles() const { return particles; }
  const ofxParticlesSamples& getSamples() const { return samples; }
  int getBlobObjectType() const { return blobObjectType; }
  int getBlobSettingsIndex() const { return blobSettingsIndex; }
  int getWidth() const { return width; }
  int getHeight() const { return height; }

 protected:
  // Live particles in creation order; a subclass may empty it.
  std::vector<ofxParticle> particles;
  // For a subclass that leaves draw() out because drawsNothing(): the
  // picture it stands for is recorded as shown.
  void noteDrawn();

 private:
  void endBlobObject(int blobId);
  void drawParticles();
  void drawQuadRun();
  // An emitter's debug shape or a deflector's outline changed on screen.
  void outlinesChanged() { outlinesChanged_ = true; }

  bool outlinesChanged_ = true;
  ofRectangle drawnBounds_;  // the particles' box in the last draw
  // The run of quads being gathered for one draw call: corners with their
  // picture's coordinates (x, y, s, t), and colours.
  std::vector<float> runCorners_;
  std::vector<unsigned char> runColours_;

  std::vector<ofxParticlesEmitterSettings> emitterSettings;
  std::list<ofxParticlesEmitter> emitters;
  std::vector<ofxParticleDeflectorSettings> deflectorSettings;
  std::list<std::unique_ptr<ofxParticleDeflector>> deflectors;
  std::vector<ParticleBlobEntry> blobEntries;
  ofxParticlesSamples samples;
  int blobObjectType = 0;
  int blobSettingsIndex = 0;
  std::string borderImage;  // kept, not drawn
  int width = 0, height = 0;
  ofxXmlSettings config;
};

}  // namespace effects
