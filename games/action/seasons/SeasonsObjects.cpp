// The collectable things of SeasonsGame: the season's object file, the
// hand-out of its places, picking in summer, autumn and winter, the flight
// to a walker and the delivery, and the walkers' own files.
//
// Object file "SeasonsGame\settings_<season>.xml", entries at the top level:
// "object" (repeated; text: an object file, attributes "type" and "max_num"),
// "position" (repeated; attributes "x", "y": a place's centre). The summer
// file also lists "hedgehog_frame" entries, the winter file "snowman_frame"
// entries and a "sledge_path".

#include <algorithm>
#include <cmath>

#include "app/helpers/randomInt.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonHandOut.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

// Appends the kinds to objectTemplates_ and one item per usable place to items. An index from
// handOutPlaces serves for both kinds and objectTemplates_, so objectTemplates_ has to be empty on
// entry. If the file fails to load, both lists stay as they were.
void SeasonsGame::loadObjects(const std::string& file, SeasonItems& items) {
  ofxXmlSettings xml;
  if (!xml.loadFile("SeasonsGame\\" + file)) {
    ofLogWarning("Seasons") << "no object file SeasonsGame\\" << file;
    return;
  }
  std::vector<SeasonObjectType> kinds;
  const int objectCount = xml.getNumTags("object");
  for (int i = 0; i < objectCount; ++i) {
    objectTemplates_.push_back(loadObject(xml.getValue("object", std::string(), i)));
    kinds.push_back({xml.getAttribute("object", "type", std::string(), i), xml.getAttribute("object", "max_num", 0, i)});
  }
  std::vector<ofVec3f> places;
  const int placeCount = xml.getNumTags("position");
  for (int i = 0; i < placeCount; ++i) {
    places.emplace_back(static_cast<float>(xml.getAttribute("position", "x", 0, i)),
                        static_cast<float>(xml.getAttribute("position", "y", 0, i)), 0.0f);
  }
  // Shuffled before the hand-out, so which place gets which kind changes from one load to the
  // next.
  ofShuffle(places.begin(), places.end());
  const std::vector<int> chosen = handOutPlaces(kinds, places.size());
  int dropped = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Index of the kind for place i; a negative value means the place stays empty and is only
    // counted for the warning.
    const int t = chosen[i];
    if (t < 0) {
      ++dropped;
      continue;
    }
    // The item gets a bare pointer to its template, which objectTemplates_ goes on owning.
    items.push_back(std::make_unique<SeasonItem>(objectTemplates_[t].get(), itemSequences_, places[i].x, places[i].y,
                                                 places[i].z, tesmira::randomInt(0, 360), kinds[t].type));
  }
  if (dropped > 0) ofLogWarning("Seasons") << file << ": " << dropped << " places no kind of object can take";
}

// The things go before the templates they draw.
void SeasonsGame::clearObjects() {
  pickedItems_.clear();
  objectTemplates_.clear();
}

void SeasonsGame::updateObjects() {
  // Anything still lying, bad or not, holds back the end of collecting. Among the picked items
  // only those that are not bad count, and they must have reached state 2.
  bool allDone = lyingItems_.empty();
  for (auto& item : pickedItems_) {
    item->update();
    // State 1 with the flight over means the item has just arrived at its walker.
    if (item->itemState == 1 && !item->flying()) {
      if (item->getType() == "bad") {
        play("common", "hedgehog_decline_sound");
        // One negative value serves for all three coordinates, so a refused item flies off past
        // the top left corner, for example to (-250, -250, -250).
        const float v = static_cast<float>(tesmira::randomInt(-300, -200));
        item->moveTo(v, v, v, true);
      } else if (season_ == Season::Winter) {
        play("winter_background", "pick_sound");
        // The walker gets a bare pointer; pickedItems_ keeps the ownership.
        snowman_->carried().push_back(item.get());
      } else {
        play("common", "hedgehog_accept_sound");
        // With four hedgehogs the index is held to 0..3. The list must not be empty, or the upper
        // bound would be -1.
        const int carrier = std::clamp(item->carrier, 0, static_cast<int>(hedgehogs_.size()) - 1);
        hedgehogs_[carrier]->carried().push_back(item.get());
      }
      // Makes the arrival count once: state 2 fails the test above, even while a refused item is
      // still flying away.
      item->itemState = 2;
    }
    if (item->getType() != "bad" && item->itemState != 2) allDone = false;
  }
  for (auto& item : lyingItems_) item->update();
  // Zero means not finished yet, so a clock reading of 0 is stored as 1. Later calls keep the
  // first time.
  if (state_ == SeasonsState::Collect && allDone && allDoneTime_ == 0) allDoneTime_ = std::max<uint64_t>(now(), 1);
  if (season_ == Season::Summer || season_ == Season::Autumn) {
    for (auto& h : hedgehogs_) h->update();
  } else if (season_ == Season::Winter) {
    snowman_->update();
  }
}

