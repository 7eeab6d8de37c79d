/*
 * Runs the piano over objects borrowed from a loaded scene: attach looks them up, and update first
 * plays the zoom and the song, then keeps the keys and lights in step with the points held.
 * Presses go through pressAt, which fills heldNow_; update then moves that set to heldBefore_, so
 * comparing the two tells a new press from a held one. Keys and pads share these sets and the
 * selected singer, whose layer supplies the voice.
 */
#include "games/action/live_piano/LivePianoCore.h"

#include "ofEvents.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::live_piano {

namespace {

const char* const kBody = "piano_body";
const ofColor kShown(255, 255, 255, 255);
const ofColor kHidden(255, 255, 255, 0);

void play(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->play();
}

void setColour(ofxInteractiveObject* o, const ofColor& colour, bool atOnce) {
  if (o != nullptr) o->setTargetColor(colour, atOnce);
}

ofxInteractiveObject* selectionOf(ofxInteractiveLayer* layer) { return scene::getObject(layer, "selection"); }

}  // namespace

// Keeps raw pointers into the scene, so the scene must outlive their use or be attached anew.
// Lists, flags and state are reset too, so attaching again starts the intro over.
void LivePianoCore::attach(ofxInteractive& scene) {
  scene_ = &scene;
  body_ = scene.getLayer(kBody);
  coverLayer_ = scene.getLayer("piano_cover");
  cover_ = scene::getObject(coverLayer_, "cover");
  startSound_ = scene::getObject(body_, "start");
  keys_.clear();
  if (body_ != nullptr) {
    for (ofxInteractiveObject* o : body_->getObjects()) {
      // Only opacity buttons become keys; other objects of the layer, such as sounds, are left
      // out.
      if (o->getType() != RESOURCE_OPACITY_BUTTON) continue;
      keys_.push_back({o->getName(), o, scene::getObject(body_, o->getName() + "_active")});
    }
  }
  pads_.clear();
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    if (layer == body_) continue;
    if (ofxInteractiveObject* pad = scene::findObject(layer, "pad")) pads_.emplace_back(layer, pad);
  }
  singer_.attach(&scene);
  lights_.setup(body_);
  zoom_.loadFromXml(kPianoAnimations, "scalePiano");
  state_ = PianoState::Waiting;
  songStarted_ = cowSung_ = pigSung_ = false;
  heldNow_.clear();
  heldBefore_.clear();
}

float LivePianoCore::zoom() const {
  // The sequence still sets the scale during the song, when it is no longer advanced, so its last
  // value holds until the intro ends.
  if (state_ != PianoState::Zoom && state_ != PianoState::Song) return 1.0f;
  return zoom_.getKeyframes().size() < 2 ? 1.0f : zoom_.getValue();
}

void LivePianoCore::update() {
  if (scene_ == nullptr) return;
  if (state_ == PianoState::Waiting) firstFrame();
  playIntro();
  lights_.update();
  if (introDone()) {
    // The order counts: releaseKeys reads heldNow_ to see which keys still have a point on them,
    // so clearing must come last, and the copy must be taken before that.
    heldBefore_ = heldNow_;
    releaseKeys();
    heldNow_.clear();
  }
  singer_.step();
}

void LivePianoCore::firstFrame() {
  singer_.select("piano");
  setColour(selectionOf(singer_.selected()), kShown, true);
  zoom_.play();
  play(scene::getObject(body_, "appear"));
  ofSendMessage("show_pause");
  apply(PianoEvent::FirstFrame);
}

