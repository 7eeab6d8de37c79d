// The chess and checkers screens at 1920 x 1080: how long their frames take
// and how long a child waits for the computer's answer.
//
// The sample content of both games is generated into a temporary folder and
// each screen runs in this process as in the program, drawing every frame
// into the back buffer of a 1920 x 1080 window, which it clears first as the
// window loop does for a whole frame (clear + update + draw + glFinish timed
// together; nothing is presented). The window's rows run the other way from
// the screen's own buffer, as in the program, so its copy costs what it
// costs there.
// Per game:
//   - "menus": the start menu over the orbiting board, for --frames frames;
//   - a one-player game (white, the medium level) is started, the game view
//     settles, and the human plays (chess e2-e4, checkers c3-d4) through the
//     renderer's pick, as a touch would;
//   - "view into place": the frames of the game start in which the camera
//     glides from the orbit down to the game view;
//   - "board turn": the board turned to the second player's side and back,
//     as a change of player in a two-player game turns it, all of whose
//     frames change every pixel of the board;
//   - "first tap": from the first press on a piece after the game view has
//     settled until the frame that shows it selected has been drawn, and the
//     same for a later press on it;
//   - "answer": from the press that makes the move until the computer's move
//     has been shown (its piece landed), with the search in between; frames
//     keep running meanwhile, so the longest frame "while thinking" is the
//     cost the search puts on the picture.
// Prints the median, 90th percentile and longest frame of each phase and the
// answer's wall time.
//
//   board_screen_bench [--frames N] [--turns N]   (default 300 frames, 1 turn)
//
// --turns repeats the board's turn there and back N times.
//
// Needs an X display with GLX; under Xvfb the renderer is Mesa's llvmpipe,
// so the figures measure the CPU.

#include "boardgames/screens/CheckersGame.h"
#include "bench/support/FrameTimes.h"
#include "boardgames/screens/ChessGame.h"
#include "boardgames/model/BoardGameModel.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/model/PieceBoard.h"
#include "boardgames/scene3d/BoardPick.h"
#include "ofDataPath.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "tools/boardgames/BoardGameContent.h"
#include "tools/content/ContentBuild.h"
#include "tools/lessons/LessonContent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using boardgames::BoardGameScreen;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

using bench::millisSince;

struct Phase {
  std::vector<double> frames;
  void print(const char* game, const char* name) const {
    if (frames.empty()) {
      std::printf("%-8s %-22s no frames\n", game, name);
      return;
    }
    std::vector<double> v = frames;
    std::sort(v.begin(), v.end());
    std::printf("%-8s %-22s %5zu frames: median %6.1f ms, p90 %6.1f ms, longest %6.1f ms\n", game, name, v.size(),
                v[v.size() / 2], v[v.size() * 9 / 10], v.back());
  }
};

class Runner {
 public:
  explicit Runner(BoardGameScreen& screen) : screen_(screen) {}

  // One whole frame as the loop runs it, into the window; its time.
  double frame() {
    const Clock::time_point start = Clock::now();
    ofViewport();
    ofSetupScreen();
    ofClear(ofGetBackgroundColor());
    screen_.update();
    screen_.draw();
    glFinish();
    return millisSince(start);
  }
  // Frames until the condition holds (or the limit), each timed into `phase`.
  bool runUntil(const std::function<bool()>& done, Phase* phase, double limitMs = 120000) {
    const Clock::time_point start = Clock::now();
    while (!done()) {
      const double ms = frame();
      if (phase) phase->frames.push_back(ms);
      if (millisSince(start) > limitMs) return false;
    }
    return true;
  }
  // A touch at a window pixel, as the program passes it: press, release.
  void touch(const ofVec3f& p) {
    screen_.mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    screen_.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }

 private:
  BoardGameScreen& screen_;
};

ofVec3f cellCentre(int row, int column) {
  return ofVec3f(boardgames::PieceBoard::kOriginX + boardgames::PieceBoard::kCellSize * column, 0,
                 boardgames::PieceBoard::kOriginZ + boardgames::PieceBoard::kCellSize * row);
}

