#pragma once
// The start menu of the frogs pond (layer "menu" of "Frogs\game.xml"): the
// play, sound and exit buttons and three lily sliders choosing the number of
// players (1-4), the parity (1-3) and the sequence (1-4) of the task.
//
// Its phases, each driven by the game's state:
//   appear: "logo", the buttons and the flowers grow by their show
//           sequences; done when the logo's, the buttons' and the sequence
//           flower's sequences have ended (the other two flowers are not
//           waited for);
//   menu:   a press starts a button's click sequence; the button acts when
//           that sequence ends (play, exit, sound switch); sliders follow
//           their touches. When play or exit acts the menu gives way, and
//           every other click still under way ends there without acting
//           (its button back at its rest size): of two buttons tapped
//           together only the first acts, and nothing acts later when the
//           menu comes back;
//   hide:   buttons shrink and the backdrop, labels and flowers fade with
//           "hideMenu"; done when it ends;
//   return: the same backwards.
// The task number is sequence + 10 x parity (11 to 34). Slider values and
// the sound switch last for the life of the game.

#include <string>
#include <vector>

#include "games/action/frogs/FrogsSlider.h"
#include "games/action/frogs/FrogsZone.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::frogs {

class FrogsMenu {
 public:
  enum class Action { None, Play, Exit };

  // Reads the menu's sequences from "Frogs\animations.xml".
  FrogsMenu();

  // Takes the menu's objects, the splash sounds and the sliders from the
  // loaded scene.
  void attach(ofxInteractive& scene);

  void startAppear();
  bool updateAppear();
  // The appear cut short ("exit" while the menu appears): each appear
  // sequence at its end and its object at its last scale, so nothing of the
  // menu stays half grown or counts as moving.
  void finishAppear();
  // One frame of the menu; what acted. When play or exit acts, the other
  // clicks under way have ended without acting.
  Action updateMenu(const FrogsTouches& touches);
  void press(int x, int y, int id);
  // Every flower lets go of the touch that holds it.
  void dropFlowers();
  void startHide();
  bool updateHide();
  bool updateReturn();
  // Plays "splash1" or "splash2" at random.
  void playRandomSplash();

  int players() const { return players_.value(); }
  int parity() const { return parity_.value(); }
  int sequence() const { return sequence_.value(); }
  int taskNumber() const { return sequence() + 10 * parity(); }
  bool soundOn() const { return soundOn_; }
  // Something of the menu still animates (a sequence plays, a flower is held).
  bool moving() const;
  const FrogsSlider& playersSlider() const { return players_; }
  const FrogsSlider& paritySlider() const { return parity_; }
  const FrogsSlider& sequenceSlider() const { return sequence_; }

 private:
  enum Sequence {
    kShowLogo,
    kShowSound,
    kShowPlay,
    kShowExit,
    kShowPlayers,
    kShowParity,
    kShowSequence,
    kClickPlay,
    kClickSound,
    kClickExit,
    kOffOnSound,
    kHideMenu,
    kSequenceCount
  };
  void scale(const char* name, float v);
  void fade(const char* name, float v);
  void showHidden(float v);  // hide and return: v = 1 shown, 0 hidden
  // Every click under way stops without acting, its button at its rest
  // size and the sound sign as the sound stands.
  void endClicks();
  void scaleButtons();
  ofxInteractiveObject* object(const char* name) const;

  ofxInteractive* scene_ = nullptr;
  AnimationSeq seq_[kSequenceCount];
  FrogsSlider players_{nullptr, {}};
  FrogsSlider parity_{nullptr, {}};
  FrogsSlider sequence_{nullptr, {}};
  std::vector<ofxInteractiveObject*> splashes_;
  bool soundOn_ = true;
};

}  // namespace action::frogs
