#pragma once
// The balloon race's own menu (layer "menu"): a clown intro ("showLogo"
// grows "logo1" and "logo2" while "clown_main_menu" speaks), then the play,
// sound and exit buttons and the players slider grow in; the logo and the
// buttons drift a little about their places. A pointer held over a button
// shrinks it a little; a tap on play starts a race, on exit leaves, on sound
// switches every sound of the scene and its "sound_off" mark.
//
// A tap that hits two buttons triggers both. A button takes a tap only
// when it was pressed there as well as lifted (the mouse taps on its
// release). Once exit has been tapped the game is closing: play starts no
// race after it, even in the same frame. The pip follows only a pointer
// that went down on it. The players count (1 to 4, 2 at first) and the
// sound switch keep their values across races.

#include "app/helpers/WanderingPoint.h"
#include "games/action/balloons/BalloonSlider.h"
#include "games/action/balloons/BalloonTap.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::balloons {

class BalloonsMenu {
 public:
  struct Press {
    bool play = false;
    bool exit = false;
    bool sound = false;
  };

  void attach(ofxInteractive& scene);
  // The intro starts again (first frame after loading, and each reset).
  void startIntro();
  // One intro step; true once the buttons have grown in.
  bool updateIntro();
  void updateWandering();
  // A pointer held at (x, y) of the native frame, in the menu; it drags
  // the pip only when it went down on it (`onPip`).
  void hover(int x, int y, bool onPip);
  // Whether (x, y) of the native frame lies on the pip.
  bool pipAt(int x, int y) const;
  // No pointer held, in the menu: the buttons back to full size.
  void noHover();
  // A finger let go at (x, y) of the native frame, in the menu: a pip it
  // held snaps (a mouse lets go through press()).
  void release(int x, int y) { dragSlider(x, y, true); }
  // A tap in the menu.
  Press press(const BalloonTap& tap);
  // Leaving for a race: the play button's bang and the other controls
  // shrinking; true once none of them plays.
  bool updateLeaving();

  int players() const { return players_; }
  bool soundOn() const { return soundOn_; }
  bool introDone() const { return introDone_; }
  bool buttonsShown() const { return buttonsShown_; }
  BalloonSlider& slider() { return slider_; }
  const BalloonSlider& slider() const { return slider_; }

 private:
  ofxInteractiveObject* object(const char* name) const;
  void scaleNow(const char* name, float v);
  void opacityNow(const char* name, float v);
  void startWandering(WanderingPoint& point, const char* name);
  void wander(WanderingPoint& point, const char* name);
  void dragSlider(int x, int y, bool released);

  ofxInteractive* scene_ = nullptr;
  AnimationSeq showLogo_, showSound_, showPlay_, showExit_, showSelector_;
  AnimationSeq hideLogo_, hideSound_, hideExit_, hideSelector_;
  AnimationSeq playBangScale_, playBangOpacity_;
  WanderingPoint logo_, play_, sound_, exit_;
  BalloonSlider slider_;
  int players_ = 2;
  bool soundOn_ = true;
  bool introDone_ = false;
  bool buttonsShown_ = false;
  bool exitTapped_ = false;
};

}  // namespace action::balloons