void runGame(const char* game, BoardGameScreen& screen, int menuFrames, int turns, int fromRow, int fromColumn, int toRow,
             int toColumn, float pieceHeight) {
  Runner run(screen);
  boardgames::BoardGameSession& session = screen.session();

  Phase loading, menus, starting, intoPlace, turning, thinking;
  const Clock::time_point loadStart = Clock::now();
  if (!run.runUntil([&] { return session.isReady(); }, &loading)) {
    std::printf("%s: the game scene never loaded\n", game);
    return;
  }
  const double loadMs = millisSince(loadStart);
  for (int i = 0; i < menuFrames; ++i) menus.frames.push_back(run.frame());

  std::string word = "select_one_player";
  session.onMenuEvent(word);
  run.runUntil([&] { return session.paramsMenu().getState() == boardgames::MENU_SHOWN; }, &starting);
  word = "select_play_game";
  session.onMenuEvent(word);
  boardgames::BoardScene& scene = session.boardScene();
  run.runUntil(
      [&] {
        const float blend = scene.view().getViewBlend();
        if (blend > 0.0f && blend < 1.0f && !starting.frames.empty()) intoPlace.frames.push_back(starting.frames.back());
        return session.canBoardPress() && blend >= 1.0f;
      },
      &starting);
  for (int turn = 0; turn < turns; ++turn) {
    for (bool toFirstSide : {false, true}) {
      scene.view().rotateBoard(toFirstSide);
      run.runUntil([&] { return !scene.view().isTurning(); }, &turning);
    }
  }
  run.runUntil([&] { return session.canBoardPress(); }, nullptr);

  // The human's move through the pick, as a touch does it.
  const ofVec3f piece =
      scene.worldToWindow(cellCentre(fromRow, fromColumn) + ofVec3f(0, pieceHeight * 0.6f, 0), kWidth, kHeight);
  const ofVec3f cell = scene.worldToWindow(cellCentre(toRow, toColumn), kWidth, kHeight);
  // The first tap on a piece after the board came up, and a later one on
  // the same piece: from the press until the frame that shows the selection.
  double pickMs[2] = {0, 0}, shownMs[2] = {0, 0};
  bool selected = true;
  for (int tap = 0; tap < 2; ++tap) {
    const Clock::time_point press = Clock::now();
    run.touch(piece);
    pickMs[tap] = millisSince(press);
    selected = selected && scene.hasSelection();
    run.frame();
    shownMs[tap] = millisSince(press);
  }
  std::printf(
      "%-8s first tap on a piece: taken (pick) in %.0f ms, selection shown at %.0f ms; a later tap: %.0f ms, "
      "%.0f ms%s\n",
      game, pickMs[0], shownMs[0], pickMs[1], shownMs[1], selected ? "" : " (the piece was not selected)");
  const size_t before = session.moves().size();
  const Clock::time_point pressed = Clock::now();
  run.touch(cell);
  if (session.moves().size() != before + 1) {
    std::printf("%s: the touched move was not taken\n", game);
    return;
  }
  bool searchSeen = false;
  double searchStartMs = 0, searchEndMs = 0, takenMs = 0;
  const bool answered = run.runUntil(
      [&] {
        if (session.isSearching() && !searchSeen) {
          searchSeen = true;
          searchStartMs = millisSince(pressed);
        }
        if (searchSeen && searchEndMs == 0 && !session.isSearching()) searchEndMs = millisSince(pressed);
        if (takenMs == 0 && session.moves().size() == before + 2) takenMs = millisSince(pressed);
        return session.moves().size() == before + 2 && session.aiMoveApplied() && !screen.renderer().piecesMoving() &&
               !scene.anyPieceMoving();
      },
      &thinking);
  const double answerMs = millisSince(pressed);

  std::printf("%-8s loading: %.0f ms, %zu frames, longest %.1f ms\n", game, loadMs, loading.frames.size(),
              loading.frames.empty() ? 0 : *std::max_element(loading.frames.begin(), loading.frames.end()));
  menus.print(game, "start menu");
  starting.print(game, "game start");
  intoPlace.print(game, "view into place");
  turning.print(game, "board turn");
  thinking.print(game, "move and answer");
  if (answered) {
    std::printf(
        "%-8s human move -> answer shown: %.0f ms (computer's move taken at %.0f ms; search seen running from %.0f "
        "to %.0f ms, 0 when it began and ended between two frames; move %s)\n",
        game, answerMs, takenMs, searchStartMs, searchEndMs, session.moves().back().c_str());
  } else {
    std::printf("%-8s the answer was not shown within the limit\n", game);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300, turns = 1;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--turns") == 0) turns = std::max(1, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
  if (display == nullptr) {
    std::printf("board_screen_bench needs an X display with GLX\n");
    return 1;
  }
  XCloseDisplay(display);
  ofSetupOpenGL(kWidth, kHeight, OF_WINDOW);
  char pattern[] = "/tmp/tesmira-board-screen-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  {
    ContentBuild build((root / "data").string());
    writeChessBoardContent(build);
    writeCheckersBoardContent(build);
    writeLessonContent(build, LessonGame::Chess);
    writeLessonContent(build, LessonGame::Checkers);
    build.finish();
  }
  ofSetDataPathRoot((root / "data").string() + "/");
  setenv("TESMIRA_PROGRAMDATA", (root / "programdata").c_str(), 1);
  // The engines print their progress; keep the figures readable.
  std::fflush(stdout);
  {
    Clock::time_point start = Clock::now();
    chess::ChessGame chessScreen;
    std::printf("chess    construction (renderer, engine, loading scene): %.0f ms\n", millisSince(start));
    runGame("chess", chessScreen, frames, turns, 6, 4, 4, 4, 40);
  }
  {
    Clock::time_point start = Clock::now();
    boardgames::CheckersGame checkersScreen;
    std::printf("checkers construction (renderer, engine, loading scene): %.0f ms\n", millisSince(start));
    runGame("checkers", checkersScreen, frames, turns, 5, 2, 4, 3, 14);
  }
  fs::remove_all(root);
  return 0;
}
