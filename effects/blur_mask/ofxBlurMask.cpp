/*
 * Mixes a picture through a mask that touches paint and time fades. Shapes drawn into the current
 * mask buffer are faded by render(), blurred, and used by the mix shader together with source A to
 * fill the result buffer, which drawResult() shows. setup() must succeed first: the drawing calls
 * ask `ready` before they use a buffer. Sources come either from the two video players or from an
 * owner drawing between the begin and end calls.
 */
#include "effects/blur_mask/ofxBlurMask.h"

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

constexpr float kScaleCoords = static_cast<float>(ofxBlurMask::kMaskScale);

// The mask keeps fractions far below one 8-bit step (the default decay is
// half a step per frame), so it is stored in floats.
ofFbo::Settings maskBufferSettings(int width, int height) {
  ofFbo::Settings s;
  s.width = width;
  s.height = height;
  s.internalformat = GL_RGBA32F;
  return s;
}

}  // namespace

// Blur passes per frame a settings file may ask for.
constexpr int kMaxBlurPasses = 64;

BlurMaskSettings BlurMaskSettings::read(const std::string& path) {
  BlurMaskSettings s;
  ofxXmlSettings xml;
  // Without a readable file the struct's own initial values stand; the defaults below serve only
  // for elements missing from a file that was read.
  if (!xml.loadFile(path) || !xml.pushTag("ofxBlurMask")) return s;
  // The file gives the decay in thousandths: the default 2.0 becomes 0.002, about half of 1/255
  // (0.0039).
  s.decay = static_cast<float>(settingValue(xml, "decay", 2.0)) / 1000.0f;
  s.blurAmount = static_cast<float>(settingAttribute(xml, "blur", "r", 1.0));
  s.blurIterations = settingIntAttribute(xml, "blur", "it", 1, -kMaxBlurPasses, kMaxBlurPasses);
  s.sourceAPath = xml.getValue("sourceA", std::string());
  s.sourceBPath = xml.getValue("sourceB", std::string());
  xml.popTag();
  return s;
}

void ofxBlurMask::setup(const std::string& path, int w, int h) {
  settings = BlurMaskSettings::read(path);
  // Only 0 for both sides asks for the screen size; a single 0 is kept as given.
  if (w == 0 && h == 0) {
    w = ofGetScreenWidth();
    h = ofGetScreenHeight();
  }
  width = w;
  height = h;
  ready = getMaskWidth() > 0 && getMaskHeight() > 0;
  if (!ready) return;
  for (ofFbo& mask : maskBuffers) {
    mask.allocate(maskBufferSettings(getMaskWidth(), getMaskHeight()));
    // Fresh buffer memory has no defined content, and the first decay pass reads the mask even if
    // nothing was drawn into it. Both buffers therefore start black.
    mask.begin();
    ofClear(0, 0, 0, 255);
    mask.end();
  }
  currentMaskIndex = 0;
  resultBuffer.allocate(width, height, GL_RGBA);
  sourceABuffer.allocate(width, height, GL_RGBA);
  sourceBBuffer.allocate(width, height, GL_RGBA);
  decayShader.load("", "shaders/decay.frag");
  mixShader.load("", "shaders/mix.frag");
  blur.setup(getMaskWidth(), getMaskHeight());
}

void ofxBlurMask::loadSettings(std::string path) {
  setup(path, 0, 0);
  // The file names come from the settings that setup() has just read, so this has to follow it. A
  // player whose file is missing or does not load is never started.
  for (auto [player, file] :
       {std::pair{&sourceAPlayer, settings.sourceAPath}, {&sourceBPlayer, settings.sourceBPath}}) {
    if (file.empty() || !player->load(file)) continue;
    player->setLoopState(OF_LOOP_NORMAL);
    player->play();
  }
}

void ofxBlurMask::updateInteraction() {
  if (secondTracker == nullptr || !ready) return;
  const float sx = static_cast<float>(getMaskWidth());
  const float sy = static_cast<float>(getMaskHeight());
  beginMask();
  ofPushStyle();
  // Nonzero winding also fills the parts where an outline crosses itself, which the odd-even rule
  // could leave as holes.
  ofSetPolyMode(OF_POLY_WINDING_NONZERO);
  ofFill();
  ofSetColor(255);
  for (const TrackedBlob& tracked : secondTracker->getBlobs()) {
    ofBeginShape();
    // Outline points are shares of the screen: 0.5 on a mask 400 wide lands at 200.
    for (const ofPoint& p : tracked.blob.pts) ofVertex(p.x * sx, p.y * sy);
    ofEndShape(true);
  }
  ofPopStyle();
  endMask();
}

