// The pieces of the buttons game on the generated scene, headless on the
// stepped clock: dragging tokens and plates, the drop rule (also over
// overlapping plates), where tokens are scattered and laid, where plates come
// from, and the animations that move plates and tokens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "games/shapes/buttons/ButtonsCore.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SceneSuite.h"
#include "tests/support/SampleContent.h"

using namespace shapes::buttons;

namespace {

// Drives a ButtonsCore straight on the suite's scene, with no screen or menu around it. The tests
// call its methods themselves or step frames. Some of them overwrite the plate layout file on
// disk, so the fixture keeps the file's text and puts it back after each test.
class ButtonsPieces : public test_support::SceneSuite<ButtonsPieces> {
 public:
  static constexpr const char* kScene = "Buttons\\game.xml";

 protected:
  // The seed and the stepped clock make the scatter and the slides repeat from run to run. The
  // layout text must be read here, before a test body can call useLayout.
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(21);
    layoutPath = ofToDataPath("Buttons/settings.xml");
    std::ifstream in(layoutPath);
    layout.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    game = std::make_unique<ButtonsCore>();
    game->attach(scene_);
  }
  void TearDown() override {
    game.reset();
    std::ofstream(layoutPath) << layout;
  }
  // Replaces the plate layout file for this test.
  void useLayout(const std::string& xml) { std::ofstream(layoutPath) << xml; }

  // The clock steps first, so that the scene and the game both update at the new time.
  void frame() {
    clock.stepFrame(60);
    scene_->update();
    game->update();
  }
  // Tests the condition before each frame, so one that already holds costs no frame, and once more
  // at the end for the result. A condition with side effects must allow for that extra call.
  bool until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // Lays out the stage's plates and slides them to their places at once.
  void layOut(const ButtonsStage& stage) {
    game->loadStage(stage);
    // Progress 1 of the appear animation puts a plate on its endPosition without a frame being
    // run.
    for (const auto& plate : game->plates()) game->movePlate(appearOf(*plate), 1);
  }
  // The name movePlate parses: a prefix, then the plate's id, as in "plate_appear_3".
  static std::string appearOf(const ButtonsPlate& plate) { return "plate_appear_" + std::to_string(plate.id()); }
  // Adds one token to those already there and returns it. The reference outlives later shuffles,
  // which reorder the owning pointers and not the tokens, but it ends with clearStage.
  ButtonsToken& tokenNamed(const std::string& name) {
    ButtonsStage stage;
    stage.entries = {{name, false}};
    game->createTokens(stage);  // shuffles the list: the new token has the largest id
    ButtonsToken* newest = nullptr;
    for (const auto& token : game->tokens()) {
      if (newest == nullptr || token->id() > newest->id()) newest = token.get();
    }
    return *newest;
  }
  // Returns the first plate of that colour, so with two red plates the other is not reachable this
  // way. Throwing makes the test fail where there is no plate to refer to.
  ButtonsPlate& plateColoured(const std::string& colour) {
    for (const auto& plate : game->plates()) {
      if (plate->colour == colour) return *plate;
    }
    throw std::logic_error("no " + colour + " plate");
  }

  ofManualClock clock{1000};
  std::unique_ptr<ButtonsCore> game;
  std::string layoutPath, layout;
};

// The rug names decide the plates' colours: "red" and "blue" give "red_rug" and "blue_rug", and
// plateColoured then finds one plate of each. The plate count picks the layout with the same num.
ButtonsStage twoPlates(const std::string& first, const std::string& second) {
  ButtonsStage stage;
  stage.plateCount = 2;
  stage.rugNames = {first + "_rug", second + "_rug"};
  return stage;
}

