// The chess and checkers screens as the games show them, read from the
// sample content's files like an outside reader: on each screen every
// label lies whole on its own picture, no picture drawn later hides any of
// it, and nothing runs into the frame of the screen's backdrop
// (tests/tools/ScreenLayout.h).
//
// What each screen holds, and where the games move it:
// - the loading screen ("<Game>/load.xml");
// - the start menu, the player menu and the parameters menu (one player:
//   the robot and the levels; two players: the second player, the table
//   mode, turning and blackout), each drawn from its layer where the files
//   place it (the menus' lines slide in and stop there);
// - the game: the players' panels (placed as the game lays them out, at
//   their small and their tapped size, over the starting position), the
//   menu buttons of the game and history panels at the right, and, with
//   two players, the same pair for the left player, moved so its left edge
//   stands at x 72;
// - the game panel open, over the history panel's button that shows once
//   the game has ended (its lines where the files place them; the left
//   player's lines stop with their left edge at x 73; at a vertical table
//   the left player's panel is the right one turned by 180 degrees about
//   the frame's middle), the history panel open, the yes/no dialog over the
//   game;
// - the lesson tape: the player menu's back button, then the cards of
//   "<Game>/learns/tasks.xml", each centred in its cell of the tape's grid
//   (chess: 5 columns of 300 and 2 rows of 270 from (160, 180); checkers:
//   3 columns of 500 from (260, 380)), moved by its offsets;
// - a lesson: the tutor, the board and the stage buttons; the board with
//   the lessons' pieces, each centred in a cell; its end panel
//   (again, with next or with exit), and the won disc with its rays.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace board_games_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

// The objects of one screen, with every glob matching at least one object
// (a glob that matches nothing is a screen listed wrongly).
Screen listed(const fs::path& data, PictureCache& pictures, const std::string& scene, const std::string& title,
              const std::vector<std::string>& globs, const std::map<std::string, double>& moves = {}) {
  Screen screen = screenOf(data, pictures, scene, title, globs, moves);
  for (const std::string& g : globs) {
    const bool found = std::any_of(screen.objects.begin(), screen.objects.end(),
                                   [&](const Shown& o) { return fnmatch(g.c_str(), o.what.c_str(), 0) == 0; });
    EXPECT_TRUE(found) << screen.title << ": nothing matches " << g;
  }
  return screen;
}

void append(Screen& to, const Screen& from) { to.objects.insert(to.objects.end(), from.objects.begin(), from.objects.end()); }

// The screen's objects turned by 180 degrees about the frame's middle, as
// the left player's panels are at a vertical table. Each picture keeps its
// box; its label, turned with it, is counted where it lay (the writers'
// labels stand in their picture's middle).
Screen turned(Screen screen, PictureCache& pictures) {
  for (Shown& o : screen.objects) {
    const Picture& p = pictures.picture(o.file);
    o.x = 1920 - o.x - p.w * o.scaleX;
    o.y = 1080 - o.y - p.h * o.scaleY;
  }
  return screen;
}

// The grid the lesson tape fills on its first page.
struct Tape {
  int columns, rows;
  double firstX, firstY, cellWidth, cellHeight;
};

// The lesson tape: the player menu's back button, then each card of the
// lesson list in its cell (centred, or fitted when larger), moved by its
// offsets.
Screen lessonTape(const fs::path& data, PictureCache& pictures, const std::string& game, const Tape& tape) {
  const std::string scene = game + "/game.xml";
  Screen screen = listed(data, pictures, scene, "lesson tape", {"player_menu/back"});
  TiXmlDocument list;
  EXPECT_TRUE(list.LoadFile((data / game / "learns/tasks.xml").string().c_str())) << game;
  const TiXmlElement* root = list.RootElement();
  const std::vector<SceneObject> objects = pictureObjects(data, scene);
  int index = 0;
  for (const TiXmlElement* e = root != nullptr ? root->FirstChildElement() : nullptr; e;
       e = e->NextSiblingElement(), ++index) {
    const auto card = std::find_if(objects.begin(), objects.end(), [&](const SceneObject& o) {
      return o.layer == "learn_tasks" && o.name == e->Value();
    });
    if (card == objects.end()) {
      ADD_FAILURE() << game << ": no card " << e->Value();
      continue;
    }
    EXPECT_LT(index, tape.columns * tape.rows) << game << ": the sample tape fits on one page";
    const int column = index / tape.rows, row = index % tape.rows;
    const Picture& p = pictures.picture(card->file);
    const double fit = std::min({1.0, tape.cellWidth / p.w, tape.cellHeight / p.h});
    SceneObject at = *card;
    at.scaleX = at.scaleY = fit;
    at.x = tape.firstX + column * tape.cellWidth + (tape.cellWidth - p.w) / 2 + attributeOf(e, "offsetX", 0);
    at.y = tape.firstY + row * tape.cellHeight + (tape.cellHeight - p.h) / 2 + attributeOf(e, "offsetY", 0);
    screen.objects.push_back(shownAt(at, pictures));
  }
  EXPECT_GT(index, 0) << game << ": the lesson list is empty";
  return screen;
}

