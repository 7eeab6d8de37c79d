#pragma once
// The GL-free core of SeasonsGame, what the seasons share while one of them
// plays: the game's state and the season in play, the collectable things and
// their templates, the four hedgehogs and the snowman, the fades, the
// grounds, the leaves and the menu, and the steps more than one season takes
// (the walkers coming and going, the deliveries, the well done, the menu
// coming back). Each season's
// own steps are in its SeasonFlow; the screen (SeasonsGame) owns the core and
// the picture (SeasonsPicture) draws it.
//
// Object file "SeasonsGame\settings_<season>.xml", entries at the top level:
// "object" (repeated; text: an object file, attributes "type" and "max_num"),
// "position" (repeated; attributes "x", "y": a place's centre). The summer
// file also lists "hedgehog_frame" entries, the winter file "snowman_frame"
// entries and a "sledge_path".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/action/seasons/HedgeHog.h"
#include "games/action/seasons/SeasonItem.h"
#include "games/action/seasons/SeasonsMenu.h"
#include "games/action/seasons/SeasonsState.h"
#include "games/action/seasons/Snowman.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace effects {
class ofxFleeParticles;
}

namespace action::seasons {

class SeasonFlow;

using SeasonItems = std::vector<std::unique_ptr<SeasonItem>>;

struct SeasonsCore {
  static constexpr const char* kAnimations = "SeasonsGame\\animations.xml";

  // Reads the sequences, the walkers and the grounds.
  SeasonsCore();
  ~SeasonsCore();
  SeasonsCore(const SeasonsCore&) = delete;
  SeasonsCore& operator=(const SeasonsCore&) = delete;

  void apply(SeasonsEvent event) { state = seasonsStates().next(state, event); }

  // ---- scene objects (a missing one is skipped) ----
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) const;
  void play(const std::string& layer, const std::string& name) const;
  void stop(const std::string& layer, const std::string& name) const;
  // A sound the content lacks counts as finished.
  bool finished(const std::string& layer, const std::string& name) const;
  // A walking sound starts again each time it ends, while the walkers walk.
  void loopSound(const std::string& layer, const std::string& name) const;
  std::string layer() const { return seasonLayer(season); }
  static void setAlpha(ofxInteractiveObject* o, float alpha);
  static uint64_t now();

  // ---- the seasons ----
  SeasonFlow& flow(Season s) const;
  // A season starts: chosen in the menu (`chosen`) or handed over by the one
  // before it.
  void begin(Season s, bool chosen);
  // The season's picture fades in from the menu or from the spring: its
  // things are loaded and its voice and sound play.
  void startSeason(Season s, SeasonItems& items);
  // The season's things are loaded and its voice and sound play; its
  // picture comes in as the season before it goes (startSeason's part that a
  // hand-over shares).
  void enterSeason(Season s, SeasonItems& items);
  void showMenu();
  // Back to the file's values after an early end: every object of the scene,
  // the things, the walkers and what each season keeps.
  void resetSeasons();

  // ---- the steps summer and autumn share ----
  void callHedgehogs();
  // From the hedgehogs walking in to their going: each state's step in turn.
  void stepHedgehogs();
  // The picture fading out: the hiding and the next background's showing
  // step, the season's background follows the hiding; the hiding's value.
  float stepPictureOut();
  // The faded picture's things go, then the next season follows, or the menu
  // when the cycle began with it.
  void handOver(Season next);
  void stepCollect();
  void stepWellDone();
  bool hedgehogsMoving() const;
  // A tap's sounds: on the lake (not frozen), on a hedgehog.
  void touchLake(float x, float y) const;
  void touchHedgehogs(float x, float y) const;
  // A picked thing still grows in or flies to its walker.
  bool pickedMoving() const;

  // ---- the collectable things ----
  void loadObjects(const std::string& file, SeasonItems& items);
  void clearObjects();
  void updateObjects();
  // Flies the thing to the least loaded hedgehog, to the place on its pile
  // it will take (nextPlace).
  void sendToHedgehog(SeasonItem& item);
  // The place on the walker's pile of the next thing sent to it: after the
  // things it carries and the good ones flying to it (`carrier`: the
  // hedgehog's index; in winter every flying thing goes to the snowman).
  std::size_t nextPlace(const HedgeHog& walker, int carrier) const;
  int leastLoadedHedgehog() const;
  // Moves the lying thing at `i` to the picked ones.
  void takeLying(std::size_t i);

  ofxInteractive* scene = nullptr;
  SeasonsMenu menu;
  SeasonsState state = SeasonsState::Loading;
  Season season = Season::None;
  Season firstSeason = Season::None;
  AnimationSeq showBackground, showLeaves, hideAnimation, showSnow;
  SeasonItemSequences itemSequences;
  SeasonItems pickedItems, lyingItems;
  std::vector<std::unique_ptr<ofxInteractiveObject>> objectTemplates, hedgehogFrames, snowmanFrames;
  std::vector<std::unique_ptr<HedgeHog>> hedgehogs;
  std::unique_ptr<ofxInteractiveObject> sledge;
  std::unique_ptr<Snowman> snowman;
  std::unique_ptr<ofxInteractiveObject> summerGround, winterGround, winterSnow;
  std::unique_ptr<effects::ofxFleeParticles> leaves;
  int shownCount = 0;
  uint64_t lastGroupTime = 0;
  uint64_t allDoneTime = 0;  // 0: not yet
  int leavesAlpha = 0;
  int pictureAlpha = 0;
  // Summer, autumn, winter, spring; set by the screen once the scene loaded.
  std::array<std::unique_ptr<SeasonFlow>, 4> flows;

 private:
  void loadHedgehogs();
  void loadSnowman();
  void stepWalkersIn();
  void stepWalkersOut();
};

// An object file's object, loaded and made.
std::unique_ptr<ofxInteractiveObject> loadSeasonObject(const std::string& path);

}  // namespace action::seasons