TEST_F(ButtonsPieces, MatchesOnTheTable) {
  layOut(twoPlates("red", "blue"));
  ButtonsPlate& red = plateColoured("red");
  red.size = "small";
  struct Case {
    const char* size;
    const char* shape;
    const char* token;
    bool fits;
  };
  // The plate stays red in every row; only its size and shape change. An empty condition asks
  // nothing, but a set one needs its part in the token's name: "red" does not fit size "small".
  // The doubled underscore in "red__star" leaves the size part empty, so the shape is still read
  // as the third part. Case counts, as "Red_small" shows.
  const Case cases[] = {
      {"small", "", "red_small", true},     {"small", "", "red_big", false},  {"small", "", "red", false},
      {"small", "", "Red_small", false},    {"", "", "red__star", true},      {"", "star", "red__star", true},
      {"", "star", "red__heart", false},    {"", "star", "star_wrong", false}, {"", "", "blue", false},
  };
  for (const Case& c : cases) {
    red.size = c.size;
    red.shape = c.shape;
    EXPECT_EQ(ButtonsCore::matches(red, tokenNamed(c.token)), c.fits) << c.size << c.shape << " " << c.token;
  }
  ButtonsPlate& blue = plateColoured("blue");
  blue.colour.clear();
  EXPECT_TRUE(ButtonsCore::matches(blue, tokenNamed("violet_wrong"))) << "a plate without conditions takes any token";
}

TEST_F(ButtonsPieces, PlatesSlideInFromTheNearerSideAndAtHalfTheWidthFromTheRight) {
  // The two x values straddle the middle of the 1920 wide table: 959 is still the left half, 960
  // already the right.
  useLayout(R"(<plates num="2"><plate x="959" y="300"/><plate x="960" y="700" angle="15"/></plates>)");
  game->loadStage(twoPlates("red", "blue"));
  ASSERT_EQ(game->plates().size(), 2u);
  const float plateWidth = scene_->getObject("field", "plate")->getSize().x;
  for (const auto& plate : game->plates()) {
    // The start lies a whole plate width beyond the table's edge. For x = 959 it is -plateWidth,
    // for x = 960 it is 1920 + plateWidth.
    const float expected = plate->endPosition.x < 960 ? -plateWidth : 1920 + plateWidth;
    EXPECT_EQ(plate->startPosition.x, expected) << plate->endPosition.x;
    EXPECT_EQ(plate->position, plate->startPosition);
  }
}

TEST_F(ButtonsPieces, AMissingLayoutGivesNoPlates) {
  // The stage asks for two plates and the file only has a layout for four, so nothing is found and
  // neither plates nor rugs are made.
  useLayout(R"(<plates num="4"><plate x="500" y="300"/></plates>)");
  game->loadStage(twoPlates("red", "blue"));
  EXPECT_TRUE(game->plates().empty());
  EXPECT_TRUE(game->rugs().empty());
}

TEST_F(ButtonsPieces, MovePlateByTheIdInTheAnimationsName) {
  useLayout(R"(<plates num="2"><plate x="500" y="300"/><plate x="1400" y="700"/></plates>)");
  game->loadStage(twoPlates("red", "blue"));
  ButtonsPlate& second = *game->plates()[1];
  const std::string id = std::to_string(second.id());
  ButtonsToken& token = tokenNamed(second.colour);
  second.place(&token, false, false);
  // Taken after place, which moves the token to its spot on the plate. From here on the offset
  // must stay the same however the plate moves.
  const ofVec3f lying = token.position - second.position;
  game->movePlate("plate_appear_" + id, 0.5f);
  EXPECT_EQ(second.position, (second.startPosition + second.endPosition) * 0.5f);
  ASSERT_NE(second.rug, nullptr);
  EXPECT_EQ(second.rug->position, second.position) << "the rug slides with its plate";
  EXPECT_EQ(token.position - second.position, lying) << "the lying token slides with it";
  // Hiding is measured from endPosition and not from where the plate stands. At 0.25 the plate is
  // a quarter of the way back to its start, although the call before had left it at the midpoint.
  game->movePlate("plate_hide_" + id, 0.25f);
  EXPECT_EQ(second.position, second.endPosition + (second.startPosition - second.endPosition) * 0.25f);
  const ofVec3f kept = second.position;
  // One above the larger of the two ids, so it belongs to no plate on the table.
  const std::string none = std::to_string(std::max(second.id(), game->plates()[0]->id()) + 1);
  // Unknown ids, a missing id, one that is no number, an unknown prefix and a number too large for
  // an int. Each must be ignored without an exception: the second plate stays where hiding left
  // it, the first at its start.
  const std::vector<std::string> others = {"plate_appear_" + none, "plate_hide_" + none,  "plate_appear_",
                                           "plate_appear_x",       "plate_other_" + id,   "plate_appear_99999999999"};
  for (const std::string& name : others) {
    game->movePlate(name, 1);
    EXPECT_EQ(second.position, kept) << name;
    EXPECT_EQ(game->plates()[0]->position, game->plates()[0]->startPosition) << name;
  }
}

