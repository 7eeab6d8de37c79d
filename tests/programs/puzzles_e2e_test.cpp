// The picture puzzles in the running program: opened from the menu's second
// page, the carousel shows the sample pictures' names (Russian file names,
// listed, drawn and opened as they are); the second sample picture and the
// easiest level lead into a game of four pieces; a piece dragged by the mouse moves as far as the mouse; ESC
// closes the game (the application closes it whatever it shows); opened
// again, the add-image screen opens a BMP of the newest kind (124-byte
// header, what image editors write) into its crop window, and says on the
// screen that it cannot open a file that is no picture; back in the menu,
// its exit button returns to the main menu. Every tap waits for the game's
// own at-rest line; where the piece lies comes from the game's own lines.
// The open-file dialog is answered by TESMIRA_FILE_DIALOG_ANSWER.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EnvironmentGuard.h"
#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using namespace std::chrono_literals;

namespace {

// The sample layout (tools/pictures/PuzzlesContent.cpp): the carousel's
// thumbnails at (197 + 392 i, 70) with side 350, the levels "2 x 2" and
// "3 × 3" at (390, 520) and (690, 520), 240 x 100, play at (810, 700)
// 300 x 180, exit at (1670, 880) 150 x 150.
const test_support::ScenePoint kSecondTile{764, 245};
// The first thumbnail's name, in the carousel's title colour, under it.
const test_support::SceneRect kFirstCaption{197, 430, 350, 40};
const Rgba kCaptionColour{248, 218, 120, 255};
const test_support::ScenePoint kVeryEasy{510, 570};
const test_support::ScenePoint kEasy{810, 570};
const test_support::ScenePoint kPlay{960, 790};
const test_support::ScenePoint kExit{1745, 955};
// The add button (400, 900) 280 x 120; on the add screen "Open" (220, 60)
// 300 x 130, its exit (1480, 300) 150 x 150 and the crop window (679, 21)
// 562 x 562.
const test_support::ScenePoint kAddPicture{540, 960};
const test_support::ScenePoint kOpen{370, 125};
const test_support::ScenePoint kAddExit{1555, 375};
const test_support::SceneRect kCropWindow{679, 21, 562, 562};

class PuzzlesProgram : public ProgramUnderTest {
 protected:
  PuzzlesProgram() { contentGames = "puzzles"; }

  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (HasFatalFailure()) return;
    useDisplay(1920, 1080);
    environment.set("TESMIRA_FILE_DIALOG_ANSWER", chosen().string());
  }
  // What the open-file dialog answers.
  std::filesystem::path chosen() const { return data().parent_path() / "chosen.bmp"; }
  // Taps "Open" and waits for the dialog's answer and the screen at rest.
  void openChosen() {
    std::size_t mark = outputMark();
    tap(kOpen);
    ASSERT_TRUE(waitForOutput("[file dialog]", 60s, mark)) << output();
    mark = outputMark();
    ASSERT_TRUE(atRest("add image", mark)) << output();
  }

  // Generous: the first menu's carousel rolls in over about a hundred
  // frames, which software GL on two busy cores draws slowly.
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("Puzzles: " + state + " at rest", 240s, mark);
  }
  void tap(const test_support::ScenePoint& p) { clickScene(p.x, p.y); }
  // The groups of the first line after `mark` that matches `pattern`,
  // copied out: a match only points into the text it was searched in.
  bool find(const std::string& pattern, std::size_t mark, std::vector<std::string>& groups) {
    const std::string text = output().substr(std::min(mark, output().size()));
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return false;
    groups.assign(match.begin(), match.end());
    return true;
  }

  test_support::EnvironmentGuard environment;
};

}  // namespace

