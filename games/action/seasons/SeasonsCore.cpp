/*
 * Carries a season from loading its items to handing over to the next one. enterSeason fills an
 * item list from the season's file, updateObjects takes landed items to their walkers and notes
 * when all are delivered, and the step methods watch sounds and walkers to move the state on by
 * events. The state decides which step acts, while the season decides the scene layer, the file
 * and the walkers in use. Walkers keep plain pointers to items and items to templates, so piles
 * are emptied before items, and items before templates.
 */
#include "games/action/seasons/SeasonsCore.h"

#include <algorithm>

#include "app/helpers/randomInt.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonFlow.h"
#include "games/action/seasons/SeasonHandOut.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

std::unique_ptr<ofxInteractiveObject> loadSeasonObject(const std::string& path) {
  auto o = std::make_unique<ofxInteractiveObject>(path);
  o->loadResource();
  o->createResource();
  return o;
}

namespace {

// The objects of every `tag` entry of the file, loaded into `store`.
std::vector<ofxInteractiveObject*> loadFrames(const std::string& file, const std::string& tag,
                                              std::vector<std::unique_ptr<ofxInteractiveObject>>& store) {
  ofxXmlSettings xml;
  xml.loadFile(file);
  std::vector<ofxInteractiveObject*> frames;
  for (int i = 0; i < xml.getNumTags(tag); ++i) {
    // The store may reallocate as it grows, but the raw pointers stay good because the objects
    // themselves do not move. They live as long as the store's entries.
    store.push_back(loadSeasonObject(xml.getValue(tag, std::string(), i)));
    frames.push_back(store.back().get());
  }
  return frames;
}

}  // namespace

SeasonsCore::SeasonsCore() {
  for (auto [seq, name] : {std::pair{&showBackground, "showBackground"},
                           {&showLeaves, "showLeaves"},
                           {&hideAnimation, "hideAnimation"},
                           {&showSnow, "showSnow"},
                           {&itemSequences.appear, "appearAnimation"},
                           {&itemSequences.move, "moveAnimation"},
                           {&itemSequences.rotate, "rotateAnimation"}}) {
    seq->loadFromXml(kAnimations, name);
  }
  loadHedgehogs();
  loadSnowman();
  summerGround = loadSeasonObject("SeasonsGame\\objects\\summer\\bottom.xml");
  winterGround = loadSeasonObject("SeasonsGame\\objects\\winter\\bottom.xml");
  winterSnow = loadSeasonObject("SeasonsGame\\objects\\winter\\snow.xml");
  leaves = std::make_unique<effects::ofxFleeParticles>(effects::FleeVariant::Seasons);
  leaves->setup("SeasonsGame\\settings_leaves.xml");
}

// The seasons (the spring game among them) go first, then the things before
// the templates they draw.
SeasonsCore::~SeasonsCore() {
  for (auto& f : flows) f.reset();
  clearObjects();
  lyingItems.clear();
}

uint64_t SeasonsCore::now() { return ofGetElapsedTimeMillis(); }

void SeasonsCore::setAlpha(ofxInteractiveObject* o, float alpha) {
  // Clamping comes before the cast, as a value outside 0 to 255 does not fit the byte: 300 becomes
  // 255 and -20 becomes 0.
  if (o != nullptr) o->setTargetColor(ofColor(255, static_cast<unsigned char>(ofClamp(alpha, 0, 255))), true);
}

// ---- scene objects -------------------------------------------------------------

ofxInteractiveObject* SeasonsCore::object(const std::string& layerName, const std::string& name) const {
  return scene == nullptr ? nullptr : scene->getObject(layerName, name);
}

void SeasonsCore::play(const std::string& layerName, const std::string& name) const {
  if (ofxInteractiveObject* o = object(layerName, name)) o->play();
}

void SeasonsCore::stop(const std::string& layerName, const std::string& name) const {
  if (ofxInteractiveObject* o = object(layerName, name)) o->stop();
}

bool SeasonsCore::finished(const std::string& layerName, const std::string& name) const {
  return scene::soundFinished(object(layerName, name));
}

void SeasonsCore::loopSound(const std::string& layerName, const std::string& name) const {
  ofxInteractiveObject* o = object(layerName, name);
  if (o != nullptr && o->isFinished()) o->play();
}

// ---- the seasons ---------------------------------------------------------------

SeasonFlow& SeasonsCore::flow(Season s) const { return *flows[static_cast<std::size_t>(s) - 1]; }