TEST_F(ButtonsPieces, TokensAreScatteredInTheBandAndLaidNearThePlateCentre) {
  ButtonsStage stage;
  for (int i = 0; i < 40; ++i) stage.entries.push_back({i % 2 ? "blue_big" : "red_little", false});
  game->createTokens(stage);
  ASSERT_EQ(game->tokens().size(), stage.entries.size());
  for (const auto& token : game->tokens()) {
    const ofVec2f half = token->object()->getSize() * 0.5f;
    // Half sizes are cut to whole pixels, and the picture must fit in the band from 400 to 1520. A
    // token 101 wide has hw = 50, so its home.x runs from 450 up to, but not including, 1470.
    const int hw = static_cast<int>(half.x), hh = static_cast<int>(half.y);
    EXPECT_GE(token->home.x, hw + 400);
    EXPECT_LT(token->home.x, 1520 - hw);
    EXPECT_GE(token->home.y, hh);
    EXPECT_LT(token->home.y, 1080 - hh);
    EXPECT_EQ(token->position, token->home);
    EXPECT_EQ(token->scale, ofVec3f(0, 0, 0)) << "hidden until it grows in";
  }
  layOut(twoPlates("red", "blue"));
  ButtonsPlate& plate = *game->plates()[0];
  // Both colours go onto the one plate: place does not ask whether the token matches, that is left
  // to the caller. The distance allowed shrinks by half the token's width, so a token 60 wide must
  // lie less than 110 from the centre.
  for (const auto& token : game->tokens()) {
    plate.place(token.get(), false, true);
    EXPECT_LT(token->position.distance(plate.position), 140 - static_cast<int>(token->object()->getSize().x / 2));
    EXPECT_FALSE(token->draggable) << "locked";
  }
}

TEST_F(ButtonsPieces, ATokenStopsAtTheEdgeAndItsGlideThenHasNoLength) {
  ButtonsToken& token = tokenNamed("red");
  token.position.set(30, 500, 0);
  // The first touchMoved on a free token takes it for that finger id. Until release(5), calls with
  // another id are turned down.
  ASSERT_TRUE(token.touchMoved(30, 500, 5));
  EXPECT_FALSE(token.touchMoved(30, 500, 6)) << "another finger cannot take it";
  ASSERT_TRUE(token.touchMoved(20, 510, 5));
  EXPECT_EQ(token.position, ofVec3f(20, 510, 0));
  EXPECT_EQ(token.lastStep, ofVec3f(-10, 10, 0));
  // The finger still holds the token, so the call returns true, but the whole move is refused, not
  // cut at the edge. lastStep becomes zero, and with it the glide after the drop.
  ASSERT_TRUE(token.touchMoved(-15, 510, 5));
  EXPECT_EQ(token.position, ofVec3f(20, 510, 0)) << "its centre would leave the table";
  EXPECT_EQ(token.lastStep, ofVec3f(0, 0, 0));
  ASSERT_TRUE(token.release(5));
  game->dropToken(&token);
  ASSERT_TRUE(until([&] { return !token.moving(); }));
  EXPECT_EQ(token.position, ofVec3f(20, 510, 0));
}

