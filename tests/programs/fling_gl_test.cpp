// A piece a child drags stays where a finger can take it again: in every
// game where pieces are dragged to be placed or played with, a piece is
// taken with one finger (PointerPlayer.h, through the touch translator as
// the application wires it) and
//  - flung towards each of the four edges of the screen: dragged there
//    faster and faster (the last steps 50 to 90 pixels an update) and let go
//    a few pixels short of the edge while it still moves;
//  - dragged onto each edge: slowly at the end, let go on the screen's last
//    row or column of pixels.
// Once the game rests again, the piece (found again by its key) must lie
// with its centre on the screen, where the game's own drag would have kept
// it, or be back where the game sends a piece that missed.
//
// A row names the game, the way from its start to the screen where its
// pieces are dragged, what it calls its pieces now (a key that stays with a
// piece, and its centre in window pixels), and what the game says once it
// rests after a piece was let go.

#include "tests/programs/GameRunFixture.h"
#include "tests/programs/PointerPlayer.h"

#include "boardgames/screens/BoardGameScreen.h"
#include "games/action/football/FootBall.h"
#include "games/action/frogs/FrogsGame.h"
#include "games/action/goodies/Goodies.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "games/pictures/puzzles/Puzzles.h"
#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "games/shapes/buttons/Buttons.h"
#include "games/shapes/right_place/RightPlace.h"
#include "lessons/menu/LearnMenu.h"
#include "ofRandom.h"
#include "robot_game/screen/Robby.h"
#include "scene/ofxInteractiveObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game_run::ConsoleFile;
using game_run::Input;
using game_run::Player;
using game_run::Point;
namespace fs = std::filesystem;

constexpr float kScreenWidth = game_run::kWidth, kScreenHeight = game_run::kHeight;

// A piece as the game shows it now.
struct Piece {
  std::string key;
  Point centre;  // window pixels
  // Laid where it belongs: the game takes it no more.
  bool placed = false;
};

struct Row {
  const char* type;
  // From the game's start to its first screen where pieces are dragged.
  std::function<void(Player&)> toPlay;
  // Every piece of the game now, placed or not, wherever it lies.
  std::function<std::vector<Piece>(Player&)> pieces;
  // Runs the game until it rests after a piece was let go (what it says,
  // since the press).
  std::function<void(Player&)> settle;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.type; }

enum class Edge { Left, Right, Top, Bottom };
enum class Way { Flung, OntoTheEdge };

const char* name(Edge e) {
  switch (e) {
    case Edge::Left:
      return "left";
    case Edge::Right:
      return "right";
    case Edge::Top:
      return "top";
    case Edge::Bottom:
      return "bottom";
  }
  return "";
}

bool onScreen(Point p) { return p.x >= 0 && p.x < kScreenWidth && p.y >= 0 && p.y < kScreenHeight; }

// How far a point lies from the edge, and the point `inset` pixels inside
// the edge straight across from it.
float distanceTo(Edge e, Point p) {
  switch (e) {
    case Edge::Left:
      return p.x;
    case Edge::Right:
      return kScreenWidth - 1 - p.x;
    case Edge::Top:
      return p.y;
    case Edge::Bottom:
      return kScreenHeight - 1 - p.y;
  }
  return 0;
}
Point onEdge(Edge e, Point p, float inset) {
  switch (e) {
    case Edge::Left:
      return {inset, p.y};
    case Edge::Right:
      return {kScreenWidth - 1 - inset, p.y};
    case Edge::Top:
      return {p.x, inset};
    case Edge::Bottom:
      return {p.x, kScreenHeight - 1 - inset};
  }
  return p;
}