// The flow is found at the season's value minus one, without a range check, so the flows must have
// been set and the season must be a real one.
void SeasonsCore::begin(Season s, bool chosen) { flow(s).begin(chosen); }

void SeasonsCore::startSeason(Season s, SeasonItems& items) {
  showBackground.play();
  enterSeason(s, items);
  // This has to follow enterSeason, which sets the season that layer() is built from; earlier it
  // would reach the layer of the season before.
  setAlpha(object(layer(), "background"), 255);
}

void SeasonsCore::enterSeason(Season s, SeasonItems& items) {
  // Set before anything else, since the file name and both layer() calls below depend on it. If
  // the file cannot be loaded, the season still starts, just without new items.
  season = s;
  loadObjects("settings_" + seasonName(s) + ".xml", items);
  play(layer(), "voice1");
  play(layer(), "background_sound");
  apply(SeasonsEvent::SeasonChosen);
}

void SeasonsCore::showMenu() {
  apply(SeasonsEvent::MenuBack);
  play("menu", "background_sound");
  menu.startGrowing();
  menu.showBackground();
  season = Season::None;
  ofSendMessage("hide_pause");
}

void SeasonsCore::resetSeasons() {
  if (scene != nullptr) {
    for (ofxInteractiveLayer* l : scene->getLayers()) {
      for (ofxInteractiveObject* o : l->getObjects()) {
        // Sounds are only stopped; colour, scale and position are put back for the other objects.
        if (o->getType() == RESOURCE_SOUND) {
          o->stop();
          continue;
        }
        o->setTargetColor(o->getBaseColor(), true);
        o->setTargetScale(o->getBaseScale(), true);
        o->setTargetPosition(o->getBasePosition(), true);
      }
    }
  }
  // The piles point at items that clearObjects destroys below, so they are emptied first.
  for (auto& h : hedgehogs) {
    h->carried().clear();
    h->reset();
  }
  snowman->carried().clear();
  snowman->resetSledge();
  clearObjects();
  lyingItems.clear();
  allDoneTime = 0;
  shownCount = 0;
  leavesAlpha = 0;
  // This calls each flow's own reset and keeps the flow. Writing f.reset(), as the destructor
  // does, would destroy it.
  for (auto& f : flows) f->reset();
}

// ---- the steps summer and autumn share -------------------------------------------

// The things are out: the hedgehogs walk in.
void SeasonsCore::callHedgehogs() {
  // stepWalkersIn takes hedgehogs that stand still for arrived ones, so appear must have set them
  // moving before that step next runs.
  apply(SeasonsEvent::ObjectsShown);
  for (auto& h : hedgehogs) h->appear();
  play("common", "hedgehog_walking_sound");
  play(layer(), "voice2");
}

// Each step checks the state for itself, so an event applied by one can let a later one act in the
// same call.
void SeasonsCore::stepHedgehogs() {
  stepWalkersIn();
  stepCollect();
  stepWellDone();
  stepWalkersOut();
}

float SeasonsCore::stepPictureOut() {
  // Both sequences advance here, once per call, and the background's alpha is the hiding value
  // after that step.
  hideAnimation.update();
  showBackground.update();
  const float h = hideAnimation.getValue();
  setAlpha(object(layer(), "background"), h);
  return h;
}

// The season's sounds stop and the things it made go.
void SeasonsCore::handOver(Season next) {
  // layer() still names the outgoing season here; showMenu and begin come later because they
  // change it.
  stop(layer(), "background_sound");
  for (auto& hog : hedgehogs) hog->carried().clear();
  clearObjects();
  // If the cycle began with autumn, handOver(Season::Autumn) closes it and shows the menu, while
  // handOver(Season::Winter) begins winter as not chosen.
  if (firstSeason == next) {
    showMenu();
  } else {
    begin(next, false);
  }
}

bool SeasonsCore::hedgehogsMoving() const {
  return std::any_of(hedgehogs.begin(), hedgehogs.end(), [](const auto& h) { return h->moving(); });
}

void SeasonsCore::touchLake(float x, float y) const {
  if (ofxInteractiveObject* lake = object("common", "lake"); lake != nullptr && lake->hitTest(x, y)) {
    play("common", "lake_walk_sound");
  }
}

void SeasonsCore::touchHedgehogs(float x, float y) const {
  for (const auto& h : hedgehogs) {
    if (h->hitTest(x, y)) play("common", "hedgehog_pain_sound");
  }
}