// Compares what has been delivered, since carried() grows only on arrival in updateObjects; items
// still in flight are not counted. Loads of 2, 1, 1, 3 give index 1, because a tie stays with the
// lower index.
int SeasonsGame::leastLoadedHedgehog() const {
  int best = 0;
  for (int i = 1; i < static_cast<int>(hedgehogs_.size()); ++i) {
    if (hedgehogs_[i]->carried().size() < hedgehogs_[best]->carried().size()) best = i;
  }
  return best;
}

void SeasonsGame::sendToHedgehog(SeasonItem& item) {
  const int i = leastLoadedHedgehog();
  const ofVec3f p = hedgehogs_[i]->getCarryPoint();
  item.moveTo(p.x, p.y, p.z, true);
  // Remembered so that updateObjects hands the item to the same hedgehog it flew to, even if the
  // loads have changed meanwhile.
  item.carrier = i;
  play("common", "appear_sound");
}

// Summer items are looked for in pickedItems_ itself, so nothing changes lists here; state 0 alone
// marks an item as not yet picked. One touch can send several.
void SeasonsGame::pickSummer(float x, float y, float r) {
  for (auto& item : pickedItems_) {
    if (item->itemState == 0 && item->hitTest(x, y, r)) sendToHedgehog(*item);
  }
}

void SeasonsGame::pickAutumn(float x, float y, float r) {
  // A leaf particle within 20 of the touch blocks picking for the whole call, whichever items the
  // touch hits.
  const bool free = !leaves_->touchesParticle(x, y, 20);
  for (std::size_t i = 0; i < lyingItems_.size();) {
    SeasonItem& item = *lyingItems_[i];
    if (free && item.itemState == 0 && item.hitTest(x, y, r)) {
      sendToHedgehog(item);
      // Moving the pointer leaves the item at its address, so references to it stay valid. The
      // emptied slot is then erased and i is not advanced, because the next item has slid into it.
      pickedItems_.push_back(std::move(lyingItems_[i]));
      lyingItems_.erase(lyingItems_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  play("autumn_background", "leaves_sound");
}

void SeasonsGame::pickWinter(float x, float y, float r) {
  // Alpha 100 still lets the tap pick, 101 does not.
  const bool covered = snowAlphaAt(x, y) > 100;  // read once for the tap
  for (std::size_t i = 0; i < lyingItems_.size();) {
    SeasonItem& item = *lyingItems_[i];
    if (!covered && item.itemState == 0 && item.hitTest(x, y, r)) {
      // There is one snowman, so no carrier is stored; updateObjects delivers to him by season.
      const ofVec3f p = snowman_->getCarryPoint();
      item.moveTo(p.x, p.y, p.z, true);
      play("common", "appear_sound");
      pickedItems_.push_back(std::move(lyingItems_[i]));
      lyingItems_.erase(lyingItems_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  play("winter_background", "snow_clean_sound");
}

// The objects are owned by store and the result only points at them in file order, so store must
// outlive whoever uses the frames. Growing store later does not move the objects.
std::vector<ofxInteractiveObject*> SeasonsGame::loadFrames(const std::string& file, const std::string& tag,
                                                          std::vector<std::unique_ptr<ofxInteractiveObject>>& store) {
  ofxXmlSettings xml;
  xml.loadFile(file);
  std::vector<ofxInteractiveObject*> frames;
  for (int i = 0; i < xml.getNumTags(tag); ++i) {
    store.push_back(loadObject(xml.getValue(tag, std::string(), i)));
    frames.push_back(store.back().get());
  }
  return frames;
}

void SeasonsGame::loadHedgehogs() {
  const auto frames = loadFrames("SeasonsGame\\settings_summer.xml", "hedgehog_frame", hedgehogFrames_);
  // All four share the same frame objects and differ by their index. They are appended, so a
  // second call would add four more.
  for (int i = 0; i < 4; ++i) hedgehogs_.push_back(std::make_unique<HedgeHog>(i, frames, kAnimations));
}

void SeasonsGame::loadSnowman() {
  const std::string file = "SeasonsGame\\settings_winter.xml";
  const auto frames = loadFrames(file, "snowman_frame", snowmanFrames_);
  ofxXmlSettings xml;
  // Has to run before the snowman is made, as he is given the bare sledge pointer. Without a
  // "sledge_path" entry sledge_ is left unchanged.
  if (xml.loadFile(file) && xml.tagExists("sledge_path")) sledge_ = loadObject(xml.getValue("sledge_path", std::string()));
  snowman_ = std::make_unique<Snowman>(frames, sledge_.get(), kAnimations);
}

}  // namespace action