// The steps of a drag from `from` to `to`, each `lengths` long in turn from
// the last one backwards, the first taking what is left.
std::vector<Point> path(Point from, Point to, std::vector<float> lastSteps, float otherSteps) {
  const float whole = from.distance(to);
  std::vector<float> lengths;
  float covered = 0;
  for (auto it = lastSteps.rbegin(); it != lastSteps.rend() && covered < whole; ++it) {
    lengths.push_back(std::min(*it, whole - covered));
    covered += lengths.back();
  }
  while (covered < whole) {
    lengths.push_back(std::min(otherSteps, whole - covered));
    covered += lengths.back();
  }
  std::reverse(lengths.begin(), lengths.end());
  std::vector<Point> points;
  const Point direction = (to - from).getNormalized();
  Point at = from;
  for (float length : lengths) {
    at += direction * length;
    points.push_back(at);
  }
  if (!points.empty()) points.back() = to;
  return points;
}

// A flick: faster and faster, let go 4 pixels short of the edge while it
// still moves by 90 pixels an update.
std::vector<Point> flung(Edge e, Point from) {
  return path(from, onEdge(e, from, 4), {30, 50, 70, 90}, 20);
}
// A drag that slows down and ends on the screen's last pixel.
std::vector<Point> ontoTheEdge(Edge e, Point from) { return path(from, onEdge(e, from, 0), {6, 4, 2}, 30); }

}  // namespace

class Fling : public game_run::GameRunFixture, public ::testing::WithParamInterface<Row> {};

