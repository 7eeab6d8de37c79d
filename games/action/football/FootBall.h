#pragma once
// Table football: two teams of flat figures on a pitch seen through a 3D
// camera; children drag the players with their fingers and strike a 3D ball
// that rolls over the pitch in a 2D physics world. A goal counts when the
// ball stays in a goal long enough; the big score shows and the ball drops
// onto the centre spot again. There is no end and no menu: ESC (the
// application) closes the game.
//
// A thin screen over the match (FootBallMatch) on the shared game screen:
// "FootBall\load.xml" shows while "FootBall/game.xml" loads. The screen
// draws, into its 1920 x 1080 frame buffer (16-bit colour, depth and
// stencil): the ball's shadow on the pitch (a 2048 x 2048 shadow map), the
// lit ball, the scoreboards with their numbers and the goals through the
// current camera of "FootBall\cameras.xml"; then the figures, banners, the
// goal text, the big score and, with "isDrawDebug", the posts and the goal
// and corner rectangles. The ball model is "FootBall\content\ball.DAE";
// the fonts "FootBall//fonts//HelveticaNeueCyr-Medium.otf" (40, the
// scoreboards) and "FootBall//fonts//BeeskneesCTT.ttf" (200, the big
// score). Whatever of these is missing is logged once and not drawn; the
// match goes on.
//
// Input arrives mapped into the native frame on both axes; fingers keep
// their blob ids and the mouse is touch id 1.
//
// Messages: "show_pause" on the first frame of the loaded game.
// At-rest line: "FootBall: play at rest" when the match is in play and no
// player moves. When a player strikes the ball the console says
// "FootBall: ball struck", once per striker: a player pushing the ball along
// strikes it once, until the ball has met something else or a kick-off.

#include <memory>
#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/action/football/FootBallMatch.h"
#include "ofLight.h"
#include "ofxAssimpModelLoader.h"
#include "ofxFTGLFont.h"
#include "scene/ShadowMap.h"

class ofxInteractiveCameraManager;
class ofxInteractiveObject;

namespace action::football {

class FootBall : public tesmira::SceneGameScreen {
 public:
  FootBall();
  ~FootBall() override;

  FootBallMatch& match() { return *match_; }
  FootBallState state() const { return match_->state(); }
  const ofxAssimpModelLoader& ballModel() const { return ball_; }
  bool ballModelLoaded() const { return ball_.isLoaded(); }
  ofxInteractiveCameraManager& cameras() { return *cameras_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  void placeBallModel();
  void drawObject(const std::string& name);
  void drawScoreLabel(const std::string& name, int number);
  void drawPlayers();
  void drawScoreOverlay();
  void drawDebug();
  ofRectangle shadowPatch() const;
  ofRectangle depthBox() const;

  std::unique_ptr<FootBallMatch> match_;
  std::unique_ptr<ofxInteractiveCameraManager> cameras_;
  ofxAssimpModelLoader ball_;
  ShadowMap shadow_;
  bool shadowReady_ = false;
  ofRectangle lastDepthBox_;  // empty until the first depth pass
  ofLight light_;
  ofxFTGLFont scoreFont_;
  ofxFTGLFont bigFont_;
  bool fontsLoaded_ = false;
};

}  // namespace action::football
