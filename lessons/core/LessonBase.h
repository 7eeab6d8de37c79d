#pragma once
// What every chess and checkers lesson has in common: the stage counter and
// its navigation through the control buttons, the end-of-stage panel, the
// stage title over a dark veil, the "right" praise with its turning rays, the
// tutor and its voices, the lesson board with the lesson's pieces, and the
// chess start position.
//
// LearnTask (chess) and LearnTaskCheckers (checkers) are two classes on this
// one implementation; neither derives from the other. They differ only in
// the base animation file and in the angle of the praise rays, which each
// family turns on its own.
//
// Writing a lesson:
//   - derive from LearnTask (or LearnTaskCheckers); the constructor sets
//     stageCount and subscribes the lesson's own listeners to scriptPlayer;
//   - setup(scene, name, description): load the script into scriptPlayer,
//     call the base setup, set stage = 0 and call setupStage(0, false);
//   - setupStage(stage, entry) starts a stage (entry is true after the end
//     panel's big repeat button); resetStage(stage) stops everything the
//     stage started (stopScript helps: it stops every running record of each
//     listed name);
//   - update, draw, mousePressed and mouseDragged usually forward to the
//     shared bodies lessonUpdate, lessonDraw, lessonMousePressed and
//     lessonMouseDragged (LessonOperations.h), which read `step` and
//     `selectedPiece` here in the base;
//   - mouseReleased calls the base first (tutor and control buttons);
//   - a stage's closing script sequence ends with showEndTask().
//
// The lesson tells its owner through taskEvent: "exit_learn_task_btn_click"
// when the child leaves (the owner then calls hideControls), then
// "completeHidedTask" once the tutor has hidden; the owner drops the lesson
// after that notification has returned.
//
// A control acts for a tap made on it: the release's point and the point
// where that pointer went down (seen by mousePressed; a release whose press
// the lesson did not see is a tap made in place) both lie on it, so a piece
// dragged onto a button presses nothing. A tap belongs to the stage that
// took it: when a control acts (a stage is left, repeated or the lesson is
// left) or the controls hide, the other controls' clicks still under way end
// at their size at rest without acting, so of two controls tapped together
// one acts and the other starts nothing later.
//
// Once its controls take touches after showControls (controlsTakeInput), the
// lesson says so once in the output: "lesson: controls take input". The
// lesson itself never rests while it runs (its tutor hovers without end),
// so this line is what someone watching the output waits for before a tap.
//
// All scene objects belong to the host's scene: layer "learn" (board,
// controls, texts, praise, piece pictures), "sounds", "bolvik" (tutor) and
// "robots" (toys). Missing ones are logged once and skipped.

#include "lessons/core/ChessLearnBolvik.h"
#include "lessons/core/LearnBoard.h"
#include "lessons/core/LessonPiece.h"
#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "scene/AnimationPlayer.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace lessons {

class LessonBase {
 public:
  // The lesson board of every lesson, in scene coordinates.
  static constexpr int kBoardWidth = 842, kBoardHeight = 840, kBoardX = 540, kBoardY = 170;

  virtual ~LessonBase();
  LessonBase(const LessonBase&) = delete;
  LessonBase& operator=(const LessonBase&) = delete;