TEST_F(PuzzlesProgram, PlayTheEasiestPuzzleDragAPieceThenLeaveByEscapeAndByTheMenuExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  std::size_t mark = outputMark();
  ASSERT_TRUE(open("puzzles")) << output();
  ASSERT_TRUE(atRest("menu", mark)) << output();
  EXPECT_TRUE(showsBackdropOf("puzzles", 0.3)) << "no puzzles menu on the screen";
  EXPECT_TRUE(waitForShare(kFirstCaption, kCaptionColour, 0.003, 10s, 30)) << "no name under the first picture";

  // The first picture and the easiest level come selected: another
  // picture, and the easiest level after another, so that each tap changes
  // what the menu shows.
  mark = outputMark();
  tap(kSecondTile);
  ASSERT_TRUE(atRest("menu", mark)) << output();
  mark = outputMark();
  tap(kEasy);
  ASSERT_TRUE(atRest("menu", mark)) << output();
  mark = outputMark();
  tap(kVeryEasy);
  ASSERT_TRUE(atRest("menu", mark)) << output();
  mark = outputMark();
  tap(kPlay);
  ASSERT_TRUE(atRest("game", mark)) << output();
  std::vector<std::string> top;
  ASSERT_TRUE(find(R"(top piece (\d+) centred at (-?[\d.]+) (-?[\d.]+))", mark, top)) << output();
  const std::string piece = top[1];
  const float x = std::stof(top[2]), y = std::stof(top[3]);

  // Toward the middle of the scene, so the piece stays inside it. The board
  // follows the mouse once per frame and takes the rest of the way when the
  // button comes up, so the moves need no waiting.
  const float dx = x < 960 ? 150.0f : -150.0f, dy = y < 540 ? 90.0f : -90.0f;
  mark = outputMark();
  pressScene({x, y});
  moveScene({x + dx / 2, y + dy / 2});
  moveScene({x + dx, y + dy});
  releaseScene();
  ASSERT_TRUE(waitForOutput("Puzzles: piece " + piece + " let go at", 240s, mark)) << output();
  std::vector<std::string> let;
  ASSERT_TRUE(find("piece " + piece + R"( let go at (-?[\d.]+) (-?[\d.]+))", mark, let)) << output();
  // The piece's top-left corner moved with the mouse, all the way: the
  // board takes whatever motion an update has not taken yet when the button
  // comes up, however the window system bunches the moves and the release
  // into frames. (A piece dropped by a cell is pulled in afterwards, which
  // the line does not include.) The press and the release each land on a
  // whole scene pixel, and the lines print six digits: two pixels of slack.
  const float movedX = std::stof(let[1]) - (x - 267), movedY = std::stof(let[2]) - (y - 267);
  EXPECT_NEAR(movedX, dx, 2.0f) << output();
  EXPECT_NEAR(movedY, dy, 2.0f) << output();
  ASSERT_TRUE(atRest("game", mark)) << output();

  mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: puzzles", 15s, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  mark = outputMark();
  ASSERT_TRUE(open("puzzles")) << output();
  ASSERT_TRUE(atRest("menu", mark)) << output();

  // A magenta picture as an editor saves it: it fills the crop window.
  ASSERT_EQ(std::system(("convert -size 800x600 xc:'#ff00ff' BMP:'" + chosen().string() + "'").c_str()), 0);
  mark = outputMark();
  tap(kAddPicture);
  ASSERT_TRUE(atRest("add image", mark)) << output();
  ASSERT_NO_FATAL_FAILURE(openChosen());
  EXPECT_GT(shareIn(kCropWindow, Rgba{255, 0, 255, 255}), 0.9) << "the BMP is not in the crop window";
  // A file that is no picture: the crop window says so, in white letters
  // on its dark plate, and shows no picture.
  { std::ofstream(chosen()) << "not a picture"; }
  ASSERT_NO_FATAL_FAILURE(openChosen());
  EXPECT_LT(shareIn(kCropWindow, Rgba{255, 0, 255, 255}), 0.01) << output();
  EXPECT_GT(shareIn(kCropWindow, Rgba{255, 255, 255, 255}, 40), 0.002) << "no words in the crop window";
  EXPECT_GT(shareIn(kCropWindow, Rgba{41, 46, 50, 255}, 12), 0.2) << "no plate in the crop window";
  mark = outputMark();
  tap(kAddExit);
  ASSERT_TRUE(atRest("menu", mark)) << output();

  mark = outputMark();
  tap(kExit);
  EXPECT_TRUE(waitForOutput("Effect closed: puzzles", 15s, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
