#pragma once
// The guess-the-sound game without its screen: the options panel with the
// category buttons, the fades between the panel and a category, and the
// turns of a category (a picture hidden under flee particles, a spoken
// prompt, the picture's own sound, the reveal, the spoken answer, the next
// picture), driven by the animations of "games_data/GuessSound/animations.xml".
//
// The screen (GuessSoundGame) loads the scene "games_data/GuessSound/
// layers.xml", calls begin() once it and the panel have loaded, update()
// every frame after that, and passes input on already mapped into the
// 1920 x 1080 frame. Times are the toolkit clock's milliseconds (64-bit).
//
// Turns, each step counted from its own moment:
//   category start +1 s: the panel hides; +4 s: the prompt ("first_soundA"
//   or "first_soundT" and a digit); once it ended: the picture's sound
//   "<name>"; once that ended the repeat button shows and the particles
//   flee from fingers and the pressed mouse. Fewer than a fifth of the
//   particles in place: the rest scatter, and with none left the picture
//   counts as revealed; +2 s: the particles return (not after the last
//   picture) and "<name>_end" names it; +4 s and the answer ended: the next
//   picture is drawn among those not yet shown and fades in; +5 s: its turn
//   begins with its sound. After the last picture the win sprite and a fade
//   to black bring the panel back.
//
// Content that falls short: a category only counts pictures that load; a category with
// none, or whose name holds no key, starts nothing (one line, the panel
// takes a new choice); a prompt or answer sound the scene lacks counts as
// ended, so the turn goes on; a finger counts from its press, wherever and
// whenever it went down in the category, so one already rubbing when the
// picture's sound ends chases the particles as soon as the repeat button
// shows. One still down from the panel (the finger that chose) does not:
// the screen lets go of every pointer down when a category's turns begin
// and when the panel is back (forgetPointers).
//
// A tap acts on the screen that took it: once the panel's close button or
// a category button was pressed, no other button of the panel takes a press
// (the panel locks itself after a category; after the close the game
// passes it nothing more), so of two tapped together the first acts and the
// other neither clicks nor acts. The repeat button acts only in a turn.
//
// Output lines: "GuessSound: category <name>", "GuessSound: picture
// <name>" (its sound plays), "GuessSound: revealed <name>", "GuessSound:
// category done".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panels/GamesOptions.h"
#include "games/action/guess_sound/GuessSoundPictures.h"
#include "games/action/guess_sound/GuessSoundStage.h"
#include "ofEvent.h"
#include "ofVec2f.h"
#include "scene/AnimationPlayer.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace effects {
class ofxFleeParticles;
}

namespace action::guess_sound {

class GuessSoundCore {
 public:
  static constexpr const char* kFolder = "games_data/GuessSound/";
  // How far a finger reaches beyond a particle's own radius.
  static constexpr float kFingerReach = 30;

  GuessSoundCore();
  ~GuessSoundCore();
  GuessSoundCore(const GuessSoundCore&) = delete;
  GuessSoundCore& operator=(const GuessSoundCore&) = delete;

  // Starts loading the panel and reads the animations.
  void setup();
  // Advances the panel's loading; true once it has loaded.
  bool panelLoaded();
  // The game scene has loaded: the backdrop fades in, the panel appears.
  void begin(ofxInteractive& scene);
  void update();

  // Input in the 1920 x 1080 frame; `touch` with the finger's id, otherwise
  // the mouse.
  void press(int x, int y, bool touch, int id);
  void drag(int x, int y, bool touch, int id);
  void release(bool touch, int id);
  void move(int x, int y);
  // Every finger and the mouse down now are dropped: none drives the
  // particles until it is pressed again.
  void forgetPointers();
  // "exit": in a category it fades back to the panel (true); otherwise the
  // game closes (false).
  bool handlesExit();

  // Drawing help for the screen: the category's pictures and the particles.
  void drawTurn();
  // What drawTurn would draw now, as numbers (the turn, the pictures'
  // alphas, each shown particle's place, size and turn): two equal looks
  // draw the same pixels.
  void turnLook(std::vector<float>& look) const;

