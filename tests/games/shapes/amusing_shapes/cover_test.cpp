// The covers in play: which finger holds and moves a cover, the frame's
// bounds, and where a dropped cover goes (its box, back home, or nowhere),
// with the items mode's rule; the eyes of the covers.

#include "tests/games/shapes/amusing_shapes/ShapesFixture.h"

namespace shapes_test {
namespace {

class CoverTest : public ShapesFixture {
 protected:
  // The first level of the mode, its covers free to take.
  void start(int slot = 0) {
    waitForMenu();
    if (slot != 0) chooseMode(slot);
    play();
    ASSERT_TRUE(game->inputEnabled());
  }
  const shapes::amusing_shapes::CoverItem* find(const std::string& name) const {
    for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
      if (c.object->getName() == name) return &c;
    }
    return nullptr;
  }
  // A cover of this level and a box of it that the cover does not belong
  // to; an empty name when the level has no such pair.
  std::string coverWithWrongBox(ofxInteractiveObject*& wrongBox) const {
    wrongBox = nullptr;
    for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
      for (ofxInteractiveObject* box : game->boxes()) {
        if (c.object->getName().find(box->getName()) == std::string::npos) wrongBox = box;
      }
      if (wrongBox != nullptr) return c.object->getName();
    }
    return "";
  }
  std::string firstCover(bool plain) const {
    for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
      if (c.plain == plain) return c.object->getName();
    }
    return "";
  }
};

TEST_F(CoverTest, TheLowestFingerMovesACoverAndAHandOverDoesNotJump) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* cover = object("covers", name);
  const ofVec2f at = middleOf(cover);
  game->touchDown(at.x, at.y, 6);
  // A second finger that comes down on the held cover is not taken by it.
  game->touchDown(at.x + 5, at.y + 5, 2);
  EXPECT_EQ(find(name)->touches.size(), 1u);
  EXPECT_EQ(game->covers().back().object->getName(), name) << "a taken cover is drawn on top";
  frame();
  // A finger sliding onto a held cover is refused too; the holder moves it.
  game->touchMove(at.x + 30, at.y, 2);
  game->touchMove(at.x + 10, at.y + 20, 6);
  frame();
  EXPECT_EQ(middleOf(cover), ofVec2f(at.x + 10, at.y + 20));
  EXPECT_EQ(find(name)->touches.count(2), 0u);
}

// Two fingers can hold one cover only when both were on it together (the
// game's own input lets no second finger join): the record alone.
TEST_F(ShapesFixture, TwoFingersOnACoverTheLowerMovesItThenTheOtherWithoutAJump) {
  ofxInteractiveObject* object = this->object("covers", "cat1");
  object->setTargetPosition(ofVec3f(500, 500, 0), true);
  shapes::amusing_shapes::CoverItem cover(object, nullptr, nullptr);
  auto move = [&](float x, float y, int id) { ASSERT_TRUE(cover.touch(x, y, id, false)); };
  ASSERT_TRUE(cover.touch(520, 520, 9, false));
  cover.touches[4] = ofVec2f(560, 560);
  cover.updateDrag();  // the first update after the grip moves nothing
  EXPECT_EQ(object->getPosition(), ofVec3f(500, 500, 0));
  move(540, 520, 9);  // finger 9 moves, 4 stays: 4 decides
  cover.updateDrag();
  EXPECT_EQ(object->getPosition(), ofVec3f(500, 500, 0));
  move(560, 575, 4);
  cover.updateDrag();
  EXPECT_EQ(object->getPosition(), ofVec3f(500, 515, 0));
  EXPECT_TRUE(cover.touch(560, 575, 4, true));  // 4 lifts; 9 moves on
  move(600, 520, 9);
  cover.updateDrag();  // no jump: only 9's step since that update (60), not its earlier 20
  EXPECT_EQ(object->getPosition(), ofVec3f(560, 515, 0));
  move(610, 530, 9);
  cover.updateDrag();
  EXPECT_EQ(object->getPosition(), ofVec3f(570, 525, 0));
  EXPECT_FALSE(cover.touch(0, 0, 4, true)) << "a finger lifted twice held nothing";
}