// Let go at speed on the empty table, a token glides on by its last drag
// step for the move's whole time, but no further than the table reaches: it
// ends on its path with its centre a pixel inside the edge it was flung at,
// where a finger takes it again. Dropped on another token (no plate) it
// glides as on the empty table.
TEST_F(ButtonsPieces, AFlungTokenGlidesOnButEndsOnTheTable) {
  struct Case {
    const char* what;
    ofVec3f from;
    std::vector<ofVec2f> drag;  // the finger's points after the press at `from`
    ofVec3f end;
  };
  // The end is the last drag point plus the last step, cut at the edge. The first row ends at
  // (970, 520) + (40, 10) = (1010, 530). In the slanting row the step is (40, 69) and only 20 rows
  // remain down to 1079, so x gains 40 * 20 / 69, about 11.6. At half a pixel from the edge the
  // token is already past the one pixel limit and stays where it is.
  const Case cases[] = {
      {"on the table: its whole last step", {900, 500, 0}, {{930, 510}, {970, 520}}, {1010, 530, 0}},
      {"flung at the bottom edge", {1000, 900, 0}, {{1000, 990}, {1000, 1075}}, {1000, 1079, 0}},
      {"flung at the top edge", {1000, 150, 0}, {{1000, 60}, {1000, 3}}, {1000, 1, 0}},
      {"flung at the left edge", {200, 500, 0}, {{110, 500}, {20, 500}}, {1, 500, 0}},
      {"flung at the right edge", {1700, 500, 0}, {{1800, 500}, {1890, 500}}, {1919, 500, 0}},
      {"flung aslant: cut on its path", {1000, 900, 0}, {{1040, 990}, {1080, 1059}}, {1080 + 40 * 20 / 69.f, 1079, 0}},
      {"dragged to half a pixel from the edge", {100.5f, 500, 0}, {{50, 500}, {0, 500}}, {0.5f, 500, 0}},
      {"dropped on another token", {600, 300, 0}, {{640, 300}, {680, 300}}, {720, 300, 0}},
  };
  // Set by the first row, whose glide is not cut, so that row has to stay first.
  int wholeGlide = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->clearStage();
    ButtonsToken& token = tokenNamed("red");
    // Lies on the table in every row, but only the last one drops the red token on it.
    tokenNamed("blue").position.set(680, 300, 0);
    token.position = c.from;
    // Touches come in whole pixels. A token at 100.5 is pressed at 100 and keeps its half pixel
    // through the drag, ending at 0.5.
    const ofVec2f press(std::floor(c.from.x), c.from.y);
    game->touchDown(static_cast<int>(press.x), static_cast<int>(press.y), 4);
    ASSERT_TRUE(token.heldBy(4));
    for (const ofVec2f& at : c.drag) game->touchMove(static_cast<int>(at.x), static_cast<int>(at.y), 4);
    game->touchUp(static_cast<int>(c.drag.back().x), static_cast<int>(c.drag.back().y), 4);
    int frames = 0;
    // The comma expression counts the frames in which the token still moves. The final call finds
    // it at rest and adds nothing.
    ASSERT_TRUE(until([&] { return !token.moving() || (++frames, false); }));
    EXPECT_NEAR(token.position.x, c.end.x, 0.01f);
    EXPECT_NEAR(token.position.y, c.end.y, 0.01f);
    EXPECT_TRUE(token.hitTest(static_cast<int>(c.end.x), static_cast<int>(c.end.y))) << "a finger takes it there";
    if (wholeGlide < 0) wholeGlide = frames;
    EXPECT_EQ(frames, wholeGlide) << "a glide cut at the edge lasts as long as a whole one";
  }
}

TEST_F(ButtonsPieces, DropsJudgedAtTheTokensCentre) {
  useLayout(R"(<plates num="2"><plate x="500" y="300"/><plate x="1400" y="700"/></plates>)");
  layOut(twoPlates("red", "blue"));
  const ButtonsPlate& red = plateColoured("red");
  const ButtonsPlate& blue = plateColoured("blue");

  // Over the wrong plate: home again with the wrong sound.
  ButtonsToken& token = tokenNamed("red");
  // The scatter gives a random home; a fixed one, clear of both plates, makes the return and the
  // next drag exact.
  token.home.set(900, 900, 0);
  token.position = blue.position;
  game->dropToken(&token);
  ASSERT_TRUE(until([&] { return !token.moving(); }));
  EXPECT_EQ(token.position, token.home);
  EXPECT_EQ(game->sounds().played("button_wrong"), 1);
  EXPECT_TRUE(token.draggable);

  // On the table: on by the last drag step, the finger's point plays no part.
  ASSERT_TRUE(token.touchMoved(900 + 35, 900, 3)) << "the finger at the token's edge";
  // The token keeps its distance from the finger: the step of (20, -10) takes it from (900, 900)
  // to (920, 890), and the glide on to (940, 880). Judged by the finger it would have ended at x =
  // 975.
  ASSERT_TRUE(token.touchMoved(900 + 55, 890, 3));
  ASSERT_TRUE(token.release(3));
  game->dropToken(&token);
  ASSERT_TRUE(until([&] { return !token.moving(); }));
  EXPECT_EQ(token.position, ofVec3f(940, 880, 0));

  // Over its plate: laid on it and locked.
  token.position = red.position + ofVec3f(60, 0, 0);
  game->dropToken(&token);
  EXPECT_FALSE(token.draggable);
  EXPECT_TRUE(red.holds(&token));
  EXPECT_EQ(game->sounds().played("button"), 1);
}