  // ---- queries ----
  GuessSoundStage stage() const { return stage_; }
  bool inGame() const { return stage_ == GuessSoundStage::Playing || stage_ == GuessSoundStage::Leaving; }
  bool turnsShown() const { return inGame() && !options_.isActive(); }
  GamesOptions& options() { return options_; }
  const GamesOptions& options() const { return options_; }
  AnimationPlayer& player() { return player_; }
  const AnimationPlayer& player() const { return player_; }
  effects::ofxFleeParticles& particles() { return *particles_; }
  const GuessSoundPictures& pictures() const { return pictures_; }
  const std::vector<int>& remaining() const { return remaining_; }
  std::size_t current() const { return current_; }
  std::string currentName() const;
  const std::string& categoryName() const { return category_; }
  const std::string& firstSoundName() const { return firstSound_; }
  uint64_t revealTime() const { return revealTime_; }
  uint64_t categoryStart() const { return categoryStart_; }
  bool answered() const { return answered_; }
  bool pictureSoundPlayed() const { return pictureSoundPlayed_; }
  bool firstSoundPlayed() const { return firstSoundPlayed_; }
  bool endShown() const { return endShown_; }
  int fadeLevel() const { return fadeLevel_; }
  bool backgroundShown() const { return backgroundShown_; }
  ofxInteractiveObject* repeatButton() const { return repeatButton_; }
  ofxInteractiveLayer* playingLayer() const { return playingLayer_; }
  ofxInteractiveObject* blackCover() const { return background2_; }
  bool repeatVisible() const;
  bool isSoundPlaying() const;
  bool particlesMoving() const;
  // Something that takes input still moves (animations, particles).
  bool controlsMoving() const;
  // Something drawn beside the game scene changes the picture.
  bool moving() const;
  // "panel" or "turn" while the child may act; empty otherwise.
  std::string restingState() const;

 private:
  void apply(GuessSoundEvent event) { stage_ = nextGuessSoundStage(stage_, event); }
  // The panel takes presses and hovering only while it stands on its own:
  // not once its close button was clicked (the click's end closes the game),
  // nor while a category runs or fades in or out.
  bool panelTakesInput() const;
  // The repeat button takes presses and hovering only in a turn, where it
  // shows: on the panel it lies hidden, whatever its scale.
  bool repeatTakesInput() const;
  ofxInteractiveObject* sound(const std::string& name) const;
  ofxInteractiveObject* pictureSound() const;
  ofxInteractiveObject* answerSound() const;

  void onCategoryChosen(std::string& text);
  bool loadCategory(const std::string& name);
  void leaveCategory();
  void turnStep();
  void nextPicture();
  void setSoundPlaying(bool playing);
  void fleeFromFingers();
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void onPanelAnimationEnd(Animation& animation);

  GamesOptions options_;
  AnimationPlayer player_;
  std::unique_ptr<effects::ofxFleeParticles> particles_;
  std::vector<ofEventListener> listeners_;

  ofxInteractive* scene_ = nullptr;
  ofxInteractiveLayer* sounds_ = nullptr;
  ofxInteractiveLayer* playingLayer_ = nullptr;
  ofxInteractiveObject* background1_ = nullptr;
  ofxInteractiveObject* background2_ = nullptr;
  ofxInteractiveObject* playingSound_ = nullptr;
  ofxInteractiveObject* playingBackground_ = nullptr;
  ofxInteractiveObject* win_ = nullptr;
  ofxInteractiveObject* winRays_ = nullptr;
  ofxInteractiveObject* winSound_ = nullptr;
  ofxInteractiveObject* repeatButton_ = nullptr;

  GuessSoundStage stage_ = GuessSoundStage::Loading;
  bool backgroundShown_ = false;
  bool blackPending_ = false;
  int fadeLevel_ = 0;
  std::string category_, firstSound_;
  uint64_t categoryStart_ = 0;

  GuessSoundPictures pictures_;
  std::vector<int> remaining_;
  std::size_t current_ = 0;
  bool firstSoundPlayed_ = false, pictureSoundPlayed_ = false, answered_ = false, nextChosen_ = false,
       endShown_ = false;
  uint64_t revealTime_ = 0;
  uint64_t frameTime_ = 0;
  // Touches down, by id, from their press (wherever it was) to their
  // release; they drive the particles only while the repeat button shows.
  std::map<int, ofVec2f> fingers_;
};

}  // namespace action::guess_sound
