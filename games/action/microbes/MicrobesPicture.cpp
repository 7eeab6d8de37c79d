#include "games/action/microbes/MicrobesPicture.h"

#include <functional>

#include "games/action/microbes/MicrobesSession.h"
#include "scene/ShownObjects.h"
#include "ofGraphics.h"
#include "ofTrueTypeFont.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

namespace {

const ofColor kClockYellow(182, 169, 19);
const ofColor kClockRed(244, 8, 8);
const ofColor kBestGreen(37, 84, 16);
// Antialiased letters may tint a pixel or two past their ink.
constexpr float kTextMargin = 4.0f;

// The layers the game draws itself, over the rest of the scene: the menu
// (above the balls and the clock), the balls and the microbes (each
// picture placed for every ball or microbe). The scene's own drawing would
// show the menu and the microbes transparent, and one ball of each kind
// once more where it stood a frame before.
bool drawnBeside(const std::string& layer) { return layer == "menu" || layer == "balls" || layer == "evilMicrobes"; }

bool sound(const ofxInteractiveObject& o) {
  return o.getType() == RESOURCE_SOUND || o.getType() == RESOURCE_MUSIC;
}

bool collapsed(const ofxInteractiveObject& o) { return o.getScale().x == 0 || o.getScale().y == 0; }

}  // namespace

bool MicrobesPicture::Drawn::operator==(const Drawn& o) const {
  return source == o.source && box == o.box && position == o.position && scale == o.scale &&
         rotation == o.rotation && color == o.color && text == o.text;
}

MicrobesPicture::Drawn MicrobesPicture::placed(const ofxInteractiveObject& picture, const ofRectangle& box) {
  Drawn d;
  d.source = &picture;
  d.box = scene::growBox(box, ofxInteractive::kEdgeMargin);
  d.position = picture.getPosition();
  d.scale = picture.getScale();
  d.rotation = picture.getRotation();
  d.color = picture.getColor();
  return d;
}

void MicrobesPicture::placeMicrobe(const MicrobeLook& look) {
  ofxInteractiveObject& p = *look.picture;
  p.setTargetColor(ofColor(look.shade, look.shade, look.shade, look.shade), true);
  p.setTargetPosition(look.at.x, look.at.y, 0, true);
  p.setTargetRotation(0, 0, look.rotation, true);
  p.jumpScale(look.scale);
}

void MicrobesPicture::text(List& list, bool drawing, ofTrueTypeFont& font, const std::string& words, float x, float y,
                           const ofColor& color) {
  if (!font.isLoaded()) return;
  Drawn d;
  d.source = &font;
  d.box = scene::growBox(font.getStringBoundingBox(words, x, y), kTextMargin);
  d.position.set(x, y, 0);
  d.color = color;
  d.text = std::hash<std::string>()(words);
  list.push_back(d);
  if (!drawing) return;
  ofPushStyle();
  ofSetColor(color);
  font.drawString(words, x, y);
  ofPopStyle();
}

// The menu layer as the screen draws it: opaque, through the layer's own
// transform (these games leave their layers in place: a layer moved or
// turned cannot be told).
bool MicrobesPicture::listMenu(ofxInteractive& scene, List& list) {
  ofxInteractiveLayer* layer = scene.getLayer("menu");
  if (layer == nullptr || !layer->isValid()) return true;
  const ofVec3f position = layer->getPosition(), pivot = layer->getPivot(), rotation = layer->getRotation();
  if (layer->getDepthTest() || position != ofVec3f() || rotation != ofVec3f()) return false;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (sound(*o) || collapsed(*o)) continue;
    ofRectangle box;
    if (!o->boxNow(box) || !scene::layerToScene(box, position, pivot, rotation, box)) return false;
    Drawn d = placed(*o, box);
    d.color.a = 255;
    list.push_back(d);
  }
  return true;
}

bool MicrobesPicture::walk(MicrobesSession& session, ofxInteractive& scene, List& list, bool drawing) {
  list.clear();
  bool known = true;
  if (drawing) {
    ofClear(255, 255, 255, 255);
    ofSetColor(255);
    for (ofxInteractiveLayer* layer : scene.getLayers()) {
      if (!drawnBeside(layer->getName())) scene::drawShownObjects(layer);
    }
  }
  for (const BackgroundBall& b : session.balls().balls()) {
    ofxInteractiveObject* picture = scene.getObject("balls", "bgrBall" + std::to_string(b.kind));
    if (picture == nullptr) continue;
    const ofVec2f at = b.shown.shown();
    picture->setTargetPosition(at.x - 100, at.y - 100, 0, true);
    ofRectangle box;
    known = picture->boxNow(box) && known;
    if (picture->getColor().a > 0 && !collapsed(*picture)) list.push_back(placed(*picture, box));
    if (drawing) picture->draw();
  }
  MicrobeSwarm& swarm = session.swarm();
  if (session.clockShown()) text(list, drawing, swarm.font(), swarm.timeText(), 880, 1060, kClockYellow);
  known = listMenu(scene, list) && known;
  if (drawing) {
    ofSetColor(255);
    if (ofxInteractiveLayer* menu = scene.getLayer("menu")) {
      for (ofxInteractiveObject* o : menu->getObjects()) o->jumpAlpha(255);
      scene::drawShownObjects(menu);
      for (ofxInteractiveObject* o : menu->getObjects()) o->jumpAlpha(0);
    }
  }
  for (const auto& m : swarm.microbes()) {
    const MicrobeLook look = m->look();
    if (look.picture == nullptr) continue;
    placeMicrobe(look);
    ofRectangle box;
    known = look.picture->boxNow(box) && known;
    if (look.shade > 0 && !collapsed(*look.picture)) list.push_back(placed(*look.picture, box));
    if (drawing) {
      ofSetColor(255);
      look.picture->draw();
    }
    // The scene's own drawing never shows it.
    look.picture->jumpAlpha(0);
  }
  if (session.resultsShown()) {
    text(list, drawing, swarm.font(), swarm.timeText(), 1015, 860, kClockRed);
    text(list, drawing, swarm.font(), session.bestTimeText(), 1095, 950, kBestGreen);
  }
  if (drawing) ofSetColor(255);
  return known;
}

void MicrobesPicture::draw(MicrobesSession& session, ofxInteractive& scene) {
  drawnKnown_ = walk(session, scene, drawn_, true);
}

bool MicrobesPicture::changedBoxes(MicrobesSession& session, ofxInteractive& scene,
                                   std::vector<ofRectangle>& boxes) const {
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    if (!drawnBeside(layer->getName()) && !scene::changedShownBoxes(layer, boxes)) return false;
  }
  List now;
  if (!drawnKnown_ || !walk(session, scene, now, false)) return false;
  // What the last draw showed and a draw now would not, and the other way
  // round, each once.
  std::vector<bool> kept(drawn_.size(), false);
  for (const Drawn& d : now) {
    bool same = false;
    for (std::size_t i = 0; i < drawn_.size() && !same; ++i) {
      if (!kept[i] && drawn_[i] == d) kept[i] = same = true;
    }
    if (!same && !scene::isEmptyBox(d.box)) boxes.push_back(d.box);
  }
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    if (!kept[i] && !scene::isEmptyBox(drawn_[i].box)) boxes.push_back(drawn_[i].box);
  }
  return true;
}

}  // namespace action::microbes