// Overlapping plates: the first plate that takes the token keeps it alone.
TEST_F(ButtonsPieces, OverOverlappingPlatesTheTokenLiesOnOnePlateOnly) {
  useLayout(R"(<plates num="2"><plate x="700" y="540"/><plate x="720" y="540"/></plates>)");
  // The fitting plate is named first, then second, then both fit. A wrong plate under the token
  // must not send it home while the other one takes it.
  for (const auto& [first, second] : {std::pair{"red", "blue"}, std::pair{"blue", "red"}, std::pair{"red", "red"}}) {
    SCOPED_TRACE(std::string(first) + " " + second);
    game->clearStage();
    layOut(twoPlates(first, second));
    ButtonsToken& token = tokenNamed("red");
    token.home.set(1200, 200, 0);
    token.position.set(710, 540, 0);
    game->dropToken(&token);
    ASSERT_TRUE(until([&] { return !token.moving(); }));
    int holders = 0;
    for (const auto& plate : game->plates()) holders += plate->holds(&token) ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_FALSE(token.draggable);
    // The token lies less than 140 from its plate's centre, and each centre is 10 from x = 710, so
    // 150 is the most to expect. Home is several hundred pixels away.
    EXPECT_LT(token.position.distance(ofVec3f(710, 540, 0)), 160) << "not sent home";
  }
}

TEST_F(ButtonsPieces, ClearingTheStageStopsTheAnimationsThatMoveItsPieces) {
  layOut(twoPlates("red", "blue"));
  ButtonsStage stage;
  stage.entries = {{"red", false}, {"blue", false}};
  game->createTokens(stage);
  AnimationSeq seq;
  seq.loadFromXml("Buttons\\animations.xml", "plateAppear");
  // Two names of the kinds that move pieces and one that belongs to no piece; only the last may
  // survive clearStage.
  game->player().add("plate_appear_1", seq, nullptr);
  game->player().add("button_appear_0", seq, nullptr);
  game->player().add("win_show_scale", seq, nullptr);
  // The ids must be noted before clearStage, which destroys the pieces.
  std::vector<int> platesGone, tokensGone;
  for (const auto& plate : game->plates()) platesGone.push_back(plate->id());
  for (const auto& token : game->tokens()) tokensGone.push_back(token->id());
  ASSERT_EQ(platesGone.size(), 2u);
  ASSERT_EQ(tokensGone.size(), 2u);
  game->clearStage();
  ASSERT_EQ(game->player().getAnimations().size(), 1u);
  EXPECT_EQ(game->player().getAnimations()[0].name, "win_show_scale");

  // Names of the pieces gone reach none of the next stage's pieces.
  game->loadStage(twoPlates("red", "blue"));
  game->createTokens(stage);
  // Old names are replayed both by a direct call and through the player. The new plates stay at
  // their start only because ids are not used again by the next stage.
  for (int id : platesGone) {
    game->movePlate("plate_appear_" + std::to_string(id), 1);
    game->player().add("plate_appear_" + std::to_string(id), seq, nullptr);
  }
  for (int id : tokensGone) {
    Animation grow("button_appear_" + std::to_string(id), seq, nullptr);
    // Carries the id itself as a pointer value, not an address, so it cannot dangle once the token
    // is gone.
    grow.userData = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
    game->player().add(grow);
  }
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_EQ(game->plates().size(), 2u);
  ASSERT_EQ(game->tokens().size(), 2u);
  for (const auto& plate : game->plates()) EXPECT_EQ(plate->position, plate->startPosition) << plate->colour;
  for (const auto& token : game->tokens()) EXPECT_EQ(token->scale, ofVec3f(0, 0, 0)) << token->name();
}