// The record alone: a finger that lifts before any update carries the cover
// from where it took it to where it let go; a finger that is not the
// lowest moves nothing, lifting or not.
TEST_F(ShapesFixture, ALiftedFingerCarriesOutItsLastStepUnlessAnotherFingerLeads) {
  ofxInteractiveObject* object = this->object("covers", "cat1");
  object->setTargetPosition(ofVec3f(500, 500, 0), true);
  shapes::amusing_shapes::CoverItem cover(object, nullptr, nullptr);
  ASSERT_TRUE(cover.touch(520, 520, 9, false));
  ASSERT_TRUE(cover.touch(560, 540, 9, false));
  ASSERT_TRUE(cover.touch(570, 545, 9, true));
  EXPECT_EQ(object->getPosition(), ofVec3f(550, 525, 0));
  EXPECT_FALSE(cover.held());
  cover.updateDrag();
  EXPECT_EQ(object->getPosition(), ofVec3f(550, 525, 0));

  ASSERT_TRUE(cover.touch(570, 545, 9, false));
  cover.touches[4] = ofVec2f(600, 600);
  cover.updateDrag();
  ASSERT_TRUE(cover.touch(640, 645, 9, false));
  EXPECT_TRUE(cover.touch(650, 650, 9, true));
  EXPECT_EQ(object->getPosition(), ofVec3f(550, 525, 0)) << "finger 4 leads and has not moved";
  cover.touches[4] = ofVec2f(610, 600);
  cover.updateDrag();
  EXPECT_EQ(object->getPosition(), ofVec3f(560, 525, 0));
}

TEST_F(CoverTest, ACoverStopsAtTheFrameEdgeOnOneAxisAndFollowsOnTheOther) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* cover = object("covers", name);
  const ofVec2f at = middleOf(cover);
  game->touchDown(at.x, at.y, 3);
  frame();
  game->touchMove(at.x - 3000, at.y + 100, 3);
  frame();
  EXPECT_EQ(middleOf(cover), ofVec2f(0, at.y + 100));
  game->touchMove(at.x - 3000, at.y + 3000, 3);
  frame();
  EXPECT_EQ(middleOf(cover), ofVec2f(0, 1080));
}

TEST_F(CoverTest, DroppedOverNoBoxItStaysAndCanBeTakenAgain) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* cover = object("covers", name);
  dropCover(name, ofVec2f(300, 330));
  EXPECT_EQ(middleOf(cover), ofVec2f(300, 330));
  ASSERT_NE(find(name), nullptr);
  EXPECT_TRUE(find(name)->touches.empty());
  dropCover(name, ofVec2f(600, 330));
  EXPECT_EQ(middleOf(cover), ofVec2f(600, 330));
}

TEST_F(CoverTest, AWrongBoxSendsItHomeAndTheRightOnePlacesAndCountsIt) {
  start();
  // A cover and a box of this level it does not belong to, if the level has one.
  ofxInteractiveObject* wrongBox = nullptr;
  const std::string name = coverWithWrongBox(wrongBox);
  ASSERT_NE(wrongBox, nullptr);
  const ofVec3f home = find(name)->homePos;
  const int wrong = sounds("wrong1") + sounds("wrong2") + sounds("wrong3");
  dropCover(name, middleOf(wrongBox));
  EXPECT_EQ(object("covers", name)->getTargetPosition(), home);
  EXPECT_EQ(sounds("wrong1") + sounds("wrong2") + sounds("wrong3"), wrong + 1);
  EXPECT_EQ(game->placedCount(), 0);
  frames(120);
  ofxInteractiveObject* box = boxFor(name);
  ASSERT_NE(box, nullptr);
  dropCover(name, middleOf(box));
  EXPECT_EQ(game->placedCount(), 1);
  EXPECT_EQ(find(name), nullptr);
  ASSERT_EQ(game->placedCovers().size(), 1u);
  const ofVec3f dest = box->getBasePosition() + game->coverOffsets().at(name);
  EXPECT_EQ(object("covers", name)->getTargetPosition(), dest);
  EXPECT_EQ(game->placedCovers().back().homePos, dest);
}

// A busy machine may run no update between the finger's last move and its
// release, or even between the press and the release: the drop is judged
// where the finger let go, not where the last update had left the cover.
TEST_F(CoverTest, AReleaseInTheUpdateOfTheLastMoveDropsWhereTheFingerLetGo) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* box = boxFor(name);
  ASSERT_NE(box, nullptr);
  ofxInteractiveObject* cover = object("covers", name);
  const ofVec2f from = middleOf(cover);
  game->touchDown(from.x, from.y, 3);
  frame();
  game->touchMove(from.x + 40, from.y + 60, 3);
  frame();
  game->touchMove(middleOf(box).x, middleOf(box).y, 3);
  game->touchUp(middleOf(box).x, middleOf(box).y, 3, from);
  EXPECT_EQ(game->placedCount(), 1);
  EXPECT_EQ(find(name), nullptr);
  const ofVec3f dest = box->getBasePosition() + game->coverOffsets().at(name);
  EXPECT_EQ(cover->getTargetPosition(), dest);
  frame();
  EXPECT_FALSE(game->coverHeld());
}