namespace {

// The board games' lessons: the board's own pieces move by taps, a
// lesson's by drags. The first lesson of the game (the board and its
// cells), from the start menu through the lesson tape to its third stage,
// where bugs and butterflies beside the board are dragged onto the cells of
// their colour; one let go anywhere else goes back beside the board.
// (tools/boardgames/BoardMenuContent.cpp and tools/lessons/LessonContent.cpp
// place the buttons.)
lessons::LessonBase* runningLesson(Player& p) {
  auto* screen = dynamic_cast<boardgames::BoardGameScreen*>(&p.game());
  if (screen == nullptr) return nullptr;
  if (lessons::LearnMenu* chess = screen->session().chessLearnMenu()) return chess->lesson.get();
  lessons::LearnMenuCheckers* checkers = screen->session().checkersLearnMenu();
  return checkers != nullptr ? checkers->lesson.get() : nullptr;
}

void toTheLessonsDrags(Player& p, const std::string& folder, Point firstCard) {
  p.waitFor(folder + ": start menu at rest");
  p.tap({540, 520});
  p.waitFor(folder + ": learn menu at rest");
  p.tap(firstCard);
  p.waitFor("lesson: controls take input");
  for (int stage = 1; stage <= 2; ++stage) {
    // On to the next stage: by the small "next" control, or by the big one
    // of the stage's end panel once that has come (the small ones wait
    // then), each once it takes a touch.
    lessons::LessonBase* lesson = runningLesson(p);
    for (int i = 0; i < 6000 && lesson != nullptr && !(lesson->controlsTakeInput() && lesson->basePlayer.getAnimations().empty()); ++i) {
      p.frames(1);
    }
    const bool panel = lesson != nullptr && lesson->endPanelOpen;
    p.tap(panel ? Point(1180, 540) : Point(150, 425));
    p.waitFor(panel ? "hide_end_task" : "next_stage_btn_click");
  }
  p.waitFor("stage 2 setuped");
}

std::vector<Piece> lessonPieces(Player& p) {
  std::vector<Piece> pieces;
  lessons::LessonBase* lesson = runningLesson(p);
  if (lesson == nullptr || !lesson->board) return pieces;
  const lessons::LearnBoard& board = *lesson->board;
  for (const lessons::LessonPiece* piece : lesson->pieces) {
    if (piece->isHidden()) continue;
    const bool onBoard =
        std::find(board.boardPieces.begin(), board.boardPieces.end(), piece) != board.boardPieces.end();
    std::ostringstream key;
    key << "lesson piece " << static_cast<const void*>(piece);
    // A piece is drawn centred in its cell, and taken anywhere in it.
    pieces.push_back({key.str(),
                      {board.x + (piece->column + 0.5f) * board.cellWidth, board.y + (piece->row + 0.5f) * board.cellHeight},
                      onBoard});
  }
  return pieces;
}

const Row kRows[] = {
    {"buttons",
     [](Player& p) {
       p.waitFor("Buttons: menu at rest");
       p.tap({960, 530});
       p.waitFor("Buttons: play at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* buttons = dynamic_cast<shapes::buttons::Buttons*>(&p.game());
       if (buttons == nullptr) return pieces;
       const auto& table = buttons->game();
       for (const auto& token : table.tokens()) {
         bool laid = !token->draggable;
         for (const auto& plate : table.plates()) laid = laid || plate->holds(token.get());
         pieces.push_back({"button " + std::to_string(token->id()), {token->position.x, token->position.y}, laid});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("Buttons: play at rest"); }},
    // An object let go over no place coasts on by twice its last step; over
    // another object's place it goes back to its start.
    {"right_place_game",
     [](Player& p) {
       p.waitFor("RightPlace: menu at rest");
       p.tap({960, 530});
       p.waitFor("RightPlace: play at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* game = dynamic_cast<shapes::right_place::RightPlace*>(&p.game());
       if (game == nullptr) return pieces;
       for (const auto& item : game->game().board().items()) {
         const ofVec3f c = item->centre();
         pieces.push_back({item->object()->getName(), {c.x, c.y}, !item->movable});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("RightPlace: play at rest"); }},
    // A cover let go over no box stays; over the wrong box it goes home.
    {"amusing_shapes",
     [](Player& p) {
       p.waitFor("AmusingShapes: menu at rest");
       p.tap({960, 520});
       p.waitFor("AmusingShapes: game at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* game = dynamic_cast<shapes::amusing_shapes::AmusingShapes*>(&p.game());
       if (game == nullptr) return pieces;
       const auto add = [&](const shapes::amusing_shapes::CoverItem& cover, bool placed) {
         const ofVec3f c = cover.object->getPosition() + ofVec3f(cover.object->getSize() * 0.5f);
         pieces.push_back({cover.object->getName(), {c.x, c.y}, placed});
       };
       for (const auto& cover : game->game().covers()) add(cover, false);
       for (const auto& cover : game->game().placedCovers()) add(cover, true);
       return pieces;
     },
     [](Player& p) { p.waitFor("AmusingShapes: game at rest"); }},
    // The barrel (moved by its middle, gliding on after a let-go) and two
    // shapes taken out of the ring. A shape whose centre a drag by its edge
    // takes off the screen is thrown away by the game's rule; a drag by its
    // middle never does that.
    {"construction_set",
     [](Player& p) {
       p.waitFor("ConstructionSet: start menu at rest");
       p.tap({960, 540});
       p.waitFor("ConstructionSet: game at rest");
       p.tap({960, 303});
       p.waitFor("ConstructionSet: game at rest");
       for (const Point& to : {Point(1385, 815), Point(560, 260)}) {
         p.press({960 + 165, 540 - 285.8f});
         p.glide({960 + 165, 540 - 285.8f}, to, 10);
         p.release(to);
         p.waitFor("ConstructionSet: game at rest");
       }
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* set = dynamic_cast<pictures::construction_set::ConstructionSet*>(&p.game());
       if (set == nullptr) return pieces;
       const ofVec3f barrel = set->game().centre();
       pieces.push_back({"barrel", {barrel.x, barrel.y}, false});
       for (const auto& shape : set->game().shapes()) {
         std::ostringstream key;
         key << "shape " << static_cast<const void*>(shape.get());
         pieces.push_back({key.str(), {shape->position().x, shape->position().y}, false});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("ConstructionSet: game at rest"); }},
    // The pieces of an easy puzzle (3 x 3) of the first picture.
    {"puzzles",
     [](Player& p) {
       for (const Point& button : {Point(764, 245), Point(810, 570)}) {
         p.waitFor("Puzzles: menu at rest");
         p.tap(button);
       }
       p.waitFor("Puzzles: menu at rest");
       p.tap({960, 790});
       p.waitFor("Puzzles: game at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* puzzles = dynamic_cast<pictures::puzzles::Puzzles*>(&p.game());
       if (puzzles == nullptr) return pieces;
       for (const auto& piece : puzzles->game().board().pieces()) {
         const ofVec2f c = piece.centre();
         pieces.push_back({"piece " + std::to_string(piece.column) + "," + std::to_string(piece.row), c, false});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("Puzzles: game at rest"); }},
    // The robot game: the robots on the first sample map (the map's own robot
    // in the strip at the left), taken anywhere, on the board or off it.
    {"robby",
     [](Player& p) {
       p.waitFor("Robby: main menu at rest");
       p.tap({372, 245});
       p.waitFor("Robby: map information at rest");
       p.tap({1675, 965});
       p.waitFor("Robby: game at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* robby = dynamic_cast<robot_game::Robby*>(&p.game());
       if (robby == nullptr) return pieces;
       for (const auto& robot : robby->robots()) {
         std::ostringstream key;
         key << "robot " << robot->getKind() << " " << static_cast<const void*>(robot.get());
         // The scene's frame fills the window pixel for pixel. (A new robot's
         // `position` is its rectangle's corner until it first moves.)
         const ofVec3f centre = robot->getRect().getCenter();
         pieces.push_back({key.str(), {centre.x, centre.y}, false});
       }
       return pieces;
     },
     // A robot's drag keeps the screen's controls at rest (the rest line
     // stands); it has settled once no robot moves or eases onto a cell.
     [](Player& p) {
       auto* robby = dynamic_cast<robot_game::Robby*>(&p.game());
       for (int i = 0; robby != nullptr && i < 6000 && !robby->fleet().isStill(); ++i) p.frames(1);
       if (robby == nullptr || !robby->fleet().isStill()) p.fail("the robots did not come to rest");
     }},
    // A lesson's piece lands on a cell or goes back beside the board at its
    // release: nothing to wait for.
    {"chess", [](Player& p) { toTheLessonsDrags(p, "Chess", {310, 315}); }, lessonPieces,
     [](Player& p) { p.frames(5); }},
    {"checkers", [](Player& p) { toTheLessonsDrags(p, "Checkers", {510, 515}); }, lessonPieces,
     [](Player& p) { p.frames(5); }},
    // ---- the action games ----
    // Goodies: the pills on the table. A pill let go keeps sliding with the
    // finger's last speed until it meets a wall, a pill or a glutton; the
    // table's walls keep it in. One a glutton swallowed counts as placed.
    {"goodies_game",
     [](Player& p) {
       p.waitFor("Goodies: menu at rest");
       p.tap({960, 540});
       p.waitFor("Goodies: play at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* goodies = dynamic_cast<action::goodies::Goodies*>(&p.game());
       if (goodies == nullptr || goodies->match().pills() == nullptr) return pieces;
       const auto& pills = goodies->match().pills()->pills();
       for (std::size_t i = 0; i < pills.size(); ++i) {
         const auto& pill = *pills[i];
         pieces.push_back({"pill " + std::to_string(i), {pill.position().x, pill.position().y},
                           pill.state == action::goodies::DaintyState::Eaten});
       }
       return pieces;
     },
     // A thrown pill has no damping: one that ends up sliding along a wall
     // creeps on at a few pixels a second for minutes (the walls keep it
     // in), so the game may not rest soon; ten seconds of play, and a
     // glutton done with what it swallowed (a pill of another colour waits
     // in its mouth, out of the frame, until it is spat out), are enough to
     // see where it went.
     [](Player& p) {
       if (p.waitFor("Goodies: play at rest", 600, false)) return;
       auto* goodies = dynamic_cast<action::goodies::Goodies*>(&p.game());
       for (int i = 0; i < 600 && goodies != nullptr && goodies->match().gluttonsBusy(); ++i) p.frames(1);
     }},
    // Frogs: what a finger drags is the frog's aim; let go over open water
    // the frog stays on its leaf. A frog that reached its last leaf counts
    // as placed.
    {"frogs",
     [](Player& p) {
       p.waitFor("Frogs: menu at rest");
       p.tap({960, 530});
       p.waitFor("Frogs: match at rest");
     },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* frogs = dynamic_cast<action::frogs::FrogsGame*>(&p.game());
       if (frogs == nullptr) return pieces;
       const auto& zones = frogs->session().zones();
       for (std::size_t i = 0; i < zones.size(); ++i) {
         const action::frogs::FrogsZone& zone = *zones[i];
         const ofVec2f at = zone.shownFrogPoint();
         pieces.push_back({"frog " + std::to_string(i), {at.x, at.y},
                           zone.frog().state() == action::frogs::FrogState::Finished});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("Frogs: match at rest"); }},
    // Table football: the field players and goalkeepers a finger holds (a
    // player follows the finger and stops where it lifts). The ball, which
    // no finger holds, is run at the edges by the game's own tests.
    {"football_game", [](Player& p) { p.waitFor("FootBall: play at rest"); },
     [](Player& p) {
       std::vector<Piece> pieces;
       auto* football = dynamic_cast<action::football::FootBall*>(&p.game());
       if (football == nullptr) return pieces;
       const auto& players = football->match().players();
       for (std::size_t i = 0; i < players.size(); ++i) {
         if (!players[i]->active()) continue;
         const ofVec2f at = players[i]->position();
         pieces.push_back({"player " + std::to_string(i), {at.x, at.y}, false});
       }
       return pieces;
     },
     [](Player& p) { p.waitFor("FootBall: play at rest"); }},
};

}  // namespace

TEST_P(Fling, APieceLetGoAtSpeedOrOnTheEdgeStaysWhereAFingerCanTakeIt) {
  const Row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(prepare(row.type));
  bool takesTouchPresses = false;
  for (const tesmira::GameRow& g : tesmira::gameTable()) {
    if (g.effectType == row.type) takesTouchPresses = g.takesTouchPresses;
  }
  ofInputState::get().releaseAll();
  ofSeedRandom(87);
  std::vector<std::string> problems;
  {
    ConsoleFile file((root() / "console.txt").string());
    start(row.type);
    if (HasFatalFailure()) return;
    if (!loadFully()) problems.push_back("the scenes did not finish loading");
    Player player([this] { frames(1); }, *effect_, tracker_, takesTouchPresses, Input::Finger, file);
    row.toPlay(player);
    for (Way way : {Way::Flung, Way::OntoTheEdge}) {
      for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        const std::string gesture =
            std::string(way == Way::Flung ? "flung towards the " : "dragged onto the ") + name(edge) + " edge";
        // Of the pieces a finger can take, the one with the most room before
        // that edge.
        std::vector<Piece> before = row.pieces(player);
        before.erase(std::remove_if(before.begin(), before.end(),
                                    [](const Piece& a) { return a.placed || !onScreen(a.centre); }),
                     before.end());
        if (before.empty()) {
          player.fail(gesture + ": no piece to take");
          break;
        }
        const Piece piece = *std::max_element(before.begin(), before.end(), [&](const Piece& a, const Piece& b) {
          return distanceTo(edge, a.centre) < distanceTo(edge, b.centre);
        });
        const std::vector<Point> steps =
            way == Way::Flung ? flung(edge, piece.centre) : ontoTheEdge(edge, piece.centre);
        player.press(piece.centre);
        for (const Point& at : steps) player.moveTo(at);
        player.release(steps.back());
        row.settle(player);
        const std::vector<Piece> after = row.pieces(player);
        auto found = std::find_if(after.begin(), after.end(), [&](const Piece& a) { return a.key == piece.key; });
        std::ostringstream where;
        where << piece.key << " from (" << piece.centre.x << ", " << piece.centre.y << ")";
        if (found == after.end()) {
          player.fail(gesture + ": " + where.str() + ", gone from the game");
          continue;
        }
        if (found->placed) continue;
        where << " to (" << found->centre.x << ", " << found->centre.y << ")";
        if (!onScreen(found->centre)) player.fail(gesture + ": " + where.str() + ", off the screen");
      }
    }
    problems.insert(problems.end(), player.problems().begin(), player.problems().end());
  }
  for (const std::string& problem : problems) ADD_FAILURE() << row.type << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(Games, Fling, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.type); });
