#pragma once
// The table of the buttons game without its screen: the stages of the chosen
// game type and level, the plates, rugs and tokens of the current stage, and
// the flow of a stage (plates slide in, tokens grow in, play, win screen,
// plates slide out, next stage; ButtonsPhase.h). The screen (Buttons) feeds
// it frames and touches in the native frame and draws the background, the
// win layer and the menu around it.
//
// Running animations of the game's player move the pieces: "plate_appear_<id>"
// and "plate_hide_<id>" name a plate by its id, "button_appear_<id>" a token
// by its id (also carried as userData, like the token of "button_hide").
// Ids, not places in the lists: a grab moves the grabbed piece to the end of
// its list while others still slide or grow in. Clearing a stage stops them
// all, and an update that finds its piece gone does nothing, so no animation
// outlives the pieces it moves.
//
// Tokens are scattered over the band x 400..1520 of the table, each drawn
// again (a bounded number of times) where it would cover a token scattered
// before it.
//
// A dropped token is judged against the plates it lies over, in list order,
// until one has taken it: a token never lies on two plates, nor is it locked
// on one plate and sent home by another.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/buttons/ButtonsPhase.h"
#include "games/shapes/buttons/ButtonsPlate.h"
#include "games/shapes/buttons/ButtonsRug.h"
#include "games/shapes/buttons/ButtonsStage.h"
#include "games/shapes/buttons/ButtonsToken.h"
#include "ofEvent.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace shapes::buttons {

class ButtonsCore {
 public:
  ButtonsCore();
  ~ButtonsCore();
  ButtonsCore(const ButtonsCore&) = delete;
  ButtonsCore& operator=(const ButtonsCore&) = delete;

  // The loaded game scene: sequences, sounds and the pictures of the pieces.
  void attach(ofxInteractive* scene);
  // Builds the stages of the game type and level and starts the first one.
  void start(const std::string& gameType, const std::string& level);
  // Back to no stage at all (the menu has come back).
  void reset();
  void update();
  // Rugs, plates and tokens, in list order.
  void draw() const;

  // The pieces' input, in the native frame.
  void touchDown(int x, int y, int touchId);
  void touchMove(int x, int y, int touchId);
  void touchUp(int x, int y, int touchId);
  // The touch stops being the table's (its screen gave way): whatever it
  // holds is let go where it lies, with no drop.
  void letGo(int touchId);

  // Raised when the last stage has slid away: the menu should come back.
  ofEvent<void> stagesDoneEvent;
  // Raised when a stage after the first begins (its plates start to slide
  // in): the table has given way to the next one.
  ofEvent<void> nextStageEvent;

  // ---- the steps, for tests --------------------------------------------------
  void loadStage(const ButtonsStage& stage);
  void createTokens(const ButtonsStage& stage);
  void dropToken(ButtonsToken* token);
  static bool matches(const ButtonsPlate& plate, const ButtonsToken& token);
  void movePlate(const std::string& name, float value);
  void clearStage();

  // ---- queries ---------------------------------------------------------------
  ButtonsPhase phase() const { return phase_; }
  bool freeMode() const { return freeMode_; }
  const std::vector<std::unique_ptr<ButtonsPlate>>& plates() const { return plates_; }
  const std::vector<std::unique_ptr<ButtonsToken>>& tokens() const { return tokens_; }
  const std::vector<std::unique_ptr<ButtonsRug>>& rugs() const { return rugs_; }
  const ButtonsStages& stages() const { return stages_; }
  const SortingSounds& sounds() const { return sounds_; }
  AnimationPlayer& player() { return player_; }
  // Whether something on the table moves now (slides, growth, glides, the
  // win screen) or a finger holds a piece.
  bool moving() const;

 private:
  void apply(ButtonsEvent event) { phase_ = buttonsPhases().next(phase_, event); }
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation) { (void)animation; }
  void placeFreeTokens();
  void updatePlateAppear();
  void updatePlateHide();
  void updateTokenAppear();
  void checkWin();
  void nextStage();
  // Starts the due pieces' animations "<prefix><id>"; true while any of
  // them is pending or running.
  template <class Piece>
  bool schedule(std::vector<std::unique_ptr<Piece>>& pieces, const std::string& prefix, const AnimationSeq& seq,
                bool withSound);
  template <class Piece>
  static bool grab(std::vector<std::unique_ptr<Piece>>& pieces, int x, int y, int touchId);
  template <class Piece>
  static bool dragHeld(std::vector<std::unique_ptr<Piece>>& pieces, int x, int y, int touchId);
  bool grabPiece(int x, int y, int touchId);
  ButtonsToken* tokenById(int id) const;
  ButtonsPlate* plateById(int id) const;
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) const;

  ofxInteractive* scene_ = nullptr;
  std::vector<std::unique_ptr<ButtonsPlate>> plates_;
  std::vector<std::unique_ptr<ButtonsToken>> tokens_;
  std::vector<std::unique_ptr<ButtonsRug>> rugs_;
  ButtonsStages stages_;
  ButtonsPhase phase_ = ButtonsPhase::Menu;
  bool freeMode_ = false;
  AnimationSeq plateAppearSeq_, showButtonSeq_, showWinSeq_, hideWinSeq_, moveSeq_;
  mutable AnimationPlayer player_;  // its running list is read by moving()
  SortingSounds sounds_;
  int nextTokenId_ = 1;
  int nextPlateId_ = 1;
  ofEventListener updateListener_;
  ofEventListener endListener_;
};

}  // namespace shapes::buttons
