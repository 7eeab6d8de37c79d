/*
 * Holds the flat controls laid over a board game (menus, player displays, lessons, history panels
 * and a question dialog) and hands them updates, drawing and input in a fixed order. setup() ties
 * their action events to one word callback. The phase of the game and the number of players are
 * not kept here but come in with each call that needs them. While the dialog is not hidden,
 * presses and releases go no further than it. A group of queries tells the caller how much of the
 * picture is changing, from anything at all down to the clock texts or the tutor alone.
 */
#include "boardgames/screens/BoardGameOverlays.h"

#include "lessons/menu/LearnMenu.h"
#include "scene/ofxInteractive.h"

namespace boardgames {

// Creates just one of the two lesson choosers; the other pointer stays null, which is why the
// methods below test both.
BoardGameOverlays::BoardGameOverlays(BoardGameKind kind) {
  if (kind == BoardGameKind::Chess) {
    learnChess_ = std::make_unique<lessons::LearnMenu>();
  } else {
    learnCheckers_ = std::make_unique<lessons::LearnMenuCheckers>();
  }
}

// Defined here, where LearnMenu.h is included, because destroying a unique_ptr needs the complete
// type.
BoardGameOverlays::~BoardGameOverlays() = default;

void BoardGameOverlays::setup(ofxInteractive& scene, std::function<void(std::string&)> onWord,
                              std::function<void(int&)> onMoveSelected) {
  // An openFrameworks listener lives as long as its token, so the tokens are kept in listeners_;
  // dropping one would silence that menu.
  auto listenWords = [&](ofEvent<std::string>& event) { listeners_.push_back(event.newListener(onWord)); };
  startMenu_.setup(&scene);
  listenWords(startMenu_.actionEvent);
  playerMenu_.setup(&scene);
  listenWords(playerMenu_.actionEvent);
  paramsMenu_.setup(&scene);
  listenWords(paramsMenu_.actionEvent);
  if (learnChess_) {
    learnChess_->setup(&scene);
    listenWords(learnChess_->menuEvent);
  } else {
    learnCheckers_->setup(&scene);
    listenWords(learnCheckers_->menuEvent);
  }
  for (GameMenu* menu : {&gameMenuLeft_, &gameMenuRight_}) {
    menu->setup(&scene);
    listenWords(menu->actionEvent);
  }
  gameMenuRight_.left = false;
  gameMenuRight_.rotated = false;
  moveList_.setup(ofRectangle(63, 140, 520, 645));
  listeners_.push_back(moveList_.moveSelected.newListener(std::move(onMoveSelected)));
  for (HistoryMenu* menu : {&historyMenuLeft_, &historyMenuRight_}) {
    menu->setup(&scene);
    listenWords(menu->actionEvent);
    // Both panels show the same list object, so its state is common to the two players.
    menu->list = &moveList_;
  }
  historyMenuRight_.left = false;
  historyMenuRight_.rotated = false;
  dialog_.setup(&scene);
  listenWords(dialog_.actionEvent);
  startMenu_.show(true);
}

void BoardGameOverlays::update(bool twoPlayers) {
  hudPlayer1_.update();
  hudPlayer2_.update();
  paramsMenu_.update();
  if (learnChess_) learnChess_->update();
  if (learnCheckers_) learnCheckers_->update();
  playerMenu_.update();
  startMenu_.update();
  dialog_.update();
  if (twoPlayers) {
    gameMenuLeft_.update();
    historyMenuLeft_.update();
  }
  gameMenuRight_.update();
  historyMenuRight_.update();
  // The question covers the game: a line of the other player's menu tapped
  // before it came acts no more (move help, an undo, under the question).
  if (!dialogHidden()) {
    // The list type is spelled out because the pointers are of two different classes, from which a
    // bare braced list could not deduce one.
    for (PanelMenu* panel : std::initializer_list<PanelMenu*>{&gameMenuLeft_, &gameMenuRight_, &historyMenuLeft_,
                                                              &historyMenuRight_}) {
      panel->endClicks();
    }
  }
}

// Later drawing covers earlier, so the dialog comes last in both branches.
void BoardGameOverlays::draw(bool inMenus, bool twoPlayers) {
  if (inMenus) {
    startMenu_.draw();
    if (learnChess_) learnChess_->draw();
    if (learnCheckers_) learnCheckers_->draw();
    playerMenu_.draw();
    paramsMenu_.draw();
    dialog_.draw();
    return;
  }
  hudPlayer1_.draw();
  hudPlayer2_.draw();
  // Whichever of the two may be open is drawn last and lies on top: the history panel while the
  // game menu is hidden, otherwise the game menu.
  auto pair = [](GameMenu& menu, HistoryMenu& history) {
    if (menu.getState() == MENU_HIDDEN) {
      menu.draw();
      history.draw();
    } else {
      history.draw();
      menu.draw();
    }
  };
  if (twoPlayers) pair(gameMenuLeft_, historyMenuLeft_);
  pair(gameMenuRight_, historyMenuRight_);
  dialog_.draw();
}

// With one player the left-hand panels are neither updated nor drawn, so their movement does not
// count. Lessons and player displays are left to the wider queries below.
bool BoardGameOverlays::menusMoving(bool twoPlayers) const {
  return startMenu_.isMoving() || playerMenu_.isMoving() || paramsMenu_.isMoving() || dialog_.isMoving() ||
         gameMenuRight_.isMoving() || historyMenuRight_.isMoving() ||
         (twoPlayers && (gameMenuLeft_.isMoving() || historyMenuLeft_.isMoving()));
}

bool BoardGameOverlays::controlsMoving(bool twoPlayers) const {
  if (menusMoving(twoPlayers)) return true;
  if (learnChess_ && learnChess_->needsDraw()) return true;
  return learnCheckers_ && learnCheckers_->needsDraw();
}

// The widest query: beyond the controls it counts the blinking cursor in the menus, or the player
// displays in a game.
bool BoardGameOverlays::moving(bool inMenus, bool twoPlayers) const {
  if (controlsMoving(twoPlayers)) return true;
  if (inMenus) return paramsMenu_.cursorBlinks();
  return hudPlayer1_.changesWhenDrawn() || hudPlayer2_.changesWhenDrawn();
}

// True with no boxes means that nothing changes at all. After false the boxes are not to be used:
// the first display's box may already be in the list when the second one fails the test.
bool BoardGameOverlays::clocksAloneChange(bool twoPlayers, std::vector<ofRectangle>& boxes) const {
  boxes.clear();
  if (controlsMoving(twoPlayers)) return false;
  for (const BoardHud* hud : {&hudPlayer1_, &hudPlayer2_}) {
    if (!hud->changesWhenDrawn()) continue;
    ofRectangle box;
    if (!hud->onlyClockTextChanges(box)) return false;
    boxes.push_back(box);
  }
  return true;
}

// The output arguments are filled by the chooser that has a tutor layer; without one the answer is
// false and they stay untouched.
bool BoardGameOverlays::tutorAloneMoves(bool twoPlayers, ofRectangle& bounds,
                                        const ofxInteractiveLayer*& tutorLayer) const {
  if (menusMoving(twoPlayers) || paramsMenu_.cursorBlinks()) return false;
  // One chooser runs a lesson at a time; the other must be still.
  if (learnChess_ && learnChess_->tutorLayer() != nullptr) {
    return !(learnCheckers_ && learnCheckers_->needsDraw()) && learnChess_->tutorAloneMoves(bounds, tutorLayer);
  }
  if (learnCheckers_ && learnCheckers_->tutorLayer() != nullptr) {
    return !(learnChess_ && learnChess_->needsDraw()) && learnCheckers_->tutorAloneMoves(bounds, tutorLayer);
  }
  return false;
}

const ofxInteractiveLayer* BoardGameOverlays::tutorLayer() const {
  if (learnChess_ && learnChess_->tutorLayer() != nullptr) return learnChess_->tutorLayer();
  return learnCheckers_ ? learnCheckers_->tutorLayer() : nullptr;
}

void BoardGameOverlays::keyPressed(int key) {
  if (learnChess_) learnChess_->keyPressed(key);
  paramsMenu_.keyPressed(key);
}

void BoardGameOverlays::mousePressed(int x, int y, int button, bool over, bool twoPlayers) {
  if (!dialogHidden()) return;
  if (learnChess_) learnChess_->mousePressed(x, y, button);
  if (learnCheckers_) learnCheckers_->mousePressed(x, y, button);
  // The history panels take the pointer only after the game is over and with no game menu in the
  // way.
  if (over && bothGameMenusHidden()) {
    if (twoPlayers) historyMenuLeft_.mousePressed(x, y);
    historyMenuRight_.mousePressed(x, y);
  }
}

void BoardGameOverlays::mouseDragged(int x, int y, int button, bool over, bool twoPlayers) {
  paramsMenu_.mouseDragged(x, y);
  if (learnChess_) learnChess_->mouseDragged(x, y, button);
  if (learnCheckers_) learnCheckers_->mouseDragged(x, y, button);
  if (over && bothGameMenusHidden()) {
    if (twoPlayers) historyMenuLeft_.mouseDragged(x, y);
    historyMenuRight_.mouseDragged(x, y);
  }
}

void BoardGameOverlays::mouseReleased(int x, int y, int downX, int downY, int button, bool inGame, bool playing,
                                      bool over, bool twoPlayers) {
  dialog_.mouseReleased(x, y, downX, downY);
  // Asked after the dialog has had the release: as long as it is not hidden, the controls below
  // get nothing.
  if (!dialogHidden()) return;
  startMenu_.mouseReleased(x, y, downX, downY);
  playerMenu_.mouseReleased(x, y, downX, downY);
  paramsMenu_.mouseReleased(x, y, downX, downY);
  if (learnChess_) learnChess_->mouseReleased(x, y, button, downX, downY);
  if (learnCheckers_) learnCheckers_->mouseReleased(x, y, button, downX, downY);
  // A game menu and a history panel never open together (neither would take
  // a tap again): while one of them is open or its button's click runs, the
  // others' buttons take no tap.
  if (inGame && historyPanelsQuiet()) {
    if (twoPlayers) gameMenuLeft_.mouseReleased(x, y, downX, downY);
    gameMenuRight_.mouseReleased(x, y, downX, downY);
  }
  // Evaluated after the game menus had their turn, so a click animation the same release has just
  // started there already keeps it from the displays and the history panels.
  if (playing && gameMenusQuiet()) {
    hudPlayer1_.touch(float(x), float(y), float(downX), float(downY));
    if (twoPlayers) hudPlayer2_.touch(float(x), float(y), float(downX), float(downY));
  }
  if (over && gameMenusQuiet()) {
    if (twoPlayers) historyMenuLeft_.mouseReleased(x, y, downX, downY);
    historyMenuRight_.mouseReleased(x, y, downX, downY);
  }
}

// Hidden is not enough: the click animation of a menu's button runs while the menu still counts as
// hidden.
bool BoardGameOverlays::gameMenusQuiet() const {
  return bothGameMenusHidden() && !gameMenuLeft_.isAnimating("menu_click") &&
         !gameMenuRight_.isAnimating("menu_click");
}

bool BoardGameOverlays::historyPanelsQuiet() const {
  return bothHistoryMenusHidden() && !historyMenuLeft_.isAnimating("menu_click") &&
         !historyMenuRight_.isAnimating("menu_click");
}

// Packs the states of the controls into one number, three bits each, so that two calls can be
// compared to see whether the screen changed. Eight menus take 24 bits and the chooser 12 more,
// well within 64.
uint64_t BoardGameOverlays::inputScreen() const {
  uint64_t code = 0;
  // Each value becomes one octal digit: 1 and then 2 give 1 x 8 + 2 = 10. Only the low three bits
  // count, so a state of 8 would look like 0.
  auto put = [&code](int value) { code = code * 8 + static_cast<uint64_t>(value & 7); };
  for (const MenuCore* menu : std::initializer_list<const MenuCore*>{
           &startMenu_, &playerMenu_, &paramsMenu_, &dialog_, &gameMenuLeft_, &gameMenuRight_, &historyMenuLeft_,
           &historyMenuRight_}) {
    put(menu->getState());
  }
  auto chooser = [&put](const auto* lessons) {
    // A missing chooser adds no digits; codes stay comparable within one object, since the
    // constructor fixes which chooser exists.
    if (lessons == nullptr) return;
    put(lessons->state);
    put(lessons->lesson != nullptr);
    put(lessons->tape.state);
    put(lessons->tape.leaving());
  };
  chooser(learnChess_.get());
  chooser(learnCheckers_.get());
  return code;
}

void BoardGameOverlays::letGoOfPointers() {
  paramsMenu_.letGo();
  if (learnChess_) learnChess_->letGo();
  if (learnCheckers_) learnCheckers_->letGo();
}

bool BoardGameOverlays::bothGameMenusHidden() const {
  return gameMenuLeft_.getState() == MENU_HIDDEN && gameMenuRight_.getState() == MENU_HIDDEN;
}

bool BoardGameOverlays::bothHistoryMenusHidden() const {
  return historyMenuLeft_.getState() == MENU_HIDDEN && historyMenuRight_.getState() == MENU_HIDDEN;
}

// Only a fully shown menu counts, not one in another state, and any history panel that is not
// hidden makes the answer false.
bool BoardGameOverlays::gameMenuOpen() const {
  if (!bothHistoryMenusHidden()) return false;
  return gameMenuLeft_.getState() == MENU_SHOWN || gameMenuRight_.getState() == MENU_SHOWN;
}

bool BoardGameOverlays::lessonsWaitForACard() const {
  if (learnChess_) return learnChess_->waitsForACard();
  return learnCheckers_ && learnCheckers_->waitsForACard();
}

void BoardGameOverlays::showLessons() {
  if (learnChess_) learnChess_->showBackButton();
  if (learnCheckers_) learnCheckers_->showBackButton();
}

}  // namespace boardgames
