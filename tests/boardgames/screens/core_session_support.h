#pragma once
// The game core's tests: a BoardGameSession on the generated chess and
// checkers content, the real engines, the stepped clock at 60 frames per
// second, the working folder in a temporary folder (TESMIRA_PROGRAMDATA), and
// what the screen would do each frame without GL: the session's update, the
// piece motions the main render pass advances, and the 2D overlays.
//
// Searches run on the session's thread; the harness never waits a fixed
// time for them: it joins the search (waitForSearch) before stepping on.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "boardgames/hud/BoardHud.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/model/BoardGameModel.h"
#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/screens/BoardGameSession.h"
#include "boardgames/screens/GameRules.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "platform/folders/WorkFolder.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

namespace core_test {

using boardgames::BoardGameKind;
using boardgames::BoardGameSession;
using boardgames::BoardHud;

inline test_support::SampleContent* const kContent = static_cast<test_support::SampleContent*>(
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers")));

// The options of the parameters menu for one game.
struct GameOptions {
  bool onePlayer = false;
  bool player1Black = false;
  bool onTime = false;
  int timeMode = 0;  // 1 classic, 2 fast, 3 blitz
  int level = 1;
  bool vertical = false;
  bool rotation = true;
  std::wstring player1 = L"Аня";
  std::wstring player2 = L"Боря";
};

// Real rules behind a test's changes: every call the test does not override
// goes to the real adapter.
class ForwardingRules : public boardgames::GameRules {
 public:
  explicit ForwardingRules(std::unique_ptr<boardgames::GameRules> real) : real_(std::move(real)) {}
  void setUp() override { real_->setUp(); }
  void newGame() override { real_->newGame(); }
  bool whiteToMove() const override { return real_->whiteToMove(); }
  std::string boardText() const override { return real_->boardText(); }
  bool isMoveText(const std::string& text) const override { return real_->isMoveText(text); }
  bool playMove(const std::string& text) override { return real_->playMove(text); }
  std::string think(bool weak, bool topLevel) override { return real_->think(weak, topLevel); }
  int legalMoveCount() const override { return real_->legalMoveCount(); }
  bool sideToMoveInCheck() const override { return real_->sideToMoveInCheck(); }
  void prepareSearch() override { real_->prepareSearch(); }

 private:
  std::unique_ptr<boardgames::GameRules> real_;
};

// Real rules that remember what every search was asked (weak, top level).
class RecordingRules : public ForwardingRules {
 public:
  using ForwardingRules::ForwardingRules;
  std::string think(bool weak, bool topLevel) override {
    searches.push_back({weak, topLevel});
    return ForwardingRules::think(weak, topLevel);
  }

  struct Search {
    bool weak, topLevel;
  };
  // Written on the search thread; read after the search has been joined.
  std::vector<Search> searches;
};

class Harness {
 public:
  explicit Harness(BoardGameKind kind, std::unique_ptr<boardgames::GameRules> rules = nullptr, unsigned seed = 23,
                   bool waitUntilReady = true)
      : kind_(kind) {
    ofSeedRandom(seed);
    clock_.fixFrameRate(60);
    setenv("TESMIRA_PROGRAMDATA", programData_.path().c_str(), 1);
    createWorkFolder();  // as the application does at start-up
    session_ =
        rules ? std::make_unique<BoardGameSession>(kind, std::move(rules)) : std::make_unique<BoardGameSession>(kind);
    const std::string root = kContent->data().string() + "/";
    ofSetDataPathRoot(root + session_->gameFolder() + "/");
    session_->boardScene().setup(1920, 1080);
    ofSetDataPathRoot(root);
    session_->setWindowCalls({[this] { ++iconified; }, [this] { ++restored; }});
    session_->setup();
    session_->gameScene().resize(1920, 1080);
    if (waitUntilReady) waitForLoading();
  }
  // The scenes load on their loader thread in real time while the stepped
  // clock stands still: on a busy machine a fixed number of frames can end
  // before they are in, so the wait is bounded by the wall clock.
  bool waitForLoading() {
    return test_support::stepUntilReady([&] { return session_->isReady(); }, [&](int) { frame(); },
                                        std::chrono::milliseconds(1));
  }
  ~Harness() {
    session_.reset();
    unsetenv("TESMIRA_PROGRAMDATA");
  }

  BoardGameSession& session() { return *session_; }
  BoardGameSession* operator->() { return session_.get(); }

  // One frame: update, the motions of the main pass, the 2D overlays.
  void frame() {
    clock_.stepFrame(60);
    session_->update();
    bool moving = false;
    for (boardgames::BoardMesh& mesh : session_->boardScene().meshes()) {
      if (mesh.isMoving()) {
        mesh.updateMotion();
        moving = true;
      }
    }
    session_->setPiecesMoving(moving);
    session_->drawOverlays();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds; a running search is joined before each
  // frame. False when it never held.
  bool until(const std::function<bool()>& condition, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      session_->waitForSearch();
      frame();
    }
    return condition();
  }
  bool piecesMoving() {
    for (const boardgames::BoardMesh& mesh : session_->boardScene().meshes()) {
      if (mesh.isMoving()) return true;
    }
    return false;
  }
  // Everything has come to rest: no search, no computer move pending, no
  // piece moving, no view turning, and the end-of-move pass has run.
  bool settle() {
    int quiet = 0;
    return until([&] {
      const bool still = !session_->isSearching() && session_->aiMoveApplied() && !piecesMoving() &&
                         !session_->boardScene().view().isTurning() && !session_->landingPending();
      quiet = still ? quiet + 1 : 0;
      return quiet >= 3;
    });
  }
  // Lets the menus' animations run out.
  void settleMenus() { frames(120); }

  void word(const std::string& text) {
    std::string w = text;
    session_->onMenuEvent(w);
  }

  void setOptions(const GameOptions& o) {
    boardgames::ParamsMenu& p = session_->paramsMenu();
    p.onePlayer = o.onePlayer;
    p.player1Black = o.player1Black;
    p.gameOnTime = o.onTime;
    p.setTimeMode(o.timeMode);
    p.setLevel(o.level);
    p.setMode(o.vertical);
    p.setRotationAndBlackout(o.rotation);
    p.nameBox1.setText(o.player1);
    p.nameBox2.setText(o.player2);
  }
  // The game as the parameters menu's play button starts it.
  void start(const GameOptions& o) {
    setOptions(o);
    word("select_play_game");
  }

  // The mover's (or, with `opponent`, the other side's) piece on a square.
  int pieceOn(const std::string& square, bool opponent = false) {
    const boardgames::BoardGameModel& model = session_->model();
    const int mover = model.getPlayerToMove();
    const int owner = opponent ? (mover == 1 ? 2 : 1) : mover;
    const int row = '8' - square[1], column = square[0] - 'a';
    boardgames::Piece* piece = model.getPlayer(owner).findAt(row, column);
    return piece ? piece->getId() : 0;
  }
  // Touches the piece on the square (mover's first, else the opponent's).
  bool touchPiece(const std::string& square) {
    int id = pieceOn(square);
    if (id == 0) id = pieceOn(square, true);
    if (id == 0) return false;
    session_->boardPress(boardgames::decodePickValue(id - 1));
    return true;
  }
  void touchCell(const std::string& square) {
    session_->boardPress(boardgames::decodePickValue(boardgames::cellCode('8' - square[1], square[0] - 'a')));
  }
  // A move by two touches: the piece, then the target cell; then rest.
  void humanMove(const std::string& move) {
    ASSERT_TRUE(session_->canBoardPress()) << move;
    ASSERT_TRUE(touchPiece(move.substr(0, 2))) << move;
    touchCell(move.substr(2, 2));
    ASSERT_TRUE(settle()) << move;
  }

  // The middle of a scene object as placed now (layer offset included);
  // (-1, -1) when missing.
  ofVec2f centre(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* found = session_->gameScene().findObject(layer, name);
    EXPECT_NE(found, nullptr) << layer << ":" << name;
    if (found == nullptr) return ofVec2f(-1, -1);
    const ofVec3f p = found->getPosition() + session_->gameScene().getLayer(layer)->getPosition();
    return ofVec2f(p.x + found->getSize().x / 2, p.y + found->getSize().y / 2);
  }
  // Taps the dialog's "yes" or "no" once it is shown and lets it close
  // (its word reaches the session when it has closed).
  bool answerDialog(const std::string& answer) {
    if (!until([&] { return session_->dialog().getState() == boardgames::MENU_SHOWN; })) return false;
    ofVec2f at = centre("dialog_window", answer);
    // A dialog turned for the far player is drawn turned by 180 degrees.
    if (session_->dialog().rotated) at = ofVec2f(1920 - at.x, 1080 - at.y);
    session_->mouseReleased(int(at.x), int(at.y), 0);
    return until([&] { return session_->dialog().getState() == boardgames::MENU_HIDDEN; });
  }

  bool soundPlaying(const std::string& name) {
    ofxInteractiveObject* sound = session_->gameScene().findObject("sounds", name);
    return sound != nullptr && !sound->isFinished();
  }
  void stopSounds() {
    ofxInteractiveLayer* layer = session_->gameScene().getLayer("sounds");
    if (layer == nullptr) return;
    for (ofxInteractiveObject* sound : layer->getObjects()) sound->stop();
  }
  int status(BoardHud& hud) {
    ofxInteractiveObject* shown = hud.getStatusElement();
    if (shown == nullptr || hud.getStatusTargetAlpha() == 0) return 0;
    const std::string name = shown->getName();
    if (name == "checkmate_text") return 1;
    if (name == "win_text") return 2;
    if (name == "stalemate_text") return 3;
    if (name == "draw_text") return 4;
    if (name == "check_text") return 5;
    return -1;
  }

  const TempFolder& programData() const { return programData_; }
  ofManualClock& clock() { return clock_; }

  int iconified = 0, restored = 0;

 private:
  BoardGameKind kind_;
  ofManualClock clock_{1000};
  TempFolder programData_;
  std::unique_ptr<BoardGameSession> session_;
};

}  // namespace core_test
