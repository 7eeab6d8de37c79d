#pragma once
// The table-football match without any drawing: the state machine
// (FootBallState.h), the camera flight's height, the kick-off, the players
// and fingers, the goals with their timer and the scores, the commentator,
// and the values the screen draws from (the ball's pose, the light, the
// score overlay). The screen (FootBall) owns one, hands it the loaded game
// scene and calls update() once per frame; drawing only reads it.
//
// Frame order of update(): world step, light, camera flight (state 1),
// kick-off (state 2), ball pose, players, commentator and corner pull
// (state 3), goal rule (states 3 to 5), the figures' frames and the score
// overlay's easing.
//
// Strikes: when a player strikes the ball the console says "FootBall: ball
// struck", once per striker. A player pushing the ball along meets it again
// and again; that is the same strike until the ball has met something else
// or has left play (a goal, a kick-off).
//
// Fingers: touchAdded / touchMoved / touchRemoved act in the play state
// only; outside it an added or moved finger does nothing and a removed one
// still lets go of its player (a finger lifted during a goal would
// otherwise leave the player glued to its id). The mouse is touch id 1 in
// every state, and outside play each of its events puts the players back
// at home instead.
//
// Scene contract: layer "background" with the sounds "background_sound",
// "startGame_sound", "whistle_sound", "ball_sound", "strike1_sound",
// "strike2_sound", "commentor_goal1", "commentor_goal2", "fans_sound",
// "score_sound" and the pictures "team_blue", "team_red", "goal_win";
// layer "players" with the figures (FootBallPlayer.h); layer
// "randomSoundsCommentor" with any number of shouts. Anything missing is
// logged once by the scene and skipped; a missing sound counts as finished.
//
// Files: "FootBall/settings.xml" (FootBallSettings.h), "FootBall\players.xml"
// (one "player" entry per player: teamID, goalkeeper, rotate, pos.x, pos.y,
// goal.x, goal.y, goal.w, goal.h), "FootBall\animations.xml" (the sequences
// "ballFallPosition", "ballFallScale", "ballFallAlpha", "cameraShow").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/action/football/FootBallField.h"
#include "games/action/football/FootBallPlayer.h"
#include "games/action/football/FootBallBallPose.h"
#include "games/action/football/FootBallOverlay.h"
#include "games/action/football/FootBallSettings.h"
#include "games/action/football/FootBallState.h"
#include "ofEvent.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::football {

struct FootBallTouch {
  int id = 0;
  ofVec2f point;
};

class FootBallMatch {
 public:
  static constexpr int kMouseId = 1;

  // Reads the settings and the sequences and builds the world for a pitch
  // of width x height native pixels.
  FootBallMatch(float width, float height);
  FootBallMatch(const FootBallMatch&) = delete;
  FootBallMatch& operator=(const FootBallMatch&) = delete;

  // The first frame of the loaded scene: sounds, camera flight, players.
  void start(ofxInteractive& scene);
  // One frame (after the scene's own update).
  void update();

  // Fingers, in native pixels.
  void touchAdded(int id, ofVec2f point);
  void touchMoved(int id, ofVec2f point);
  void touchRemoved(int id);
  // The mouse (touch id 1).
  void mousePressed(ofVec2f point);
  void mouseDragged(ofVec2f point);
  void mouseReleased();
  // Every player home, every finger forgotten.
  void resetPlayers();

  // ---- queries ----
  FootBallState state() const { return state_; }
  bool started() const { return scene_ != nullptr; }
  const FootBallSettings& settings() const { return settings_; }
  FootBallField& field() { return field_; }
  const std::vector<std::unique_ptr<FootBallPlayer>>& players() const { return players_; }
  const std::vector<FootBallTouch>& touches() const { return touches_; }
  int scoreLeft() const { return scoreLeft_; }
  int scoreRight() const { return scoreRight_; }
  const FootBallBallPose& ball() const { return ball_; }
  float cameraHeight() const { return cameraHeight_; }
  bool cameraFlying() const { return state_ == FootBallState::CameraFlight; }
  ofVec3f lightPosition() const { return lightPos_; }
  ofVec3f lightGoal() const { return lightGoal_; }
  const FootBallOverlay& overlay() const { return overlay_; }
  float frameFactor() const { return frameFactor_; }
  float width() const { return width_; }
  float height() const { return height_; }
  // The commentator's random shouts so far.
  int shouts() const { return shouts_; }
  // Whether any player or the ball moves (the picture changes).
  bool anythingMoves() const;

  // For tests: the scores as if that many goals had been counted.
  void setScores(int left, int right) {
    scoreLeft_ = left;
    scoreRight_ = right;
  }

 private:
  void apply(FootBallEvent event) { state_ = footBallStates().next(state_, event); }
  void loadPlayers();
  void setPlayersVisible(bool visible);
  void updateLight();
  void updateCameraShow();
  void updateKickOff();
  void updateGoal();
  void updateCommentator();
  ofxInteractiveObject* object(const std::string& name) const;
  void play(const std::string& name) const;
  FootBallPlayer* holder(int id) const;
  void reportStrike(ofxBox2dContactArgs& contact);

  float width_, height_;
  FootBallSettings settings_;
  FootBallField field_;
  std::vector<std::unique_ptr<FootBallPlayer>> players_;
  std::vector<FootBallTouch> touches_;
  ofxInteractive* scene_ = nullptr;
  FootBallState state_ = FootBallState::Loading;

  AnimationSeq ballFallPosition_, ballFallScale_, ballFallAlpha_, cameraShow_;
  float cameraHeight_ = 0;
  FootBallBallPose ball_;
  ofVec3f lightPos_{850, 540, 700}, lightGoal_{850, 540, 700};
  float frameFactor_ = 1;
  FootBallOverlay overlay_;

  int scoreLeft_ = 0, scoreRight_ = 0;
  uint64_t goalTimer_ = 0;
  int previousGoalSide_ = 0;
  int goalSound_ = 0;
  uint64_t commentatorTimer_ = 0;
  int commentatorInterval_ = 0;
  int shouts_ = 0;
  const FootBallPlayer* lastStriker_ = nullptr;  // the last player reported striking the ball
  ofEventListener strikes_;
};

}  // namespace action::football