bool SeasonsCore::pickedMoving() const {
  // Declined items count too while they fly off, although their state is already 2.
  return std::any_of(pickedItems.begin(), pickedItems.end(),
                     [](const auto& item) { return item->flying() || item->appearing(); });
}

void SeasonsCore::stepWalkersIn() {
  if (state != SeasonsState::HedgehogsIn) return;
  if (!hedgehogsMoving()) {
    apply(SeasonsEvent::WalkersArrived);
    stop("common", "hedgehog_walking_sound");
  } else {
    loopSound("common", "hedgehog_walking_sound");
  }
}

void SeasonsCore::stepCollect() {
  if (state != SeasonsState::Collect) return;
  // At least 500 ms pass between the last delivery and the sound: noted at 12000, it plays from
  // 12500 on. Setting the time back to 0 lets the next season measure its own pause.
  if (allDoneTime > 0 && now() - allDoneTime > 499) {
    play("common", "well_done_sound");
    apply(SeasonsEvent::AllDelivered);
    allDoneTime = 0;
  }
}

void SeasonsCore::stepWellDone() {
  if (state != SeasonsState::WellDone || !finished("common", "well_done_sound")) return;
  play("common", "well_done_voice");
  if (season == Season::Winter) {
    snowman->goAway();
  } else {
    // stepWalkersOut can run later in the same call and reads standing hedgehogs as gone, so
    // goAway has to set them moving at once.
    for (auto& h : hedgehogs) h->goAway();
  }
  apply(SeasonsEvent::WellDoneHeard);
}

void SeasonsCore::stepWalkersOut() {
  if (state != SeasonsState::WalkersOut) return;
  if (!hedgehogsMoving()) {
    // Both sequences start together, and stepPictureOut then advances them side by side.
    hideAnimation.play();
    apply(SeasonsEvent::WalkersGone);
    showBackground.play();
  } else {
    loopSound("common", "hedgehog_walking_sound");
  }
}

// ---- the collectable things ------------------------------------------------------

void SeasonsCore::loadObjects(const std::string& file, SeasonItems& items) {
  ofxXmlSettings xml;
  if (!xml.loadFile("SeasonsGame\\" + file)) {
    ofLogWarning("Seasons") << "no object file SeasonsGame\\" << file;
    return;
  }
  std::vector<SeasonObjectType> kinds;
  const int objectCount = xml.getNumTags("object");
  for (int i = 0; i < objectCount; ++i) {
    // Templates and kinds are filled in step, so one index serves both. As kinds starts empty
    // here, objectTemplates must be empty too, or the index would pick a template left from an
    // earlier load.
    objectTemplates.push_back(loadSeasonObject(xml.getValue("object", std::string(), i)));
    kinds.push_back(
        {xml.getAttribute("object", "type", std::string(), i), xml.getAttribute("object", "max_num", 0, i)});
  }
  std::vector<ofVec3f> places;
  const int placeCount = xml.getNumTags("position");
  for (int i = 0; i < placeCount; ++i) {
    places.emplace_back(static_cast<float>(xml.getAttribute("position", "x", 0, i)),
                        static_cast<float>(xml.getAttribute("position", "y", 0, i)), 0.0f);
  }
  // Kinds are handed out in a fixed order, so shuffling the places is what varies where each kind
  // lies and which places are dropped. With limits 2 and 3 and seven places, five items are made
  // and two places dropped.
  ofShuffle(places.begin(), places.end());
  const std::vector<int> chosen = handOutPlaces(kinds, places.size());
  int dropped = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int t = chosen[i];
    if (t < 0) {
      ++dropped;
      continue;
    }
    items.push_back(std::make_unique<SeasonItem>(objectTemplates[t].get(), itemSequences, places[i].x, places[i].y,
                                                 places[i].z, tesmira::randomInt(0, 360), kinds[t].type));
  }
  if (dropped > 0) ofLogWarning("Seasons") << file << ": " << dropped << " places no kind of object can take";
}

// The things go before the templates they draw.
void SeasonsCore::clearObjects() {
  pickedItems.clear();
  objectTemplates.clear();
}

