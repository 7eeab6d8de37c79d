// The ring's shapes: their colours and colour buttons, dragging a shape out
// of the turned ring, and the shapes on the screen (thrown away when their
// centre leaves the screen, larger ones drawn first).

#include <string>

#include "games/pictures/construction_set/RingPalette.h"
#include "tests/games/pictures/construction_set/ConstructionFixture.h"


namespace construction_test {
namespace {

class RingTest : public GameFixture {
 protected:
  int colourOf(const std::string& shape) { return game->palette().item(shape)->colourIndex; }
  // Presses on the ring shape at `offset` from its middle and drags the
  // finger by `motion`, one frame between.
  // Answers where the finger went down.
  ofVec2f dragOut(const std::string& shape, const ofVec2f& offset, const ofVec2f& motion, int id) {
    const ofVec2f at = middle("shape_ring", shape) + offset;
    game->onPress(at.x, at.y, id);
    frame();
    game->onDrag(at.x + motion.x, at.y + motion.y, id);
    return at;
  }
};

TEST_F(RingTest, SevenColoursInOrderEachShapeStartsWithOneOfThem) {
  const ofColor expected[] = {{245, 37, 16, 255}, {254, 238, 6, 255}, {21, 135, 30, 255}, {25, 73, 186, 255},
                              {163, 88, 15, 255}, {0, 0, 0, 255},     {255, 255, 255, 255}};
  ASSERT_EQ(RingPalette::colours().size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RingPalette::colours()[i], expected[i]) << i;

  // Six shapes; decorations, colour buttons and handles are not shapes.
  EXPECT_EQ(game->palette().items().size(), 6u);
  for (const char* notAShape : {"outer_ring", "circle_palette", "rotate_button", "scale_button"}) {
    EXPECT_EQ(game->palette().item(notAShape), nullptr) << notAShape;
  }
  for (const auto& [name, item] : game->palette().items()) {
    EXPECT_EQ(item.object->getColor(), RingPalette::colours()[item.colourIndex]) << name;
  }
  EXPECT_EQ(RingPalette::shapeOfButton("tile_palette"), "tile");
  EXPECT_EQ(RingPalette::shapeOfButton("a_palette_palette"), "a");
}

TEST_F(RingTest, ColourButtonsStepOnlyWhenTheirPressEndsAndWrapAfterWhite) {
  ASSERT_NO_FATAL_FAILURE(play());
  ASSERT_FALSE(game->ringShown()) << "the buttons answer while the ring is closed";
  const int start = colourOf("tile");
  const int clicksBefore = count("click");
  const ofVec2f button = middle("shape_ring", "tile_palette");
  tap(button);
  EXPECT_EQ(colourOf("tile"), start) << "not before the press animation ends";
  tap(button);  // during the animation: ignored
  ASSERT_TRUE(settle());
  const int afterFirst = colourOf("tile");
  EXPECT_EQ(afterFirst, (start + 1) % 7);
  for (int i = 2; i <= 8; ++i) {
    tap(button);
    ASSERT_TRUE(settle());
    EXPECT_EQ(colourOf("tile"), (start + i) % 7) << "tap " << i;
  }
  EXPECT_EQ(colourOf("tile"), afterFirst) << "eight taps: back to the colour after the first";
  EXPECT_EQ(object("shape_ring", "tile")->getColor(), RingPalette::colours()[afterFirst]);
  EXPECT_EQ(count("click") - clicksBefore, 8) << "one click per accepted tap";
}

TEST_F(RingTest, ADragOutOfTheTurnedRingMakesOneShapeOverTheRingShape) {
  ASSERT_NO_FATAL_FAILURE(play());
  // Closed: no shape comes out.
  game->onRelease(0, 0, 4, dragOut("circle", {0, 0}, {30, 40}, 4));
  EXPECT_TRUE(game->shapes().empty());
  ASSERT_TRUE(until([&] { return !game->busy(); }));

  ASSERT_NO_FATAL_FAILURE(toggleRing());
  // Turn the ring by 20 degrees from straight above the barrel.
  const ofVec2f c(960, 540), top(960, 200);
  game->onPress(top.x, top.y, 1);
  frame();
  game->onDrag(top.x, top.y, 1);
  frame();
  game->onDrag(top.getRotated(20, c).x, top.getRotated(20, c).y, 1);
  frame();
  game->onRelease(top.getRotated(20, c).x, top.getRotated(20, c).y, 1, top);
  ASSERT_TRUE(until([&] { return !game->busy(); }));
  const float ringTurn = layer("shape_ring")->getRotation().z;
  EXPECT_GT(ringTurn, 20);

  const ofVec2f over = middle("shape_ring", "circle");
  const ofVec3f ringShapeAt = object("shape_ring", "circle")->getPosition();
  const ofVec2f grabbed = dragOut("circle", {5, 0}, {30, 40}, 2);
  ASSERT_EQ(game->shapes().size(), 1u);
  const PlacedShape& shape = *game->shapes()[0];
  EXPECT_NEAR(shape.position().x, over.x + 30, 1e-3);
  EXPECT_NEAR(shape.position().y, over.y + 40, 1e-3);
  EXPECT_NEAR(shape.rotation(), ringTurn, 1e-3);
  EXPECT_EQ(shape.colour(), RingPalette::colours()[colourOf("circle")]);
  EXPECT_EQ(shape.scale(), object("shape_ring", "circle")->getScale().x);
  EXPECT_TRUE(shape.selected());
  EXPECT_EQ(count("shape_created"), 1);
  EXPECT_EQ(object("shape_ring", "circle")->getPosition(), ringShapeAt) << "the ring keeps its shape";

  // From now on the finger drives the new shape: no second shape, no ring turn.
  frame();
  game->onDrag(over.x + 5 + 50, over.y + 40, 2);
  frame();
  ASSERT_EQ(game->shapes().size(), 1u);
  EXPECT_NEAR(game->shapes()[0]->position().x, over.x + 50, 1e-3);
  EXPECT_EQ(layer("shape_ring")->getRotation().z, ringTurn);
  game->onRelease(over.x + 55, over.y + 40, 2, grabbed);
}

TEST_F(RingTest, ShapesLeavingTheScreenAreThrownAwayLargerOnesComeFirst) {
  ASSERT_NO_FATAL_FAILURE(play());
  ASSERT_NO_FATAL_FAILURE(toggleRing());
  object("shape_ring", "square")->setTargetScale(0.5f, 0.5f, 0.5f, true);
  game->onRelease(0, 0, 1, dragOut("square", {0, 0}, {0, 150}, 1));
  frame();
  game->onRelease(0, 0, 2, dragOut("ball", {0, 0}, {0, 150}, 2));
  frame();
  ASSERT_EQ(game->shapes().size(), 2u);
  EXPECT_EQ(game->shapes()[0]->object()->getName(), "ball");
  EXPECT_EQ(game->shapes()[1]->object()->getName(), "square");

  // A finger 30 px right of the ball's centre drags it to the left edge: the
  // centre leaves the screen while the finger is still inside.
  const ofVec3f ball = game->shapes()[0]->position();
  game->onPress(ball.x + 30, ball.y, 5);
  frame();
  game->onDrag(25, ball.y, 5);
  frame();
  ASSERT_EQ(game->shapes().size(), 1u);
  EXPECT_EQ(game->shapes()[0]->object()->getName(), "square");
  game->onRelease(25, ball.y, 5, ofVec2f(ball.x + 30, ball.y));
}

}  // namespace
}  // namespace construction_test