// The zoom, then the intro song: the lights come on and fade, the cow sings
// half-way through the song and the pig at three quarters. A song that has
// ended counts as wholly played, so a late frame never leaves a character
// unsung (and the intro waiting for it).
void LivePianoCore::playIntro() {
  if (state_ == PianoState::Zoom) {
    zoom_.update();
    if (zoom_.isPlaying) return;
    apply(PianoEvent::ZoomEnded);
  }
  if (state_ != PianoState::Song) return;
  if (!songStarted_) {
    songStarted_ = true;
    lights_.startOn();
    play(startSound_);
  }
  // The fade waits until the last light has finished coming on; the flag keeps it from being
  // restarted in each later frame of the song.
  if (!lights_.offFlag() && !lights_.anyOnPlaying()) lights_.startOff();
  // Without the song there is no position to follow, so the intro ends at once.
  if (startSound_ == nullptr) {
    endIntro();
    return;
  }
  const bool ended = startSound_->isFinished();
  // If one frame reads 0.4 and the next finds the song over, p jumps to 1 and both characters
  // start in that frame, the cow first.
  const float p = ended ? 1.0f : startSound_->getPlaybackPosition();
  if (p > 0.5f && !cowSung_) {
    cowSung_ = true;
    singer_.select("cow");
    singer_.startFrames();
  }
  if (p > 0.75f && !pigSung_) {
    pigSung_ = true;
    singer_.select("pig");
    singer_.startFrames();
  }
  if (cowSung_ && pigSung_ && ended) endIntro();
}

void LivePianoCore::endIntro() {
  singer_.select("piano");
  apply(PianoEvent::SongEnded);
}

// ---- keys and pads -------------------------------------------------------------

ofxInteractiveObject* LivePianoCore::voice(const std::string& note) const {
  return scene::findObject(singer_.selected(), note);
}

void LivePianoCore::pressAt(int x, int y) {
  if (!introDone()) return;
  // Keys come before pads, so a key under this point sounds in the voice selected before a pad can
  // change it.
  pressKeys(x, y);
  pressPads(x, y);
  // Needs a frame before without any hold; with several points in one frame, the flag lets only
  // the first start the lights.
  if (heldBefore_.empty() && !heldNow_.empty() && !lights_.onFlag()) lights_.startOn();
}

void LivePianoCore::pressKeys(int x, int y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (cover_ != nullptr && cover_->hitTestInLayer(coverLayer_, fx, fy)) return;
  for (Key& k : keys_) {
    if (!k.key->hitTestInLayer(body_, fx, fy)) continue;
    ofxInteractiveObject* sound = voice(k.name);
    // A key without a sound in this voice is not entered as held and keeps its normal picture.
    if (sound == nullptr) continue;
    // heldBefore_ rules out a key held on from the last frame, heldNow_ a second point on the same
    // key in this one.
    if (heldBefore_.count(k.name) == 0 && heldNow_.count(k.name) == 0) {
      sound->stop();
      quiz_.notePlayed(k.name);
      sound->play();
      singer_.startFrames();
      ofLogNotice("LivePiano") << "key " << k.name << " in " << singer_.selectedName();
    }
    setColour(k.key, kHidden, true);
    setColour(k.pressed, kShown, true);
    heldNow_.insert(k.name);
  }
}

void LivePianoCore::pressPads(int x, int y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (const auto& [layer, pad] : pads_) {
    if (!pad->hitTestInLayer(layer, fx, fy)) continue;
    const std::string selectedName = singer_.selectedName();
    // The test uses the selected character, not the pad touched. Slide from the cow's pad to the
    // pig's: "cow" is in heldBefore_, so nothing switches and "cow" is entered again below, which
    // keeps the slide held.
    if (heldBefore_.count(selectedName) == 0 && heldNow_.count(selectedName) == 0) {
      if (layer != singer_.selected()) select(layer);
      const std::string& note = quiz_.ask();
      play(voice(note));
      singer_.startFrames();
      ofLogNotice("LivePiano") << singer_.selectedName() << " asks " << note;
    }
    // The name is read again because select may have changed it; the new character must be the one
    // entered as held.
    heldNow_.insert(singer_.selectedName());
  }
}

void LivePianoCore::select(ofxInteractiveLayer* layer) {
  // The old mark has to be hidden first, since selected() returns the new layer after the next
  // line.
  setColour(selectionOf(singer_.selected()), kHidden, false);
  singer_.select(layer->getName());
  setColour(selectionOf(layer), kShown, false);
}

void LivePianoCore::releaseKeys() {
  for (Key& k : keys_) {
    // A hidden target colour is what marks a key as shown pressed, so keys already at rest are
    // skipped.
    if (heldNow_.count(k.name) != 0 || k.key->getTargetColor() != kHidden) continue;
    setColour(k.key, kShown, true);
    setColour(k.pressed, kHidden, true);
  }
  if (heldNow_.empty() && !lights_.offFlag()) lights_.startOff();
}

}  // namespace action::live_piano
