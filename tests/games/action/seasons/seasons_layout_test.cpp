// What the sample content shows of the seasons at rest: autumn's title is
// not covered by a leaf or a hedgehog, whatever places the leaves draw.
// Headless on the stepped clock, on the generated sample content.

#include <cmath>

#include "scene/ofxInteractiveObject.h"
#include "tests/games/action/seasons/SeasonsFixture.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

bool overlap(const ofRectangle& a, const ofRectangle& b) {
  return a.x < b.getRight() && b.x < a.getRight() && a.y < b.getBottom() && b.y < a.getBottom();
}

TEST_F(SeasonsGameTest, AutumnsTitleLiesUnderNoLeafAndNoHedgehog) {
  for (unsigned seed : {45u, 1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    open(seed);
    choose(SeasonsMenu::Autumn);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "autumn"; }));
    ofxInteractiveObject* title = object("autumn_background", "background");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getColor().a, 255) << "the title shows";
    const ofRectangle box(title->getPosition().x, title->getPosition().y, title->getSize().x, title->getSize().y);
    const auto& leaves = game->leaves().particles;
    ASSERT_FALSE(leaves.empty());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
      const auto& leaf = leaves[i];
      ASSERT_NE(leaf.image, nullptr);
      // The leaf's picture turned any way stays within its half diagonal.
      const float reach =
          std::hypot(leaf.image->getWidth() * leaf.scale.x, leaf.image->getHeight() * leaf.scale.y) / 2;
      const ofRectangle around(leaf.current.x - reach, leaf.current.y - reach, 2 * reach, 2 * reach);
      EXPECT_FALSE(overlap(around, box)) << "leaf " << i << " at " << leaf.current;
    }
    ASSERT_EQ(game->hedgehogs().size(), 4u);
    for (const auto& hog : game->hedgehogs()) {
      const ofVec3f c = hog->position() + hog->pivot();
      const ofVec3f half(hog->pivot().x * hog->scale().x, hog->pivot().y * hog->scale().y, 0);
      EXPECT_FALSE(overlap(ofRectangle(c.x - half.x, c.y - half.y, 2 * half.x, 2 * half.y), box))
          << "hedgehog at " << c;
    }
  }
}

}  // namespace