void ofxBlurMask::draw() { drawResult(0, 0, width, height); }

void ofxBlurMask::render(bool updateSources) {
  if (!ready) {
    // Not set up: the blur says so, as it does for any owner that skips setup.
    blur.begin(settings.blurAmount, settings.blurIterations);
    blur.end();
    return;
  }
  if (updateSources) {
    sourceAPlayer.update();
    sourceBPlayer.update();
  }
  ofPushStyle();
  // Without blending, shader output replaces what a buffer held, alpha included, instead of being
  // mixed with it.
  ofDisableAlphaBlending();
  ofSetColor(255);
  const float mw = static_cast<float>(getMaskWidth());
  const float mh = static_cast<float>(getMaskHeight());

  // Decay: the current mask, faded and wiped where source B is opaque, into
  // the other buffer, which becomes the current one.
  if (decayShader.isLoaded()) {
    // Two buffers take turns because a shader must not read the texture it is drawing into. When
    // the shader is not loaded the index stays, and the mask is kept without fading.
    ofFbo& from = currentMask();
    ofFbo& to = maskBuffers[1 - currentMaskIndex];
    to.begin();
    decayShader.begin();
    decayShader.setUniformTexture("img", from.getTexture(), 0);
    decayShader.setUniformTexture("colorMaskTex", sourceBBuffer.getTexture(), 1);
    decayShader.setUniform1f("decay", settings.decay);
    decayShader.setUniform1f("scaleCoords", kScaleCoords);
    decayShader.setUniform1f("sourceBIsMovie", sourceBPlayer.isLoaded() ? 1.0f : 0.0f);
    quad.draw(mw, mh);
    decayShader.end();
    to.end();
    currentMaskIndex = 1 - currentMaskIndex;
  }

  // The mask is only drawn into the blur and stays sharp itself, so the blur does not build up
  // from frame to frame.
  blur.begin(settings.blurAmount, settings.blurIterations);
  currentMask().draw(0, 0, mw, mh);
  blur.end();

  // The sources are redrawn after the decay, so the decay pass above used source B as it stood
  // from before this call. With updateSources false both buffers keep what the owner drew.
  if (updateSources) {
    beginSourceA();
    sourceAPlayer.draw(0, 0, static_cast<float>(width), static_cast<float>(height));
    endSourceA();
    sourceBBuffer.begin();
    sourceBPlayer.draw(0, 0, static_cast<float>(width), static_cast<float>(height));
    sourceBBuffer.end();
  }

  // Without the shader the result buffer keeps its earlier content.
  if (mixShader.isLoaded()) {
    resultBuffer.begin();
    mixShader.begin();
    mixShader.setUniformTexture("tex0", sourceABuffer.getTexture(), 0);
    mixShader.setUniformTexture("maskTex", getBlurredMask().getTexture(), 1);
    mixShader.setUniform1f("scaleCoords", kScaleCoords);
    quad.draw(static_cast<float>(width), static_cast<float>(height));
    mixShader.end();
    resultBuffer.end();
  }
  ofPopStyle();
}

void ofxBlurMask::drawResult(int x, int y, int w, int h) {
  if (!ready) return;
  resultBuffer.draw(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// No render() may come between beginMask() and endMask(): it swaps the current buffer, and
// endMask() would then close a different one from the one opened here.
void ofxBlurMask::beginMask() {
  if (ready) currentMask().begin();
}

void ofxBlurMask::endMask() {
  if (ready) currentMask().end();
}

void ofxBlurMask::beginSourceA() {
  if (ready) sourceABuffer.begin();
}

void ofxBlurMask::endSourceA() {
  if (ready) sourceABuffer.end();
}

// Cleared to transparent, so that only what is drawn this time wipes the mask in the decay pass.
// beginSourceA() does not clear, so there earlier drawing stays until it is covered.
void ofxBlurMask::beginSourceB() {
  if (!ready) return;
  sourceBBuffer.begin();
  ofClear(0, 0, 0, 0);
}

void ofxBlurMask::endSourceB() {
  if (ready) sourceBBuffer.end();
}

}  // namespace effects
