#pragma once
// The picture puzzles without their screen: the main menu (image carousel,
// four levels, sound, play, add, exit), the game on the puzzle board with its
// hint and win display, and the add-image screen (a picture chosen through
// the open-file dialog thread, slid in a square crop window and saved into
// the store; pictures deleted after a confirmation).
//
// Every button and every delayed step is a running animation of the game's
// player: a button acts when its click animation ends, and each screen
// change starts the animations that bring the next screen in; an
// animation's end may start others (onAnimationEnd). Records drive their
// targets by the scene's name rules ("_opacity" the alpha, "_scale" the
// scale); the others are timers.
//
// Pointers arrive in scene pixels with an id (the touch's, 0 for the mouse).
// Taps (releases) count only in the Ready phase; the board gets every
// pointer in the game; the carousel gets pointers in the Ready phase outside
// the game while no delete confirmation is open; the tiles' remove buttons
// get every press (they act only in delete mode).
//
// A control acts for a tap made on it: the release and the press of the same
// pointer both on it (a stroke, a drag of a piece or of the crop window, a
// swipe of the row, ending on a button presses nothing). A screen acts once:
// while the click of a control that takes the screen away plays (play, exit,
// add, the add screen's exit and add, the question's answers, the game's
// exit button) or after "exit" was sent, the screen takes no other tap, no
// press on the row or a remove button; and when a screen gives way (the
// menu, the game, the add screen, the question opening or closing) every
// click still playing on it ends without its action, its button at its
// size.
//
// The dialog's answer comes on the dialog thread: onFileChosen only hands it
// over (DialogPathSlot); update() takes it on the main thread. A picture the
// add-image screen cannot take (unreadable, too long, not saved) is said in
// its crop window, in Russian, until the next choice or leaving the screen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/DialogThread.h"
#include "games/pictures/puzzles/PuzzleBoard.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "games/pictures/puzzles/PuzzlesState.h"
#include "ofImage.h"
#include "ofxCvGrayscaleImage.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/SceneLookup.h"

class ofxFTGLFont;
class ofxInteractive;
class ofxInteractiveObject;

namespace pictures::puzzles {

class CarouselManager;

class PuzzlesCore {
 public:
  static const char* const kAnimations;  // "Puzzles/animations.xml"
  static const char* const kTemplates[];  // the 32 template names
  static constexpr int kBoardSide = 1068;

  PuzzlesCore();
  ~PuzzlesCore();

  // Reads the templates; every puzzles screen does it before begin().
  void loadTemplates();
  // The game scene has loaded: the carousel lists `workFolder`'s store and
  // the first menu comes in.
  void begin(ofxInteractive& scene, const std::string& workFolder);
  // Empties the carousel (the next screen starts from a fresh init).
  void end();
  void update();

  void pointerDown(int x, int y, int id);
  void pointerMoved(int x, int y, int id);
  void pointerUp(int x, int y, int id);
  // The pointer stops being the game's (its screen gave way): a piece, the
  // picture row or the preview it holds is let go, with no tap.
  void letGo(int id);
  // What a pointer acts on: the screen shown, and whether the delete
  // question stands over it. A pointer pressed on one acts on no other.
  std::pair<PuzzlesScreen, bool> inputView() const { return {screen_, dialogClosed()}; }
  // In the game: leaves it and answers true; elsewhere false (the
  // application closes the game).
  bool handlesExit();

  // The dialog thread's answer (any thread).
  void onFileChosen(std::wstring& path);
  // Wanted by the add button: the screen opens its dialog thread.
  bool takeDialogRequest();

  // Drawn after the scene's layers: the carousel, the board with the win
  // display over it, the crop window and the delete confirmation.
  void drawOverScene();