// Positions of every plate, by id, each frame while the free table slides in.
// With a grab, a finger takes the first plate of the list by its rim, clear
// of its tokens, once that plate is on the table, and rests there.
std::map<int, std::vector<ofVec3f>> slideFreeTable(ButtonsCore& game, const std::function<void()>& frame, bool grab) {
  game.start("free", "easy");
  std::map<int, std::vector<ofVec3f>> paths;
  bool grabbed = false;
  for (int f = 0; f < 600 && game.phase() != ButtonsPhase::Free; ++f) {
    frame();
    // Keyed by id, since a grab changes the order of the list.
    for (const auto& plate : game.plates()) paths[plate->id()].push_back(plate->position);
    ButtonsPlate& first = *game.plates().front();
    // Waits at least 20 frames and until the plate's centre is on the table, because a finger
    // cannot press beyond the edge.
    if (!grab || grabbed || f < 20 || first.position.x < 0 || first.position.x > 1920) continue;
    // Tries 24 points on a circle of radius 144 around the plate and takes the first that hits the
    // plate but no token; a press on a token would take that instead.
    for (int degrees = 0; degrees < 360 && !grabbed; degrees += 15) {
      const float a = ofDegToRad(static_cast<float>(degrees));
      const int x = static_cast<int>(first.position.x + 144 * std::cos(a));
      const int y = static_cast<int>(first.position.y + 144 * std::sin(a));
      const bool onToken = std::any_of(game.tokens().begin(), game.tokens().end(),
                                       [&](const auto& t) { return t->hitTest(x, y); });
      if (onToken || !first.hitTest(x, y)) continue;
      game.touchDown(x, y, 7);
      EXPECT_TRUE(first.held());
      EXPECT_NE(game.plates().front().get(), &first) << "the grabbed plate is drawn on top";
      grabbed = true;
    }
  }
  EXPECT_EQ(game.phase(), ButtonsPhase::Free);
  // Fails if no free point on the rim was found, since the comparison of the two runs would then
  // prove nothing.
  EXPECT_EQ(grabbed, grab);
  return paths;
}

// A plate grabbed in free play goes to the end of the list while the others
// still slide in; each keeps its own path and pace all the same.
TEST_F(ButtonsPieces, APlateGrabbedWhileThePlatesSlideInLeavesTheOthersOnTheirPaths) {
  useLayout(R"(<plates num="4"><plate x="200" y="270"/><plate x="1720" y="270"/>)"
            R"(<plate x="200" y="810"/><plate x="1720" y="810"/></plates>)");
  // Goes through the fixture's game pointer at each call, so the same function also drives the
  // second game below.
  const auto step = [this] { frame(); };
  // Both runs alike up to the grab: the same draws, the same clock.
  clock.setElapsedMillis(5000);
  const std::map<int, std::vector<ofVec3f>> alone = slideFreeTable(*game, step, false);
  // Plates are compared by id, so the second run needs a new core whose ids begin again as in the
  // first.
  game = std::make_unique<ButtonsCore>();
  game->attach(scene_);
  ofSeedRandom(21);
  clock.setElapsedMillis(5000);
  const std::map<int, std::vector<ofVec3f>> grabbed = slideFreeTable(*game, step, true);
  ASSERT_EQ(grabbed.size(), 4u);
  for (const auto& [id, path] : grabbed) {
    ASSERT_EQ(alone.count(id), 1u);
    const std::vector<ofVec3f>& free = alone.at(id);
    // Equal lengths mean the grab neither delays nor hastens the start of free play.
    ASSERT_EQ(path.size(), free.size()) << id;
    // The grabbed plate is compared too: under a resting finger it slides on as if untouched. The
    // floats can be compared exactly because both runs do the same arithmetic at the same times.
    for (std::size_t f = 0; f < path.size(); ++f) ASSERT_EQ(path[f], free[f]) << "plate " << id << ", frame " << f;
  }
}

}  // namespace