  // The eleven lesson operations, in this order.
  virtual void setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description);
  // Tutor, voices, the base player, the controls.
  virtual void update();
  // Veil, tutor, board and controls (lessons draw their pieces and then
  // drawWin, drawEndTask, drawStageTitle).
  virtual void draw();
  // Tutor, then the control buttons. The end panel's big buttons take one
  // tap: none while the panel hides.
  virtual void mouseReleased(int x, int y, int button);
  // The tutor's gaze; remembers where the pointer went down.
  virtual void mousePressed(int x, int y, int button);
  virtual void mouseDragged(int x, int y, int button);
  virtual void setupStage(int stage, bool entry) = 0;
  virtual void resetStage(int stage) = 0;
  // After the tutor's repeat button has replayed the voice.
  virtual void repeatTask();
  virtual void keyPressed(int key);
  // Whether the lesson's picture moves now, so that its host draws: the
  // tutor's animations run (it hovers and blinks without end while the
  // lesson runs) or anything else moves (movesBesideTutor). Scene objects
  // the lesson eases are the host's to compare.
  bool isMoving() const;
  // Whether anything but the tutor moves: the base's or the script's
  // animations run, the praise rays turn, marked cells' stripes run, or a
  // piece or toy moves (LessonPiece::isMoving).
  virtual bool movesBesideTutor() const;
  // Where the picture changes while the tutor is all that moves: its
  // layer's changed part (ofxInteractiveLayer::changedBounds) in the lesson
  // scene's frame, grown by the pixels edge filtering touches; an empty box
  // while it stands still. False while anything else moves or the layer
  // cannot tell: the host then draws whole frames. A host that keeps its
  // last picture redraws just this part, so the hovering tutor costs the
  // pixels it covers, not the screen's.
  bool tutorChangedBounds(ofRectangle& bounds) const;
  // Whether the controls take touches: their show animations have ended,
  // the exit button takes a touch (controlTakesTouch) and the tutor is
  // shown (leaving hides it, and the lesson goes only once it has hidden).
  bool controlsTakeInput() const;
  // The hit rule of the controls besides the hit test: an opacity button
  // grown above scale 0 and more opaque than 99.
  static bool controlTakesTouch(const ofxInteractiveObject& control);

  void playVoice(ofxInteractiveObject* sound, bool remember);
  void stopVoices();
  void clearRepeatVoice();
  void showBoard();
  void hideBoard();
  void showControls();
  void hideControls();
  void showStageTitle();
  void showRight();
  void showEndTask();
  void hideEndTask();
  void drawWin();
  void drawEndTask();
  void drawStageTitle();
  void clearPieces();
  void showPieces();
  void hidePieces();
  // The chess start position for the colours asked for (white first).
  void placeStartPosition(bool black, bool white);

  // Stops every running record of each name on the player (exact names).
  static void stopScript(AnimationPlayer& player, std::initializer_list<const char*> names);
  static void stopScript(AnimationPlayer& player, const std::vector<std::string>& names);

  // The sound of layer "sounds" (logged once when missing).
  ofxInteractiveObject* sound(const std::string& name) const;
  // The object of layer "learn" (logged once when missing).
  ofxInteractiveObject* learnObject(const std::string& name) const;
  // "ЭТАП " followed by the stage number counted from 1.
  static std::wstring stageLabel(int stage);

  ofEvent<std::string> taskEvent;
  std::unique_ptr<LearnBoard> board;
  std::vector<LessonPiece*> pieces;  // owned
  std::vector<ofxInteractiveObject*> controls;
  int stage = 0;
  int stageCount = 3;
  bool endPanelOpen = false;
  float stageTitleValue = 0;
  float winValue = 0;
  int endPanelAlpha = 0;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* learnLayer = nullptr;
  AnimationPlayer basePlayer;
  AnimationPlayer scriptPlayer;
  ChessLearnBolvik tutor;
  bool endPanelShowsExit = false;
  ofxInteractiveObject* replayVoice = nullptr;
  ofxInteractiveObject* repeatVoice = nullptr;
  std::vector<ofxInteractiveObject*> voices;
  bool repeatRequested = false;
  // The piece the child drags (or the script moves); drawn last.
  LessonPiece* selectedPiece = nullptr;
  // The exercise step within the stage; set by the lesson's script.
  int step = 0;

 protected:
  // The base animation file and the family's praise-ray angle (process-wide).
  LessonBase(const char* baseAnimationFile, float* raysAngle);

 private:
  void updateVoices();
  void scaleEndPanel(float v);
  void fillScene(int alpha);
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void onTutorEvent(std::string& text);
  // Ends the controls' clicks under way (all but `keep`'s) and the tutor's.
  void endControlClicks(const std::string& keep = "");
  void raise(const std::string& text);
  void playOn(const std::string& instance, const std::string& templateName, const char* objectName);

  const char* baseAnimationFile;
  float* raysAngle;
  bool tutorSubscribed = false;
  // "controls take input" has been said since the last showControls.
  bool controlsReported = false;
  // Where the pointer now down went down.
  std::optional<ofVec2f> down_;
  ofEventListener baseUpdateListener;
  ofEventListener baseEndListener;
  ofEventListener tutorListener;
};

// The chess lessons' base ("Chess/learns/animations_tasks.xml").
class LearnTask : public LessonBase {
 public:
  // The chess lessons' praise-ray angle in degrees.
  static float winRaysAngle;

 protected:
  LearnTask();
};

// The checkers lessons' base ("Checkers/learns/animations_tasks.xml").
class LearnTaskCheckers : public LessonBase {
 public:
  static float winRaysAngle;

 protected:
  LearnTaskCheckers();
};

}  // namespace lessons