void SeasonsCore::updateObjects() {
  // Any lying item, even a bad one, keeps the collecting open. Among the picked ones only good
  // items count, and with no items at all it counts as done straight away.
  bool allDone = lyingItems.empty();
  for (auto& item : pickedItems) {
    item->update();
    // State 1 without a running sequence means the item has just landed. It is handled once,
    // because the state becomes 2 below.
    if (item->itemState == 1 && !item->flying()) {
      if (item->getType() == "bad") {
        play("common", "hedgehog_decline_sound");
        // One value serves all three coordinates, so the item leaves diagonally past the top-left
        // corner, for example to (-250, -250).
        const float v = static_cast<float>(tesmira::randomInt(-300, -200));
        item->moveTo(v, v, v, true);
      } else if (season == Season::Winter) {
        play("winter_background", "pick_sound");
        snowman->carried().push_back(item.get());
      } else {
        play("common", "hedgehog_accept_sound");
        // The clamp keeps the index within the hedgehogs there are; with four of them, 7 would
        // become 3.
        const int carrier = std::clamp(item->carrier, 0, static_cast<int>(hedgehogs.size()) - 1);
        hedgehogs[carrier]->carried().push_back(item.get());
      }
      item->itemState = 2;
    }
    if (item->getType() != "bad" && item->itemState != 2) allDone = false;
  }
  for (auto& item : lyingItems) item->update();
  // 0 means "not yet", so a clock reading of 0 is stored as 1. The test for 0 keeps the first
  // moment, or the pause would begin anew every frame.
  if (state == SeasonsState::Collect && allDone && allDoneTime == 0) allDoneTime = std::max<uint64_t>(now(), 1);
  // Walkers update after the items, so a thing that landed in this pass is already on the pile.
  if (season == Season::Summer || season == Season::Autumn) {
    for (auto& h : hedgehogs) h->update();
  } else if (season == Season::Winter) {
    snowman->update();
  }
}

int SeasonsCore::leastLoadedHedgehog() const {
  int best = 0;
  for (int i = 1; i < static_cast<int>(hedgehogs.size()); ++i) {
    // A tie goes to the lowest index: piles of 2, 1, 1 and 3 give hedgehog 1. Items still in
    // flight do not count here; nextPlace allows for them.
    if (hedgehogs[i]->carried().size() < hedgehogs[best]->carried().size()) best = i;
  }
  return best;
}

std::size_t SeasonsCore::nextPlace(const HedgeHog& walker, int carrier) const {
  const auto headingThere = [&](const std::unique_ptr<SeasonItem>& item) {
    // The state test matters because carrier is 0 by default, so waiting items would otherwise
    // count for the first hedgehog.
    return item->itemState == 1 && item->getType() != "bad" && (season == Season::Winter || item->carrier == carrier);
  };
  // Places count from 0: with two things carried and one good one on its way, the next goes to
  // place 3.
  return walker.carried().size() +
         static_cast<std::size_t>(std::count_if(pickedItems.begin(), pickedItems.end(), headingThere));
}

void SeasonsCore::sendToHedgehog(SeasonItem& item) {
  const int i = leastLoadedHedgehog();
  // The place is worked out before moveTo sets the state to 1. Afterwards, an item already among
  // the picked ones could count itself and leave a gap on the pile.
  const ofVec3f p = hedgehogs[i]->ridePoint(nextPlace(*hedgehogs[i], i));
  item.moveTo(p.x, p.y, p.z, true);
  item.carrier = i;
  play("common", "appear_sound");
}

// The index must be valid. Later lying items move down by one, so a loop that goes on after this
// must look at the same index again.
void SeasonsCore::takeLying(std::size_t i) {
  pickedItems.push_back(std::move(lyingItems[i]));
  lyingItems.erase(lyingItems.begin() + static_cast<std::ptrdiff_t>(i));
}

void SeasonsCore::loadHedgehogs() {
  const auto frames = loadFrames("SeasonsGame\\settings_summer.xml", "hedgehog_frame", hedgehogFrames);
  // All four share the same frames, which hedgehogFrames owns; being declared before the
  // hedgehogs, it is destroyed after them.
  for (int i = 0; i < 4; ++i) hedgehogs.push_back(std::make_unique<HedgeHog>(i, frames, kAnimations));
}

void SeasonsCore::loadSnowman() {
  const std::string file = "SeasonsGame\\settings_winter.xml";
  const auto frames = loadFrames(file, "snowman_frame", snowmanFrames);
  ofxXmlSettings xml;
  // Without this entry the sledge stays null, and the snowman is made with a null pointer for it.
  if (xml.loadFile(file) && xml.tagExists("sledge_path")) {
    sledge = loadSeasonObject(xml.getValue("sledge_path", std::string()));
  }
  snowman = std::make_unique<Snowman>(frames, sledge.get(), kAnimations);
}

}  // namespace action::seasons
