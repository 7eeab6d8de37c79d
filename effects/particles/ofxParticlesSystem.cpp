/*
 * Turns a configuration into emitters, deflectors and particles, then moves and paints them. setup
 * fills the settings lists, and addEmitter and addDeflector pick from these by index to make live
 * objects, which the touch pass and the mouse handlers then address by id. update hands the shared
 * particle list to each emitter, then advances the particles against the deflectors and erases the
 * dead. draw records what it shows, and needsDraw and changedAreas compare that record with the
 * present state. Until setup has run the settings lists are empty, so no object can be added.
 */
#include "effects/particles/ofxParticlesSystem.h"

#include <algorithm>
#include <cmath>

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "ofTexture.h"

namespace effects {

void ofxParticlesSystem::setup(const std::string& path, int frameWidth, int frameHeight) {
  // Particles refer to the settings entries: they go first.
  particles.clear();
  // Outlines of the previous configuration may still be on screen, so a redraw is due even if the
  // new one has none.
  outlinesChanged();
  emitters.clear();
  deflectors.clear();
  emitterSettings.clear();
  deflectorSettings.clear();
  samples.clear();

  config.loadFile(path);
  // Without the root element no level is entered: the counts below are taken as 0, so nothing is
  // built, and the pop at the end is skipped.
  const bool entered = config.pushTag("ofxEmitter");
  ofSetFrameRate(settingInt(config, "fps", 90, 0, 1000));
  borderImage = config.getValue("borderImage", std::string());
  blobObjectType = settingInt(config, "osc:type", 0);
  blobSettingsIndex = settingInt(config, "osc:id", 0);
  width = frameWidth;
  height = frameHeight;

  const int emitterCount = entered ? config.getNumTags("emitter") : 0;
  // No particle exists while this list grows, and nothing adds to it after setup, so references to
  // its entries hold until the next setup clears them.
  emitterSettings.reserve(emitterCount);
  for (int i = 0; i < emitterCount; ++i) {
    ofxParticlesEmitterSettings settings;
    settings.load(i, config, samples, width, height);
    emitterSettings.push_back(std::move(settings));
  }
  const int deflectorCount = entered ? config.getNumTags("deflector") : 0;
  for (int i = 0; i < deflectorCount; ++i) {
    ofxParticleDeflectorSettings settings;
    settings.load("deflector", i, config, width, height);
    deflectorSettings.push_back(std::move(settings));
  }
  // Static objects come after both settings lists are filled, because addEmitter and addDeflector
  // check the id attribute against those lists.
  const int staticEmitters = entered ? config.getNumTags("static_emitter") : 0;
  for (int i = 0; i < staticEmitters; ++i) {
    addEmitter(settingIntAttribute(config, "static_emitter", "x", 0, -int(kMagnitude), int(kMagnitude), i),
               settingIntAttribute(config, "static_emitter", "y", 0, -int(kMagnitude), int(kMagnitude), i),
               settingIntAttribute(config, "static_emitter", "id", 0, -int(kMagnitude), int(kMagnitude), i),
               "static_emitter_" + ofToString(i));
  }
  const int staticDeflectors = entered ? config.getNumTags("static_deflector") : 0;
  for (int i = 0; i < staticDeflectors; ++i) {
    addDeflector(settingIntAttribute(config, "static_deflector", "x", 0, -int(kMagnitude), int(kMagnitude), i),
                 settingIntAttribute(config, "static_deflector", "y", 0, -int(kMagnitude), int(kMagnitude), i),
                 settingIntAttribute(config, "static_deflector", "id", 0, -int(kMagnitude), int(kMagnitude), i),
                 "static_deflector_" + ofToString(i));
  }
  if (entered) config.popTag();
}

void ofxParticlesSystem::loadSettings(std::string path) { setup(path, ofGetScreenWidth(), ofGetScreenHeight()); }

void ofxParticlesSystem::endBlobObject(int blobId) {
  const std::string name = ofToString(blobId);
  if (blobObjectType == 0) {
    // The stop has to come first: removeEmitter leaves an emitter that is still emitting in the
    // list.
    stopEmitter(name);
    removeEmitter(name);
  } else if (blobObjectType == 1) {
    removeDeflector(name);
  }
}

void ofxParticlesSystem::updateInteraction() {
  if (tracker != nullptr) followTouches(TouchShape::fromTracker(*tracker));
}

// Each pass first ends the entries the previous pass left unseen, then clears the flags and sets
// them again for the touches present. Touch 7 seen in pass 1 and absent in pass 2 is therefore
// ended at the start of pass 3. If it is back in pass 3, its old object goes first and a new one
// is made in the same pass.
void ofxParticlesSystem::followTouches(const std::vector<TouchShape>& touches) {
  for (std::size_t i = 0; i < blobEntries.size();) {
    if (!blobEntries[i].seen) {
      endBlobObject(blobEntries[i].blobId);
      // Erasing shifts the next entry into place i, so i advances only when nothing was erased.
      blobEntries.erase(blobEntries.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (ParticleBlobEntry& entry : blobEntries) entry.seen = false;

  for (const TouchShape& touch : touches) {
    // The centre is a share of the frame, cut to a whole pixel: 0.25 of a width of 1023 is 255.75,
    // which gives 255.
    const int px = static_cast<int>(touch.centre.x * static_cast<float>(width));
    const int py = static_cast<int>(touch.centre.y * static_cast<float>(height));
    const std::string name = ofToString(touch.id);
    bool known = false;
    for (ParticleBlobEntry& entry : blobEntries) {
      if (entry.blobId != touch.id) continue;
      known = true;
      entry.seen = true;
      entry.x = px;
      entry.y = py;
      if (blobObjectType == 0) {
        moveEmitter(px, py, name);
        setEmitterContour(name, touch.outline);
      } else if (blobObjectType == 1) {
        moveDeflector(px, py, name);
        setDeflectorContour(name, touch.outline);
      }
    }
    if (known) continue;
    // The entry is stored even when the add below refuses the settings index. A held touch then
    // counts as known, so the warning is logged once and not in every pass.
    blobEntries.push_back({px, py, touch.id, true});
    if (blobObjectType == 0) {
      addEmitter(px, py, blobSettingsIndex, name);
      setEmitterContour(name, touch.outline);
    } else if (blobObjectType == 1) {
      addDeflector(px, py, blobSettingsIndex, name);
      setDeflectorContour(name, touch.outline);
    }
  }
}

void ofxParticlesSystem::update() {
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  for (ofxParticlesEmitter& emitter : emitters) {
    // The entry of the list is passed, not the emitter's own copy, because particles outlive their
    // emitter and must refer to settings that stay. The index was checked in addEmitter, and setup
    // drops the emitters before the settings, so it is in range.
    emitter.update(particles, now, emitterSettings[static_cast<std::size_t>(emitter.settingsIndex)]);
  }
  updateParticles(now);
}

void ofxParticlesSystem::updateParticles(int64_t now) {
  for (ofxParticle& particle : particles) particle.update(now, samples, deflectors);
  // remove_if keeps the survivors in order, and that order decides which particle is painted over
  // which.
  particles.erase(std::remove_if(particles.begin(), particles.end(), [](const ofxParticle& p) { return !p.alive; }),
                  particles.end());
}

void ofxParticlesSystem::noteDrawn() {
  outlinesChanged_ = false;
  drawnBounds_ = particleBounds();
}

// The last term asks for one more draw after the last particle has died, to wipe its picture; that
// draw records an empty box and the answer becomes false.
bool ofxParticlesSystem::needsDraw() { return outlinesChanged_ || !particles.empty() || !drawnBounds_.isEmpty(); }

uint64_t ofxParticlesSystem::idleWaitMillis() {
  // Deflectors do not count here: with no particle to act on, they change only through calls from
  // outside.
  return emitters.empty() && particles.empty() ? ofBaseApp::kWaitForInput : 0;
}

bool ofxParticlesSystem::changedAreas(std::vector<ofRectangle>& areas) {
  areas.clear();
  // The extent of the outlines is not tracked, so the particle boxes could not cover such a
  // change; the answer is false with an empty list.
  if (outlinesChanged_) return false;
  // The old box is needed to wipe the particles where they were, the new one to paint them where
  // they are. The two may overlap.
  for (const ofRectangle& box : {drawnBounds_, particleBounds()}) {
    if (!box.isEmpty()) areas.push_back(box);
  }
  return true;
}

// These tests have to match what draw paints. Anything new that draw shows needs a test here too,
// or a caller could leave out a frame that has content.
bool ofxParticlesSystem::drawsNothing() const {
  if (!particles.empty()) return false;
  for (const ofxParticlesEmitter& emitter : emitters) {
    if (emitter.emitting && emitter.settings.debugShape) return false;
  }
  for (const auto& deflector : deflectors) {
    if (deflector->settings.active && !deflector->settings.polygon.empty()) return false;
  }
  return true;
}

ofRectangle ofxParticlesSystem::particleBounds() const {
  // Two pixels more on every side for the filtered edges of the pictures.
  constexpr float kEdge = 2;
  float left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (const ofxParticle& particle : particles) {
    if (!particle.alive) continue;
    const ofxParticle::Quad q = particle.quad(samples);
    for (const ofVec2f& corner : q.corners) {
      // A single infinite or NaN corner would spoil the whole box, so it is left out while the
      // particle's other corners still count.
      if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) continue;
      // The first usable corner starts the box; starting from the zeros above would stretch it to
      // the frame's origin.
      if (!any) {
        left = right = corner.x;
        top = bottom = corner.y;
        any = true;
      }
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
      top = std::min(top, corner.y);
      bottom = std::max(bottom, corner.y);
    }
  }
  if (!any) return ofRectangle();
  // Corners from 10 to 30 across give a left edge of 8 and a width of 20 + 4 = 24.
  return ofRectangle(left - kEdge, top - kEdge, right - left + 2 * kEdge, bottom - top + 2 * kEdge);
}

void ofxParticlesSystem::draw() {
  noteDrawn();
  for (const ofxParticlesEmitter& emitter : emitters) emitter.draw();
  for (const auto& deflector : deflectors) deflector->draw();
  // Particles are painted with direct GL calls, which need a context; they come after the shapes
  // and outlines and so lie over them.
  if (ofIsGLReady()) {
    glEnable(GL_BLEND);
    drawParticles();
    glDisable(GL_BLEND);
  }
  // Drawing with a colour array leaves the current GL colour undefined, so white is set again for
  // whatever is drawn next.
  ofSetColor(255, 255, 255, 255);
}

// One quad list per run of particles that share a picture and a blend
// function, their corners placed on the CPU: the same pixels, in the same
// order, as drawing each particle with its own matrix and draw call, at a
// fraction of the calls. Each list goes to the GL whole, as one array: a list
// given vertex by vertex (glBegin/glEnd) is cut by the driver where its own
// vertex store fills up, which depends on everything drawn before, and a
// software rasterizer draws the same quads cut elsewhere with pixels a level
// apart. A part of the frame drawn again must show the pixels of the whole.
void ofxParticlesSystem::drawParticles() {
  const ofTexture* bound = nullptr;
  bool haveBlend = false;
  unsigned currentSource = 0, currentDestination = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  for (ofxParticle& particle : particles) {
    if (!particle.alive) continue;
    // The frame is chosen before the lookup below, which reads it.
    particle.chooseFrame(samples);
    const ofTexture* texture = samples.getTexture(particle.sampleIndex, particle.frame);
    if (texture == nullptr) continue;
    unsigned source = 0, destination = 0;
    // When blendFunction returns false the function already in force stays, and the particle can
    // join the current run. haveBlend makes the first real answer count as a change, as the GL's
    // earlier state is not known here.
    const bool blendChanges = particle.blendFunction(source, destination) &&
                              (!haveBlend || source != currentSource || destination != currentDestination);
    if (texture != bound || blendChanges) {
      // The gathered quads belong to the old picture and blend function, so they go out before
      // either changes. On the first particle the run is empty and this does nothing.
      drawQuadRun();
      if (blendChanges) {
        glBlendFunc(source, destination);
        haveBlend = true;
        currentSource = source;
        currentDestination = destination;
      }
      if (texture != bound) {
        if (bound != nullptr) bound->unbind();
        texture->bind();
        bound = texture;
        const ofTextureData& data = texture->getTextureData();
        // The coordinates of the picture's two opposite corners are worked out once per bound
        // texture and shared by its particles.
        texture->getCoordFromPoint(0, 0, s0, t0);
        texture->getCoordFromPoint(data.width, data.height, s1, t1);
      }
    }
    const ofxParticle::Quad q = particle.quad(samples);
    // The order goes around the picture from its origin corner, and the quad's corners must follow
    // the same order or the picture would appear turned or twisted.
    const float coords[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
    for (int i = 0; i < 4; ++i) {
      // Each corner adds four floats here and four bytes to the colours, so both arrays describe
      // the same vertices in step.
      runCorners_.insert(runCorners_.end(), {q.corners[i].x, q.corners[i].y, coords[i][0], coords[i][1]});
      runColours_.insert(runColours_.end(), {static_cast<unsigned char>(q.red), static_cast<unsigned char>(q.green),
                                             static_cast<unsigned char>(q.blue), static_cast<unsigned char>(q.alpha)});
    }
  }
  // The last run has no later change to send it, and it needs its texture still bound.
  drawQuadRun();
  if (bound != nullptr) bound->unbind();
}

// The gathered quads in one call, from client memory.
void ofxParticlesSystem::drawQuadRun() {
  if (runCorners_.empty()) return;
  GLint arrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  // With a buffer bound, the GL would take the pointers below as offsets into it, so it is unbound
  // for the call and bound again afterwards.
  if (arrayBuffer != 0) glBindBuffer(GL_ARRAY_BUFFER, 0);
  constexpr GLsizei kStride = 4 * sizeof(float);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, kStride, runCorners_.data());
  // Position and picture coordinates are interleaved: the latter start two floats in, and both
  // step by four floats.
  glTexCoordPointer(2, GL_FLOAT, kStride, runCorners_.data() + 2);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, runColours_.data());
  // Four floats make one vertex and four vertices one quad: 3 quads are 48 floats, so 12 vertices.
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(runCorners_.size() / 4));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  if (arrayBuffer != 0) glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  // glDrawArrays has read the client arrays by the time it returns, so they can be emptied for the
  // next run.
  runCorners_.clear();
  runColours_.clear();
}

// The mouse made of a touch (the first finger also acts as the mouse, after
// its touch has reached the tracker) adds nothing: the touch has its own
// object, and one finger makes one.
void ofxParticlesSystem::mousePressed(int x, int y, int) {
  if (tracker != nullptr && !tracker->getBlobs().empty()) return;
  addEmitter(x, y, 0, kMouseId);
}

// After a press that added no emitter the id is not found, and the drag does nothing.
void ofxParticlesSystem::mouseDragged(int x, int y, int) { moveEmitter(x, y, kMouseId); }

void ofxParticlesSystem::mouseReleased(int, int, int) {
  stopEmitter(kMouseId);
  removeEmitter(kMouseId);
}

void ofxParticlesSystem::addEmitter(int, int, int settingsIndex, const std::string& id) {
  for (const ofxParticlesEmitter& emitter : emitters) {
    // An id names at most one emitter; adding it again leaves the present one as it is.
    if (emitter.id == id) return;
  }
  if (settingsIndex < 0 || settingsIndex >= static_cast<int>(emitterSettings.size())) {
    ofLogWarning("ofxParticlesSystem") << "no emitter settings " << settingsIndex << " for \"" << id << "\" (the "
                                       << "configuration has " << emitterSettings.size() << "); nothing added";
    return;
  }
  // The position does not place it: it emits where its settings say until
  // its first move.
  emitters.emplace_back();
  emitters.back().setup(emitterSettings[static_cast<std::size_t>(settingsIndex)], id);
  // update uses this index to find the shared settings entry again.
  emitters.back().settingsIndex = settingsIndex;
  // Only an emitter with a debug shape alters the picture by itself; the others show through their
  // particles, which needsDraw checks separately.
  if (emitters.back().settings.debugShape) outlinesChanged();
}

void ofxParticlesSystem::moveEmitter(int x, int y, const std::string& id) {
  for (ofxParticlesEmitter& emitter : emitters) {
    if (emitter.id != id) continue;
    emitter.moveTo(static_cast<float>(x), static_cast<float>(y));
    if (emitter.settings.debugShape) outlinesChanged();
  }
}

void ofxParticlesSystem::stopEmitter(const std::string& id) {
  for (ofxParticlesEmitter& emitter : emitters) {
    if (emitter.id != id) continue;
    emitter.stop();
    if (emitter.settings.debugShape) outlinesChanged();
  }
}

void ofxParticlesSystem::removeEmitter(const std::string& id) {
  emitters.remove_if([&](const ofxParticlesEmitter& e) { return e.id == id && !e.emitting; });
  // A stopped emitter draws no shape: its removal changes nothing on screen.
}

void ofxParticlesSystem::addDeflector(int x, int y, int settingsIndex, const std::string& name) {
  for (const auto& deflector : deflectors) {
    if (deflector->settings.name == name) return;
  }
  if (settingsIndex < 0 || settingsIndex >= static_cast<int>(deflectorSettings.size())) {
    ofLogWarning("ofxParticlesSystem") << "no deflector settings " << settingsIndex << " for \"" << name
                                       << "\" (the configuration has " << deflectorSettings.size()
                                       << "); nothing added";
    return;
  }
  auto deflector = std::make_unique<ofxParticleDeflector>();
  deflector->setup(deflectorSettings[static_cast<std::size_t>(settingsIndex)]);
  ofxParticleDeflectorSettings& s = deflector->settings;
  s.centerX = static_cast<float>(x);
  s.centerY = static_cast<float>(y);
  s.name = name;
  s.active = true;
  // The polygon is shifted so that the mean of its corners lands on (x, y). A square from (0, 0)
  // to (10, 10) has its mean at (5, 5); placed at (100, 50) it moves by (95, 45). Without corners
  // there is no mean to divide out, so the step is skipped.
  if (!s.polygon.empty()) {
    ofVec2f mean(0, 0);
    for (const ofVec2f& p : s.polygon) mean += p;
    mean /= static_cast<float>(s.polygon.size());
    const ofVec2f shift(static_cast<float>(x) - mean.x, static_cast<float>(y) - mean.y);
    for (ofVec2f& p : s.polygon) p += shift;
  }
  deflectors.push_back(std::move(deflector));
  outlinesChanged();
}

void ofxParticlesSystem::moveDeflector(int x, int y, const std::string& name) {
  for (const auto& deflector : deflectors) {
    if (deflector->settings.name != name) continue;
    deflector->moveTo(static_cast<float>(x), static_cast<float>(y));
    outlinesChanged();
  }
}

void ofxParticlesSystem::removeDeflector(const std::string& name) {
  deflectors.remove_if([&](const std::unique_ptr<ofxParticleDeflector>& d) {
    if (d->settings.name != name) return false;
    // The change is marked only when a deflector really goes, so an unknown name causes no redraw.
    // Unlike an emitter, a deflector needs no stop first.
    outlinesChanged();
    return true;
  });
}

void ofxParticlesSystem::setEmitterContour(const std::string& id, const std::vector<ofVec2f>& outline) {
  for (ofxParticlesEmitter& emitter : emitters) {
    if (emitter.id != id) continue;
    emitter.setContour(outline);
    if (emitter.settings.debugShape) outlinesChanged();
  }
}

void ofxParticlesSystem::setDeflectorContour(const std::string& name, const std::vector<ofVec2f>& outline) {
  for (const auto& deflector : deflectors) {
    if (deflector->settings.name != name) continue;
    deflector->setContour(outline);
    // A deflector's outline counts as shown without asking for it, so each new contour marks a
    // change, while an emitter's does so only with its debug shape on.
    outlinesChanged();
  }
}

}  // namespace effects