// A player's panel as the game lays it out (the files give its pictures,
// the game their places): the colour disc ("wpp"/"bpp") centred above the
// panel; for a person the panel picture ("board1"/"board2") from the
// frame's side edge at y 458, drawn at `scale` (0.5, or 0.8 once tapped),
// with each piece's icon fitted into 80% of its cell of the small board (a
// 431 square at (28, 33) of the panel); for the computer the robot
// "bolvik" centred below the disc.
struct Panel {
  bool right, person, black;
  double scale;
};

void addPanel(Screen& screen, const std::vector<SceneObject>& objects, PictureCache& pictures, const Panel& panel,
              const std::string& position) {
  auto find = [&](const std::string& name) -> const SceneObject* {
    const auto o = std::find_if(objects.begin(), objects.end(),
                                [&](const SceneObject& s) { return s.layer == "small_board" && s.name == name; });
    if (o != objects.end()) return &*o;
    ADD_FAILURE() << screen.title << ": no small_board/" << name;
    return nullptr;
  };
  // Drawn from its corner at (x, y), `scale` times its size.
  auto place = [&](const SceneObject* o, double x, double y, double scale) {
    if (o == nullptr) return;
    Shown shown;
    shown.what = o->layer + "/" + o->name;
    shown.file = o->file;
    shown.x = x;
    shown.y = y;
    shown.scaleX = shown.scaleY = scale;
    screen.objects.push_back(shown);
  };
  const SceneObject* background = find(panel.black ? "board2" : "board1");
  if (background == nullptr) return;
  const double s = panel.scale, width = pictures.picture(background->file).w * s;
  const double originX = panel.right ? 1920 - width : 0, originY = 458;
  const SceneObject* disc = find(panel.black ? "bpp" : "wpp");
  if (disc != nullptr) place(disc, originX + (width - pictures.picture(disc->file).w) / 2, originY - 100, 1);
  if (!panel.person) {
    const SceneObject* robot = find("bolvik");
    if (robot != nullptr) place(robot, originX + (width - pictures.picture(robot->file).w) / 2, originY - 5, 1);
    return;
  }
  place(background, originX, originY, s);
  const double cell = 431.0 / 8, inner = cell * 0.8;
  for (std::size_t i = 0; i < position.size() && i < 64; ++i) {
    const char c = position[i];
    if (c == '.') continue;
    const bool white = c >= 'A' && c <= 'Z';
    const SceneObject* icon = find(std::string(white ? "w" : "b") + static_cast<char>(white ? c - 'A' + 'a' : c));
    if (icon == nullptr) continue;
    const Picture& p = pictures.picture(icon->file);
    const double fit = std::min(inner / p.w, inner / p.h);
    const double x = (i % 8 + 0.5) * cell - p.w * fit / 2, y = (i / 8 + 0.5) * cell - p.h * fit / 2;
    place(icon, originX + (28 + x) * s, originY + (33 + y) * s, fit * s);
  }
}

// A lesson's board with every piece picture of the lessons on a cell of
// its own, centred in it as the lessons draw their pieces.
Screen lessonPieces(const fs::path& data, PictureCache& pictures, const std::string& game) {
  const std::string scene = game + "/game.xml";
  Screen screen = listed(data, pictures, scene, "lesson with its pieces", {"learn/board"});
  std::vector<std::string> globs{"learn/white*", "learn/black*", "learn/battery"};
  if (game == "Checkers") globs.push_back("learn/checker*");
  const Screen pieces = listed(data, pictures, scene, "the lessons' pieces", globs);
  if (screen.objects.empty()) return screen;
  const Shown board = screen.objects.front();
  const Picture& b = pictures.picture(board.file);
  const double cellWidth = b.w / 8.0, cellHeight = b.h / 8.0;
  int cell = 0;
  for (Shown piece : pieces.objects) {
    const Picture& p = pictures.picture(piece.file);
    piece.x = board.x + (cell % 8) * cellWidth + (cellWidth - p.w) / 2;
    piece.y = board.y + (cell / 8) * cellHeight + (cellHeight - p.h) / 2;
    screen.objects.push_back(piece);
    ++cell;
  }
  EXPECT_LE(cell, 64) << game;
  return screen;
}