  // Queries.
  PuzzlesScreen screen() const { return screen_; }
  PuzzlesPhase phase() const { return phase_; }
  int level() const { return level_; }
  bool soundEnabled() const { return soundEnabled_; }
  PuzzleBoard& board() { return board_; }
  const PuzzleBoard& board() const { return board_; }
  const std::wstring& chosenPath() const { return chosenPath_; }
  const std::wstring& lastAddedName() const { return lastAddedName_; }
  const std::wstring& pendingDeleteName() const { return pendingDeleteName_; }
  const store::PreviewLayout& previewLayout() const { return layout_; }
  ofVec2f previewPosition() const { return previewPosition_; }
  bool previewShown() const { return preview_.isAllocated(); }
  // What the crop window says about the last refused picture; empty when it
  // says nothing (or is fading out).
  std::wstring refusal() const { return refusalAlphaTarget_ > 0 ? refusal_ : std::wstring(); }
  float deleteDialogTarget() const { return deleteDialogTarget_; }
  bool isAnimationRunning(const std::string& name, bool contains = false) const;
  const std::vector<Animation>& runningAnimations() const { return animations_.getAnimations(); }
  const ofImage& picture() const { return picture_; }
  // Whether something drawn beside the scene still changes.
  bool moving() const;
  // A screen ready for taps with nothing of its own in motion.
  bool atRest() const;

 private:
  // Animations and their ends.
  void start(const std::string& name, const std::string& templateName, ofxInteractiveObject* target);
  void startClick(const std::string& templateName);
  void updateAnimations();
  void onAnimationEnd(const Animation& ended);
  void buttonAction(const std::string& object);
  void turnRays();
  // Taps.
  // A tap released at `at` by a pointer pressed at `pressed`.
  void onTap(const ofVec2f& at, const ofVec2f& pressed);
  void tapInGame(const ofVec2f& at, const ofVec2f& pressed);
  void tapInAddImage(const ofVec2f& at, const ofVec2f& pressed);
  void tapInMenu(const ofVec2f& at, const ofVec2f& pressed);
  void clickObject(ofxInteractiveObject& object);
  // Whether the click of a control that takes its screen away plays, or
  // "exit" was sent: the screen takes no other tap.
  bool leaving() const;
  // Every button's click still playing ends without its action; the button
  // goes back to its size.
  void dropClicks();
  // Screens.
  bool moveTo(PuzzlesScreen next);
  void showMainMenuFirstTime();
  void showMainMenu();
  void hideMainMenu();
  void leaveGame();
  bool startGame();
  void onPuzzleCompleted();
  void onPieceAttached();
  // The add-image screen.
  void showAddMode();
  void takeTapsInAddMode();
  void hideAddMode();
  void openDialog();
  void takeChosenPath();
  void loadPreview();
  void forgetPreview();
  void updatePreview();
  void saveImage();
  void dropPreview();
  void onDeleteRequested(std::wstring& name);
  void closeDeleteDialog(bool remove);
  void deleteImage(const std::wstring& name);
  void drawPreview();
  void refuse(const std::wstring& text);
  void clearRefusal() { refusalAlphaTarget_ = 0; }
  void drawRefusal();
  void drawDeleteDialog();

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) const;
  void play(const std::string& sound);
  bool dialogClosed() const { return deleteDialogTarget_ == 0; }

  ofxInteractive* scene_ = nullptr;
  CarouselManager& carousel_;
  std::string workFolder_;
  PuzzlesScreen screen_ = PuzzlesScreen::Loading;
  PuzzlesPhase phase_ = PuzzlesPhase::BeforeMenu;
  int level_ = 0;
  bool soundEnabled_ = true;
  std::map<std::string, AnimationSeq> templates_;
  AnimationPlayer animations_;
  std::vector<ofEventListener> animationListeners_;
  ofImage picture_;
  ofxCvGrayscaleImage hint_;
  PuzzleBoard board_;
  // The add-image screen: the chosen picture scaled for the store (saved
  // from) and as it is shown in the box (drawn from).
  ofPixels previewPixels_;
  ofImage preview_;
  store::PreviewLayout layout_;
  ofVec2f previewPosition_;
  float previewAlpha_ = 0, previewAlphaTarget_ = 0;
  std::wstring chosenPath_;
  std::wstring refusal_;
  float refusalAlpha_ = 0, refusalAlphaTarget_ = 0;
  std::unique_ptr<ofxFTGLFont> refusalFont_;
  std::map<int, ofVec2f> touches_, previousTouches_;
  std::map<int, ofVec2f> pressedAt_;  // where each pointer down went down
  bool exitSent_ = false;
  int dragTouchId_ = -1;
  std::wstring pendingDeleteName_;
  float deleteDialogAlpha_ = 0, deleteDialogTarget_ = 0;
  std::wstring lastAddedName_;
  tesmira::DialogPathSlot answer_;
  bool dialogWanted_ = false;
  std::vector<ofEventListener> listeners_;
};

}  // namespace pictures::puzzles
