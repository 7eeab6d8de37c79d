/*
 * Runs one chess or checkers game behind a screen. The public methods mostly forward to Impl,
 * which holds the game's state, while a few queries combine that state into what to draw, what is
 * moving and what takes touches. setup() resets the game and starts the loads; update() then waits
 * for the game scene, builds the menus and from there advances view, glow, clocks, the computer's
 * move and the end-of-move pass each frame. The renderer reports moving pieces back through
 * setPiecesMoving() after drawing, and the next update works with that flag. A path from the file
 * dialog thread waits in pathSlot until update() takes it.
 */
#include "boardgames/screens/BoardGameSession.h"

#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/screens/BoardGameSessionImpl.h"
#include "boardgames/screens/MoveHistoryText.h"
#include "boardgames/screens/PictureValues.h"
#include "ofAppRunner.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofTextConversions.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace boardgames {

namespace {

// An adapter passed in wins over the kind; null, as the one-argument constructor gives, selects
// the standard rules of the game.
std::unique_ptr<GameRules> rulesFor(BoardGameKind kind, std::unique_ptr<GameRules> given) {
  if (given) return given;
  return kind == BoardGameKind::Chess ? makeChessRules() : makeCheckersRules();
}

}  // namespace

// Reads two characters starting at `at` as a square. "e2" gives row '8' - '2' = 6 and column 'e' -
// 'a' = 4, so row 0 is rank 8. Text that is too short or outside a-h and 1-8 returns false and
// leaves row and column untouched.
bool squareCell(const std::string& text, size_t at, int& row, int& column) {
  if (text.size() < at + 2) return false;
  const char file = text[at], rank = text[at + 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return false;
  row = '8' - rank;
  column = file - 'a';
  return true;
}

// The clocks are built from the panels inside overlays and the computer player from *rules.
// Members are initialised in the order Impl declares them, not in the order of this list, so rules
// must be declared before computer and overlays before clocks.
BoardGameSession::Impl::Impl(BoardGameKind kind, std::unique_ptr<GameRules> givenRules)
    : kind(kind),
      rules(rulesFor(kind, std::move(givenRules))),
      scene(kind),
      overlays(kind),
      clocks(overlays.hudPlayer1(), overlays.hudPlayer2()),
      computer(*rules) {
  // The typed pointer is taken before the move because the local unique_ptr is null afterwards.
  // model owns the object and the typed pointer only looks at it, so replacing model means setting
  // the typed pointer again.
  if (kind == BoardGameKind::Chess) {
    auto chess = std::make_unique<ChessGameModel>();
    chessModel = chess.get();
    model = std::move(chess);
  } else {
    auto checkers = std::make_unique<CheckersGameModel>();
    checkersModel = checkers.get();
    model = std::move(checkers);
  }
  windowCalls.iconify = [] { ofIconifyWindow(); };
  windowCalls.restore = [] { ofRestoreWindow(); };
  // All 64 entries exist from the start because fillFrameInputs() indexes 0 to 63 without checking
  // the size.
  moveHelpCells.assign(64, false);
  routeWords();
}

// --- Set-up -------------------------------------------------------------------

void BoardGameSession::Impl::setup() {
  const std::string animations = folder() + "/animations.xml";
  // A sequence that fails to load is only logged; set-up carries on without it.
  if (!warningLightImpulse.loadFromXml(animations, "warningLightImpulse")) {
    ofLogWarning("BoardGameSession") << "no sequence warningLightImpulse in " << animations;
  }
  warningLightImpulse.play();
  if (!isChess() && !animBlackout.loadFromXml(animations, "animBlackout")) {
    ofLogWarning("BoardGameSession") << "no sequence animBlackout in " << animations;
  }
  // Levels and targets are cleared together; clearing the levels alone would let update() ease
  // them back up to the old targets.
  glowRed = glowRedTarget = glowGreen = glowGreenTarget = 0;
  moveHelp = true;
  skipNextMoveEnd = false;
  clocks.forgetRestored();
  rules->setUp();
  placeStartPosition();
  computer.markShown();
  piecesMoving = piecesMovingBefore = false;
  playerCount = 0;
  flow.reset();
  player1Black = verticalMode = viewSide = boardRotationMode = false;
  aiMustAnswer = false;
  captureSoundPlayed = false;
  blackoutValue = 0;
  blackoutTurnDone = false;

  // The loading scene is finished before it is handed over, so there is something to show while
  // the larger game scene loads across later frames.
  loadingScene.load(folder() + "/load.xml");
  loadingScene.updateUntilLoaded();
  gameScene.setLoadingScreen(&loadingScene);
  gameScene.load(folder() + "/game.xml");
  ready = false;
  fileDialog.startThread();
  // The callback runs on the dialog thread, so it only stores the path; window calls and file
  // writing wait for takeDialogPath() on the main thread. The returned listener is kept in a
  // member because the subscription ends when it is destroyed.
  dialogPathListener = fileDialog.pathEvent.newListener([this](std::wstring& path) { pathSlot.put(path); });
  store.locate(isChess());
}

// Runs from update() in the frame where the game scene turns ready, since the layers can't be
// looked up before they are loaded. Both callbacks capture this, so the Impl must stay at the same
// address while the overlays hold them.
void BoardGameSession::Impl::setupMenus() {
  soundsLayer = gameScene.getLayer("sounds");
  overlays.setup(gameScene, [this](std::string& word) { onWord(word); }, [this](int& index) { replayTo(index); });
}

// --- Frame --------------------------------------------------------------------

void BoardGameSession::Impl::update() {
  gameScene.update();
  // Until the game scene has loaded, every frame ends here: no clock runs, no computer move is
  // shown and no dialog path is taken.
  if (!ready) {
    ready = gameScene.updateLoadingScreen();
    if (!ready) return;
    setupMenus();
  }
  overlays.update(twoPlayers());
  scene.updateView();
  warningLightImpulse.update();
  // Scales the easing step to the frame rate so that the glow changes at about the same speed
  // everywhere: k is 0.1 at 30 frames per second and 0.05 at 60. From 0 toward 1 at 30 frames the
  // level goes 0.1, 0.19, 0.271, nearing the target in ever smaller steps.
  const float k = (30.0f / ofGetFrameRate()) * 0.1f;
  glowRed += (glowRedTarget - glowRed) * k;
  glowGreen += (glowGreenTarget - glowGreen) * k;
  if (!isChess()) updateBlackout();
  showComputerMove();
  endOnTime();
  endOfMove();
  // Copied after the move steps, so that during an update the field still holds the previous
  // update's value.
  piecesMovingBefore = piecesMoving;
  takeDialogPath();
}

void BoardGameSession::Impl::updateBlackout() {
  animBlackout.update();
  blackoutValue = animBlackout.getValue();
  // The board turns once per blackout, at the first value that reaches the
  // top: an eased value may stop a hair short of exactly 1.
  if (blackoutValue >= 0.9999f && !blackoutTurnDone) {
    // The flag keeps later frames near the top from setting the rotation again: with values 0.98,
    // 0.99995 and 1.0, only the second one does it. It has to be cleared before another blackout
    // can turn the board.
    blackoutTurnDone = true;
    scene.view().setBoardRotation(viewSide);
  }
}

void BoardGameSession::Impl::takeDialogPath() {
  std::optional<std::wstring> path = pathSlot.take();
  if (!path) return;
  // Restoring comes before the test for an empty path, so the window returns after a cancelled
  // dialog too.
  if (windowCalls.restore) windowCalls.restore();
  // A cancelled dialog answers an empty path: nothing is written.
  if (path->empty()) return;
  BoardHud& hud1 = overlays.hudPlayer1();
  BoardHud& hud2 = overlays.hudPlayer2();
  // Panel 1 belongs to player 1, not to white. The names are swapped when player 1 has black, so
  // that they match the columns, which are always white on the left and black on the right.
  const std::wstring white = player1Black ? hud2.getName() : hud1.getName();
  const std::wstring black = player1Black ? hud1.getName() : hud2.getName();
  MoveHistoryColumns columns;
  columns.white = overlays.moveList().leftMoves;
  columns.black = overlays.moveList().rightMoves;
  if (!writeHistoryText(*path, white, black, columns)) {
    ofLogWarning("BoardGameSession") << "the move history could not be written to " << wideToUtf8(*path);
  }
}

// Checkers needs two quiet readings: piecesMovingBefore from the last update and piecesMoving as
// the renderer set it since. If the renderer reports false right after an update that saw true,
// chess may accept a press at once, while checkers waits for the next update.
bool BoardGameSession::Impl::canBoardPress() const {
  return ready && overlays.dialogHidden() && playing() && overlays.gameMenusQuiet() && !computer.pending() &&
         !piecesMoving && !scene.view().isTurning() && (isChess() || !piecesMovingBefore);
}

// --- Helpers --------------------------------------------------------------------------

void BoardGameSession::Impl::playSound(const std::string& name) {
  ofxInteractiveObject* sound = soundsLayer ? gameScene.findObject("sounds", name) : nullptr;
  if (sound == nullptr) {
    // insert().second is true only the first time a name is added, so a missing sound is logged
    // once per name, however often it is asked for.
    if (missingSounds.insert(name).second) ofLogWarning("BoardGameSession") << "no sound " << name << " in sounds";
    return;
  }
  sound->play();
}

// Maps a colour to the panel of the player who has it: white is panel 1 normally and panel 2 when
// player1Black is set, and black is the reverse.
BoardHud& BoardGameSession::Impl::hudOfColour(bool white) {
  if (white) return player1Black ? overlays.hudPlayer2() : overlays.hudPlayer1();
  return player1Black ? overlays.hudPlayer1() : overlays.hudPlayer2();
}

// Asks the same rules object the computer player was built on, so it falls under the header's rule
// that no search may be running during the call.
BoardHud& BoardGameSession::Impl::hudOfColourToMove() { return hudOfColour(rules->whiteToMove()); }

void BoardGameSession::Impl::setStatusBoth(int code) {
  overlays.hudPlayer1().setStatus(code);
  overlays.hudPlayer2().setStatus(code);
}

// In a one-player game panel 2 is skipped and keeps the text it had.
void BoardGameSession::Impl::boardTextToHuds() {
  const std::string text = rules->boardText();
  overlays.hudPlayer1().setBoardText(text);
  if (twoPlayers()) overlays.hudPlayer2().setBoardText(text);
}

// --- The session ------------------------------------------------------------------------

BoardGameSession::BoardGameSession(BoardGameKind kind) : impl_(std::make_unique<Impl>(kind, nullptr)) {}

BoardGameSession::BoardGameSession(BoardGameKind kind, std::unique_ptr<GameRules> rules)
    : impl_(std::make_unique<Impl>(kind, std::move(rules))) {}

// The search works with the rules object inside Impl, so it must end before the members are
// destroyed.
BoardGameSession::~BoardGameSession() { impl_->computer.wait(); }

BoardGameKind BoardGameSession::kind() const { return impl_->kind; }
std::string BoardGameSession::gameFolder() const { return impl_->folder(); }
BoardScene& BoardGameSession::boardScene() { return impl_->scene; }
const BoardScene& BoardGameSession::boardScene() const { return impl_->scene; }
void BoardGameSession::setup() { impl_->setup(); }
void BoardGameSession::setWindowCalls(SessionWindowCalls calls) { impl_->windowCalls = std::move(calls); }
void BoardGameSession::update() { impl_->update(); }
void BoardGameSession::setPiecesMoving(bool moving) { impl_->piecesMoving = moving; }
bool BoardGameSession::isReady() const { return impl_->ready; }
// The cast gives the public ScreenState numbers only while BoardGameState keeps the same values:
// menus 0, playing 1, game over 2.
int BoardGameSession::screenState() const { return static_cast<int>(impl_->flow.state()); }
int BoardGameSession::playerCount() const { return impl_->playerCount; }
float BoardGameSession::glowRed() const { return impl_->glowRed; }
float BoardGameSession::glowGreen() const { return impl_->glowGreen; }
float BoardGameSession::impulseValue() const { return impl_->warningLightImpulse.getValue(); }
bool BoardGameSession::moveHelpEnabled() const { return impl_->moveHelp; }
const std::vector<bool>& BoardGameSession::moveHelpCells() const { return impl_->moveHelpCells; }
float BoardGameSession::blackoutValue() const { return impl_->isChess() ? 0.0f : impl_->blackoutValue; }

void BoardGameSession::fillFrameInputs(BoardFrameInputs& inputs) const {
  const Impl& s = *impl_;
  inputs.shadowEnabled = false;
  inputs.reflectionEnabled = true;
  inputs.lightEnabled = {{true, true}};
  const float impulse = s.warningLightImpulse.getValue();
  // Glow scales the pulse, and the power stays at half of it at most for a glow of 1: an impulse
  // of 0.8 gives 0.4. With no glow the sky gets no added power.
  inputs.skyBoxPowerR = impulse * 0.5f * s.glowRed;
  inputs.skyBoxPowerG = impulse * 0.5f * s.glowGreen;
  inputs.impulseSelectionLight = s.moveHelp ? impulse : 0.0f;
  // In checkers the cells also stay dark while aiHasMoreSteps is set, even if a piece is selected.
  const bool show = s.moveHelp && s.scene.hasSelection() && (s.isChess() || !s.aiHasMoreSteps);
  // The cells are masked here, so whatever moveHelpCells still holds without a selection does not
  // reach the renderer.
  for (size_t i = 0; i < 64; ++i) inputs.boardActive[i] = show && s.moveHelpCells[i];
}

void BoardGameSession::drawOverlays() {
  Impl& s = *impl_;
  if (!s.ready) return;
  s.overlays.draw(s.flow.is(BoardGameState::Menus), s.twoPlayers());
}

void BoardGameSession::drawLoadingScreen() { impl_->gameScene.drawLoadingScreen(); }

bool BoardGameSession::pictureMoving() const {
  const Impl& s = *impl_;
  // While loading, the answer is always true, so the loading screen keeps being drawn.
  if (!s.ready) return true;
  if (s.overlays.moving(s.flow.is(BoardGameState::Menus), s.twoPlayers())) return true;
  return s.boardMoving();
}

bool BoardGameSession::controlsMoving() const {
  const Impl& s = *impl_;
  return !s.ready || s.overlays.controlsMoving(s.twoPlayers()) || s.boardMoving();
}

// scene.anyPieceMoving() is the state now, whereas piecesMoving is what the last render pass
// reported. The two can differ between passes, so either one counts as movement.
bool BoardGameSession::Impl::boardMoving() const {
  if (scene.anyPieceMoving() || piecesMoving || scene.view().isTurning()) return true;
  return !isChess() && animBlackout.isPlaying;
}

std::string BoardGameSession::restingState() const {
  Impl& s = *impl_;
  if (!s.ready) return "";
  // The dialog is tested first because it blocks whatever is under it. When it is neither fully
  // shown nor hidden, the next line answers with an empty string, as nothing is at rest yet.
  if (s.overlays.dialog().getState() == MENU_SHOWN) return "dialog";
  if (!s.overlays.dialogHidden()) return "";
  switch (s.flow.state()) {
    case BoardGameState::Menus:
      if (s.overlays.startMenu().getState() == MENU_SHOWN) return "start menu";
      if (s.overlays.playerMenu().getState() == MENU_SHOWN) return "player menu";
      if (s.overlays.paramsMenu().getState() == MENU_SHOWN) return "parameters";
      if (s.overlays.lessonsWaitForACard()) return "learn menu";
      return "";
    case BoardGameState::Playing:
      if (s.overlays.gameMenuOpen()) return "game menu";
      // "game" needs everything canBoardPress() asks for, so the answer is empty while the
      // computer's move is pending or a piece slides.
      return s.canBoardPress() ? "game" : "";
    case BoardGameState::GameOver:
      if (s.overlays.gameMenuOpen()) return "game menu";
      return s.overlays.bothGameMenusHidden() ? "game over" : "";
  }
  return "";
}

bool BoardGameSession::tutorAloneMoves(ofRectangle& inScene, const ofxInteractiveLayer*& tutorLayer) const {
  const Impl& s = *impl_;
  // This early exit leaves both output arguments unwritten; callers may use them only after a true
  // result.
  if (!s.ready || !s.flow.is(BoardGameState::Menus) || s.boardMoving()) return false;
  return s.overlays.tutorAloneMoves(s.twoPlayers(), inScene, tutorLayer);
}

const ofxInteractiveLayer* BoardGameSession::tutorLayer() const {
  return impl_->ready ? impl_->overlays.tutorLayer() : nullptr;
}

bool BoardGameSession::meshesAloneMove(std::vector<ofRectangle>& clockBoxes) const {
  const Impl& s = *impl_;
  // Emptied first so that boxes of an earlier call can't survive an early false. The last test can
  // still fail after the overlays were given the list, so it counts only when the result is true.
  clockBoxes.clear();
  if (!s.ready || s.flow.is(BoardGameState::Menus)) return false;
  if (!s.overlays.clocksAloneChange(s.twoPlayers(), clockBoxes)) return false;
  // boardMoving() would be too strict here: it also counts sliding pieces, which this answer
  // allows.
  return !s.scene.view().isTurning() && !(!s.isChess() && s.animBlackout.isPlaying);
}

bool BoardGameSession::boardCovered() const {
  const Impl& s = *impl_;
  // The same alpha limit of 255 decides boardSeen in pictureValues(). The two must change
  // together, or camera movement would be compared for a covered board or missed for a visible
  // one.
  return s.ready && s.flow.is(BoardGameState::Menus) && s.overlays.startMenu().backgroundAlpha >= 255;
}

void BoardGameSession::pictureValues(PictureValues& out, const ofxInteractiveLayer* leftOut) const {
  Impl& s = *impl_;
  out.addScene(s.gameScene, leftOut);
  out.add(static_cast<float>(s.flow.state()));
  out.add(static_cast<float>(s.playerCount));
  out.add(s.blackoutValue);
  // -1 keeps "nothing selected" distinct from mesh 0.
  out.add(s.scene.hasSelection() ? static_cast<float>(s.scene.selectedMesh()) : -1.0f);
  // The panels' small boards take the position when a move has ended.
  for (const BoardHud* hud : {&s.overlays.hudPlayer1(), &s.overlays.hudPlayer2()}) {
    for (char cell : hud->getBoardText()) out.add(static_cast<float>(cell));
  }
  // What the render passes are given. The sky's glow eases toward its
  // target without end: in steps of a colour level it settles. The impulse
  // pulses without end too, but lights only the move-help cells.
  BoardFrameInputs inputs;
  fillFrameInputs(inputs);
  // Rounded to whole colour levels: powers of 0.200 and 0.201 become 51 and 51.255, both stored as
  // 51, so such a small easing step does not count as a changed picture.
  out.add(std::round(inputs.skyBoxPowerR * 255));
  out.add(std::round(inputs.skyBoxPowerG * 255));
  bool anyCellLit = false;
  for (bool cell : inputs.boardActive) {
    out.add(cell ? 1.0f : 0.0f);
    anyCellLit = anyCellLit || cell;
  }
  out.add(anyCellLit ? inputs.impulseSelectionLight : 0.0f);
  // In the menus the start menu's black lies over the board; once it is
  // opaque the orbit behind it changes nothing on screen.
  const bool boardSeen = !s.flow.is(BoardGameState::Menus) || s.overlays.startMenu().backgroundAlpha < 255;
  if (boardSeen) {
    const BoardView& view = s.scene.view();
    out.add(view.getCameraPosition());
    out.add(view.getBoardTurn());
    out.add(view.getTilt());
    out.add(s.scene.boardRotationDegrees());
  }
}

void BoardGameSession::keyPressed(int key) {
  if (impl_->ready) impl_->overlays.keyPressed(key);
}

void BoardGameSession::mousePressed(int x, int y, int button) {
  Impl& s = *impl_;
  if (s.ready) s.overlays.mousePressed(x, y, button, s.flow.is(BoardGameState::GameOver), s.twoPlayers());
}

void BoardGameSession::mouseDragged(int x, int y, int button) {
  Impl& s = *impl_;
  if (s.ready) s.overlays.mouseDragged(x, y, button, s.flow.is(BoardGameState::GameOver), s.twoPlayers());
}

void BoardGameSession::mouseReleased(int x, int y, int button, int downX, int downY) {
  Impl& s = *impl_;
  if (!s.ready) return;
  // The state goes over as separate flags: the first holds for a running and a finished game
  // alike, the later ones tell the two apart. The point where the pointer went down travels along
  // so that a control can ignore a release that began elsewhere.
  s.overlays.mouseReleased(x, y, downX, downY, button, !s.flow.is(BoardGameState::Menus), s.playing(),
                           s.flow.is(BoardGameState::GameOver), s.twoPlayers());
}

uint64_t BoardGameSession::inputScreen() const {
  const Impl& s = *impl_;
  // Multiplying by 4 leaves room for flow states 0 to 3 below the overlays' number: overlay number
  // 5 in state 1 gives 21. A state value of 4 or more would run into the next overlay number.
  return s.overlays.inputScreen() * 4 + static_cast<uint64_t>(s.flow.state());
}

void BoardGameSession::letGoOfPointers() { impl_->overlays.letGoOfPointers(); }

bool BoardGameSession::canBoardPress() const { return impl_->canBoardPress(); }
void BoardGameSession::boardPress(const PickResult& hit) { impl_->boardPress(hit); }
void BoardGameSession::onMenuEvent(std::string& word) { impl_->onWord(word); }
void BoardGameSession::onMoveSelected(int& index) { impl_->replayTo(index); }

// Shares pathSlot with the listener made in setup(), so a path given here is also handled in the
// next update() that runs past loading.
void BoardGameSession::onDialogPath(std::wstring& path) { impl_->pathSlot.put(path); }

ofxInteractive& BoardGameSession::gameScene() { return impl_->gameScene; }
const ofxInteractive& BoardGameSession::gameScene() const { return impl_->gameScene; }
ofxInteractive& BoardGameSession::loadingScene() { return impl_->loadingScene; }
StartMenu& BoardGameSession::startMenu() { return impl_->overlays.startMenu(); }
PlayerMenu& BoardGameSession::playerMenu() { return impl_->overlays.playerMenu(); }
ParamsMenu& BoardGameSession::paramsMenu() { return impl_->overlays.paramsMenu(); }
lessons::LearnMenu* BoardGameSession::chessLearnMenu() { return impl_->overlays.chessLessons(); }
lessons::LearnMenuCheckers* BoardGameSession::checkersLearnMenu() { return impl_->overlays.checkersLessons(); }
GameMenu& BoardGameSession::gameMenuLeft() { return impl_->overlays.gameMenuLeft(); }
GameMenu& BoardGameSession::gameMenuRight() { return impl_->overlays.gameMenuRight(); }
HistoryMenu& BoardGameSession::historyMenuLeft() { return impl_->overlays.historyMenuLeft(); }
HistoryMenu& BoardGameSession::historyMenuRight() { return impl_->overlays.historyMenuRight(); }
HistoryList& BoardGameSession::moveList() { return impl_->overlays.moveList(); }
DialogWindow& BoardGameSession::dialog() { return impl_->overlays.dialog(); }
BoardHud& BoardGameSession::hudPlayer1() { return impl_->overlays.hudPlayer1(); }
BoardHud& BoardGameSession::hudPlayer2() { return impl_->overlays.hudPlayer2(); }
ChessFsUtils& BoardGameSession::fileDialog() { return impl_->fileDialog; }
const BoardGameModel& BoardGameSession::model() const { return *impl_->model; }
// A reference to the live list, not a snapshot: it changes as the game goes on and is valid only
// as long as the session.
const std::vector<std::string>& BoardGameSession::moves() const { return impl_->moves; }
const std::string& BoardGameSession::savePath() const { return impl_->store.path(); }
bool BoardGameSession::isSearching() const { return impl_->computer.searching(); }
void BoardGameSession::waitForSearch() { impl_->computer.wait(); }
// Asks about pending(), not searching(): after waitForSearch() returns, the found move still has
// to be put on the board by a later update().
bool BoardGameSession::aiMoveApplied() const { return !impl_->computer.pending(); }
const std::vector<int>& BoardGameSession::weakMoveFlags() const { return impl_->computer.weakMoveFlags(); }
int BoardGameSession::weakMoveIndex() const { return impl_->computer.weakMoveIndex(); }
bool BoardGameSession::landingPending() const { return impl_->aiStepPending; }

}  // namespace boardgames
