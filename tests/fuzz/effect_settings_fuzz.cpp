// The settings files of the particle, water, blur-mask and paint effects.
// One text is given to all four readers (each takes the keys under its own
// root). Every number they keep lies within the range its reader clamps it
// to (the table below, from the readers' own limits), and the particles the
// particle settings make over a few frames stay finite and alive.

#include "tests/fuzz/FuzzSupport.h"

#include "effects/SettingsNumbers.h"
#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/paint/PaintEffect.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"

#include <cmath>

using namespace effects;

namespace {

// The readers' limits.
constexpr double kMaxLife = 864000;  // tenths of a second: a day
// Largest particle count a type may ask for; zero is allowed, a negative count is not.
constexpr double kMaxNumber = 100000;
constexpr int kMaxGridSide = 4096, kMaxSurfaceSide = 8192, kMaxMeshSide = 1024, kMaxIterations = 64;
constexpr int kMaxBlurPasses = 64;

// Symmetric about zero: -1000 passes a bound of 1000, so this suits values that may be negative.
// The finite test comes first, so an infinity fails whatever the bound.
bool within(double value, double bound) { return std::isfinite(value) && std::fabs(value) <= bound; }
// Both ends are included. A NaN fails without a test of its own, since every comparison with it is
// false.
bool between(double value, double low, double high) { return value >= low && value <= high; }

// Times are held to the same symmetric bound as values; their order is not checked here, and a
// curve without points passes.
void checkCurve(const ofxParticleInterpolator& curve) {
  for (const auto& point : curve.points) FUZZ_CHECK(within(point.time, kMagnitude) && within(point.value, kMagnitude));
}

// Checks the clamped numbers first, then the ranges derived from them, then the eight curves.
void checkParticleType(const ofxParticlesSettings& type) {
  FUZZ_CHECK(between(type.life, 0, kMaxLife) && between(type.number, 0, kMaxNumber));
  FUZZ_CHECK(within(type.baseSize, kMagnitude) && within(type.visibility, kMagnitude));
  for (int percent : {type.lifeVariation, type.numberVariation, type.sizeVariation, type.velocityVariation,
                      type.weightVariation, type.spinVariation})
    FUZZ_CHECK(within(percent, kMaxPercent));
  // The ceiling is the longest life stretched by the largest variation: a variation of 50 percent
  // would multiply it by 1.5. Dividing by 100.0 keeps the fraction.
  FUZZ_CHECK(between(type.lifeMin, 0, kMaxLife * (1 + kMaxPercent / 100.0)));
  // With lifeMin as the lower end, this also proves that the pair is in order.
  FUZZ_CHECK(between(type.lifeMax, type.lifeMin, kMaxLife * (1 + kMaxPercent / 100.0)));
  // A factor of 1 minus the variation can fall below zero, yet its size never exceeds 1 plus the
  // variation, so one symmetric bound covers both ends.
  FUZZ_CHECK(within(type.numberFactorMin, 1 + kMaxPercent / 100.0) && within(type.numberFactorMax, 1 + kMaxPercent / 100.0));
  FUZZ_CHECK(within(type.angle, kMagnitude) && within(type.fpsAnimation, 1000));
  for (const ofxParticleInterpolator* curve : {&type.sizeCurve, &type.velocityCurve, &type.alphaCurve, &type.redCurve,
                                               &type.greenCurve, &type.blueCurve, &type.weightCurve, &type.spinCurve})
    checkCurve(*curve);
}

// Settings are checked before any frame runs, so a bad number is reported at its source and not as
// a particle that went wrong later.
void checkParticles(ofxParticlesSystem& system, ofManualClock& clock) {
  for (const ofxParticlesEmitterSettings& s : system.getEmitterSettings()) {
    for (float v : {s.centerX, s.centerY, s.length, s.lineAX, s.lineAY, s.lineBX, s.lineBY, s.emissionAngle,
                    s.emissionRange})
      FUZZ_CHECK(within(v, kMagnitude));
    FUZZ_CHECK(between(s.shapePoints, 0, 10000));
    for (int percent : {s.modLife, s.modNumber, s.modSize, s.modVelocity, s.modWeight, s.modSpin, s.modVisibility})
      FUZZ_CHECK(within(percent, kMaxPercent));
    for (const ofVec2f& p : s.polygon) FUZZ_CHECK(within(p.x, kMagnitude) && within(p.y, kMagnitude));
    for (const ofxParticlesSettings& type : s.particleTypes) checkParticleType(type);
  }
  for (const ofxParticleDeflectorSettings& d : system.getDeflectorSettings()) {
    FUZZ_CHECK(within(d.friction, kMagnitude) && within(d.centerX, kMagnitude) && within(d.centerY, kMagnitude));
    for (const ofVec2f& p : d.polygon) FUZZ_CHECK(within(p.x, kMagnitude) && within(p.y, kMagnitude));
  }
  // The target frame rate belongs to the application, not to the system, so it is read through the
  // global getter.
  FUZZ_CHECK(between(ofGetTargetFrameRate(), 0, 1000));
  // Time moves only by these steps, 44 ms in all, which makes the run independent of the machine's
  // speed.
  for (int frame = 0; frame < 4; ++frame) {
    clock.advanceMillis(11);
    system.updateInteraction();
    system.update();
  }
  for (const ofxParticle& p : system.getParticles()) {
    FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.scale) && std::isfinite(p.rotation));
    // A life of exactly zero still passes; only a negative one fails.
    FUZZ_CHECK(p.life >= 0);
  }
}