// `position`: the board's cells as the game's panels read them, a letter a
// piece (upper case white), "." an empty cell.
std::vector<Screen> gameScreens(const fs::path& data, PictureCache& pictures, const std::string& game, const Tape& tape,
                                const std::string& position) {
  const std::string scene = game + "/game.xml";
  std::vector<Screen> screens;
  screens.push_back(listed(data, pictures, game + "/load.xml", "loading", {"load/*"}));
  screens.push_back(listed(data, pictures, scene, "start menu", {"start_menu/*"}));
  screens.push_back(listed(data, pictures, scene, "player menu", {"player_menu/*"}));
  screens.push_back(listed(data, pictures, scene, "parameters for one player",
                           {"params_menu/white", "params_menu/player1", "params_menu/robot", "params_menu/level_*",
                            "params_menu/time*", "params_menu/back", "params_menu/play"}));
  screens.push_back(listed(data, pictures, scene, "parameters for two players",
                           {"params_menu/white", "params_menu/player1", "params_menu/player2", "params_menu/mode_*",
                            "params_menu/turn", "params_menu/blackout", "params_menu/time*", "params_menu/back",
                            "params_menu/play"}));

  // The game: the right player's buttons; the left player's pair is moved
  // so that its left edge stands at x 72 (its lines at x 73).
  const std::vector<std::string> buttons{"game_menu/menu", "history_menu/menu"};
  const std::vector<std::string> panel{"game_menu/[!m]*"};
  // The players' panels come first, the first player's before the
  // second's; with one player the person's panel stands at the right.
  const Screen right = listed(data, pictures, scene, "the right player's buttons", buttons);
  const double toLeft = 72 - right.objects.front().x;
  const std::vector<SceneObject> objects = pictureObjects(data, scene);
  for (const double scale : {0.5, 0.8}) {
    Screen one;
    one.title = scene + ": game for one player, the panels at scale " + std::to_string(scale).substr(0, 3);
    addPanel(one, objects, pictures, {true, true, false, scale}, position);
    addPanel(one, objects, pictures, {false, false, true, scale}, position);
    append(one, right);
    screens.push_back(one);
    Screen two;
    two.title = scene + ": game for two players, the panels at scale " + std::to_string(scale).substr(0, 3);
    addPanel(two, objects, pictures, {false, true, false, scale}, position);
    addPanel(two, objects, pictures, {true, true, true, scale}, position);
    append(two, listed(data, pictures, scene, "the left player's buttons", buttons,
                       {{"game_menu", toLeft}, {"history_menu", toLeft}}));
    append(two, right);
    screens.push_back(two);
  }

  // An open panel darkens what lies under it, the players' panels too: the
  // screens of an open panel start with the buttons drawn before it.
  Screen open = listed(data, pictures, scene, "game panel open", {"history_menu/menu"});
  const Screen lines = listed(data, pictures, scene, "game panel lines", panel);
  append(open, lines);
  screens.push_back(open);
  Screen openLeft =
      listed(data, pictures, scene, "left player's game panel open", {"history_menu/menu"}, {{"history_menu", toLeft}});
  append(openLeft, listed(data, pictures, scene, "left lines", panel, {{"game_menu", 73 - lines.objects.front().x}}));
  append(openLeft, listed(data, pictures, scene, "the right history button", {"history_menu/menu"}));
  screens.push_back(openLeft);
  // At a vertical table the left player's panels are the right ones turned
  // about the frame's middle; the right player's history button is drawn
  // over them. (Both players' game panels show the one layer's objects: an
  // open panel has hidden the menu button of both.)
  Screen vertical = turned(listed(data, pictures, scene, "left player's game panel open at a vertical table",
                                  {"history_menu/menu", "game_menu/[!m]*"}),
                           pictures);
  append(vertical, listed(data, pictures, scene, "the right history button", {"history_menu/menu"}));
  screens.push_back(vertical);
  screens.push_back(listed(data, pictures, scene, "history panel open",
                           {"game_menu/menu", "history_menu/save", "history_menu/back"}));
  screens.push_back(listed(data, pictures, scene, "dialog over the game",
                           {"game_menu/menu", "history_menu/menu", "dialog_window/*"}));

  screens.push_back(lessonTape(data, pictures, game, tape));
  screens.push_back(listed(data, pictures, scene, "lesson",
                           {"bolvik/*", "learn/board", "learn/*_stage_btn", "learn/exit_learn_task_btn"}));
  screens.push_back(lessonPieces(data, pictures, game));
  screens.push_back(listed(data, pictures, scene, "lesson's end panel with next",
                           {"learn/repeat_stage_big_btn", "learn/next_stage_big_btn"}));
  screens.push_back(listed(data, pictures, scene, "lesson's end panel with exit",
                           {"learn/repeat_stage_big_btn", "learn/exit_learn_task_big_btn"}));
  screens.push_back(listed(data, pictures, scene, "lesson won", {"learn/board", "learn/winRays", "learn/win"}));
  return screens;
}

}  // namespace board_games_screens

TEST(BoardGamesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace board_games_screens;
  const fs::path data = test_support::sharedSampleContent("chess,checkers");
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  const std::string empty(32, '.');
  std::vector<Screen> screens = gameScreens(data, pictures, "Chess", {5, 2, 160, 180, 300, 270},
                                            "rnbqkbnrpppppppp" + empty + "PPPPPPPPRNBQKBNR");
  for (Screen& s : gameScreens(data, pictures, "Checkers", {3, 1, 260, 380, 500, 270},
                               ".c.c.c.cc.c.c.c..c.c.c.c................C.C.C.C..C.C.C.CC.C.C.C.")) {
    screens.push_back(std::move(s));
  }
  EXPECT_EQ(screens.size(), 2 * 20u);
  for (const Screen& screen : screens) EXPECT_GE(screen.objects.size(), 2u) << screen.title;
  const std::vector<KnownFault> known = {};
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, known, labels);
  EXPECT_GT(labels, 100u);
  EXPECT_TRUE(lines.empty()) << lines;
}