TEST_F(CoverTest, APressMoveAndReleaseInOneUpdateCarryTheCoverToTheBox) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* box = boxFor(name);
  ASSERT_NE(box, nullptr);
  const ofVec2f from = middleOf(object("covers", name));
  const ofVec2f to = middleOf(box);
  game->touchDown(from.x, from.y, 3);
  game->touchMove(to.x, to.y, 3);
  game->touchUp(to.x, to.y, 3, from);
  EXPECT_EQ(game->placedCount(), 1);
  EXPECT_EQ(find(name), nullptr);
}

TEST_F(CoverTest, AReleaseBeforeTheCoverReachedTheFingerOverAWrongBoxSendsItHome) {
  start();
  ofxInteractiveObject* wrongBox = nullptr;
  const std::string name = coverWithWrongBox(wrongBox);
  ASSERT_NE(wrongBox, nullptr);
  const ofVec3f home = find(name)->homePos;
  const ofVec2f from = middleOf(object("covers", name));
  const int wrong = sounds("wrong1") + sounds("wrong2") + sounds("wrong3");
  game->touchDown(from.x, from.y, 3);
  frame();
  game->touchMove(middleOf(wrongBox).x, middleOf(wrongBox).y, 3);
  game->touchUp(middleOf(wrongBox).x, middleOf(wrongBox).y, 3, from);
  EXPECT_EQ(sounds("wrong1") + sounds("wrong2") + sounds("wrong3"), wrong + 1);
  EXPECT_EQ(object("covers", name)->getTargetPosition(), home);
  EXPECT_EQ(game->placedCount(), 0);
}

// Over no box the cover stays where the finger let go, also when the
// release came before the update that would have moved it there.
TEST_F(CoverTest, AReleaseBeforeTheLastMoveWasShownLeavesTheCoverAtTheReleasePoint) {
  start();
  const std::string name = firstCover(false);
  ofxInteractiveObject* cover = object("covers", name);
  const ofVec2f from = middleOf(cover);
  game->touchDown(from.x, from.y, 3);
  frame();
  game->touchMove(300, 330, 3);
  game->touchUp(310, 335, 3, from);
  EXPECT_EQ(middleOf(cover), ofVec2f(310, 335));
  frame();
  EXPECT_EQ(middleOf(cover), ofVec2f(310, 335));
  ASSERT_NE(find(name), nullptr);
  EXPECT_TRUE(find(name)->touches.empty());
}

TEST_F(CoverTest, InItemsModeTheUnderscoredCoverWaitsForThePlainOnesOfItsBox) {
  start(2);
  const std::string picture = firstCover(false);
  ofxInteractiveObject* box = boxFor(picture);
  ASSERT_NE(box, nullptr);
  // The plain covers of that box still wait: the underscored one goes home.
  dropCover(picture, middleOf(box));
  EXPECT_EQ(game->placedCount(), 0);
  ASSERT_NE(find(picture), nullptr);
  std::vector<std::string> plain;
  for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
    if (c.plain && c.object->getName().find(box->getName()) != std::string::npos) plain.push_back(c.object->getName());
  }
  ASSERT_FALSE(plain.empty());
  for (const std::string& p : plain) {
    frames(60);
    dropCover(p, middleOf(box));
    EXPECT_EQ(find(p), nullptr) << p;
  }
  EXPECT_EQ(game->placedCount(), 0) << "plain covers do not count";
  frames(60);
  dropCover(picture, middleOf(box));
  EXPECT_EQ(game->placedCount(), 1);
}

TEST_F(CoverTest, CoversBlinkOnlyWithAnEntryAndAnEyePicture) {
  start(1);
  // Colour levels offer every underscored cover: some with eyes, most without.
  int withEyes = 0;
  for (const shapes::amusing_shapes::CoverItem& c : game->covers()) withEyes += c.hasEyes() ? 1 : 0;
  EXPECT_EQ(withEyes, 6);
  std::map<std::string, bool> blinked;
  for (int f = 0; f < 90 * 30; ++f) {
    frame();
    for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
      if (c.eyesShown()) blinked[c.object->getName()] = true;
      if (!c.hasEyes()) {
        EXPECT_FALSE(c.eyesShown()) << c.object->getName();
      }
    }
  }
  EXPECT_EQ(blinked.size(), 6u);
}

}  // namespace
}  // namespace shapes_test