void checkWater(const WaterSettings& s) {
  FUZZ_CHECK(between(s.gridWidth, 0, kMaxGridSide) && between(s.gridHeight, 0, kMaxGridSide));
  // Unlike the grid and surface sizes around it, the mesh size may be negative here.
  FUZZ_CHECK(within(s.gridGeomW, kMaxMeshSide) && within(s.gridGeomH, kMaxMeshSide));
  FUZZ_CHECK(between(s.surfaceWidth, 0, kMaxSurfaceSide) && between(s.surfaceHeight, 0, kMaxSurfaceSide));
  FUZZ_CHECK(within(s.viscosity, kMagnitude) && within(s.modeSimulation, kMagnitude));
  FUZZ_CHECK(within(s.waveHeightScale, kMagnitude));
  FUZZ_CHECK(within(s.reflectPower, kMagnitude / 100) && within(s.interactPower, kMagnitude / 100));
  FUZZ_CHECK(within(s.borderBlock, kMaxGridSide) && within(s.iterationStep, kMaxIterations));
}

// Serves both the mask's own settings and those of the mask inside the paint effect.
void checkBlur(const BlurMaskSettings& s) {
  FUZZ_CHECK(within(s.decay, kMagnitude / 1000) && within(s.blurAmount, kMagnitude));
  FUZZ_CHECK(within(s.blurIterations, kMaxBlurPasses));
}

void checkPaint(PaintEffect& paint) {
  ofxBlurMask* mask = paint.getMask();
  FUZZ_CHECK(mask != nullptr);
  // 0 x 0 takes the screen's size.
  const bool screen = mask->getWidth() == ofGetScreenWidth() && mask->getHeight() == ofGetScreenHeight();
  // The screen's size is accepted on its own because a screen may be larger than kMaxNativeSide.
  FUZZ_CHECK(screen || (between(mask->getWidth(), 0, PaintEffect::kMaxNativeSide) &&
                        between(mask->getHeight(), 0, PaintEffect::kMaxNativeSide)));
  FUZZ_CHECK(within(paint.getRevealPercent(), kMaxPercent) && within(paint.getChangeTime(), kMagnitude));
  checkBlur(mask->getSettings());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  // The readers are given the bare name "settings.xml"; this root makes it resolve to the scratch
  // file written for each input.
  ofSetDataPathRoot(fuzz_support::scratchFolder() + "/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile("settings.xml", fuzz_support::asText(data, size));
  // A fixed seed gives the same particles for the same input, so a failure can be repeated.
  ofSeedRandom(1);
  ofManualClock clock(5000);
  {
    // The block ends the particle system's life before the other readers take the same file.
    ofxParticlesSystem system;
    system.setup("settings.xml", 1920, 1080);
    checkParticles(system, clock);
  }
  checkWater(WaterSettings::read("settings.xml"));
  checkBlur(BlurMaskSettings::read("settings.xml"));
  PaintEffect paint;
  paint.loadSettings("settings.xml");
  checkPaint(paint);
  return 0;
}
