// What the child sees of the buttons game's sample content on the 1920 x 1080
// table: the plates with their rugs inside the table, apart from each other
// and beside the band where the loose buttons are scattered; the buttons of
// every stage of every game type and level clear of the plates and of each
// other, so that every label shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/shapes/buttons/ButtonsCore.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "ofRectangle.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SceneSuite.h"

using namespace shapes::buttons;

namespace {

const ofRectangle kTable(0, 0, 1920, 1080);
const ofRectangle kButtonsBand(400, 0, 1120, 1080);

bool withinTable(const ofRectangle& r) {
  return r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= kTable.width && r.getMaxY() <= kTable.height;
}

class ButtonsLayout : public test_support::SceneSuite<ButtonsLayout> {
 public:
  static constexpr const char* kScene = "Buttons\\game.xml";

 protected:
  void SetUp() override {
    ofSeedRandom(5);
    game = std::make_unique<ButtonsCore>();
    game->attach(scene_);
  }

  // The box a plate covers where it comes to rest: its picture (drawn 10
  // pixels right of and below its centre, turned by its angle) and its rug.
  static ofRectangle plateBox(const ButtonsPlate& plate) {
    const ofVec2f size = plate.object()->getSize();
    const float a = ofDegToRad(plate.angle);
    ofRectangle box(plate.endPosition.x, plate.endPosition.y, 0, 0);
    for (const ofVec2f& corner : {ofVec2f(10 - size.x / 2, 10 - size.y / 2), ofVec2f(10 + size.x / 2, 10 - size.y / 2),
                                  ofVec2f(10 - size.x / 2, 10 + size.y / 2), ofVec2f(10 + size.x / 2, 10 + size.y / 2)}) {
      box.growToInclude(plate.endPosition.x + corner.x * std::cos(a) - corner.y * std::sin(a),
                        plate.endPosition.y + corner.x * std::sin(a) + corner.y * std::cos(a));
    }
    if (plate.rug != nullptr) {
      const ofVec2f rug = plate.rug->object()->getSize();
      box.growToInclude(ofRectangle(plate.endPosition.x - rug.x / 2, plate.endPosition.y - rug.y / 2, rug.x, rug.y));
    }
    return box;
  }
  static ofRectangle tokenBox(const ButtonsToken& token) {
    const ofVec2f size = token.object()->getSize();
    return ofRectangle(token.position.x - size.x / 2, token.position.y - size.y / 2, size.x, size.y);
  }

  std::unique_ptr<ButtonsCore> game;
};

TEST_F(ButtonsLayout, PlatesAndRugsLieInsideTheTableApartAndBesideTheButtonsBand) {
  for (int count : {2, 4}) {
    SCOPED_TRACE(count);
    ButtonsStage stage;
    stage.plateCount = count;
    for (const std::string& colour : buttonsColours()) stage.rugNames.push_back(colour + "_rug");
    game->clearStage();
    game->loadStage(stage);
    ASSERT_EQ(game->plates().size(), static_cast<std::size_t>(count));
    std::vector<ofRectangle> boxes;
    for (const auto& plate : game->plates()) {
      const ofRectangle box = plateBox(*plate);
      EXPECT_TRUE(withinTable(box)) << box;
      EXPECT_FALSE(box.intersects(kButtonsBand)) << box;
      for (const ofRectangle& other : boxes) EXPECT_FALSE(box.intersects(other)) << box << " on " << other;
      boxes.push_back(box);
    }
  }
}

TEST_F(ButtonsLayout, EveryStagesButtonsLieApartAndOffThePlates) {
  using Builder = void (*)(ButtonsStages&, const std::string&);
  for (const Builder build : {&buildColorStages, &buildSizeStages, &buildShapeStages}) {
    for (const char* level : {"easy", "simple", "medium", "hard"}) {
      ButtonsStages stages;
      build(stages, level);
      ASSERT_FALSE(stages.empty()) << level;
      for (const ButtonsStage& stage : stages) {
        game->clearStage();
        game->loadStage(stage);
        game->createTokens(stage);
        ASSERT_EQ(game->tokens().size(), stage.entries.size());
        std::vector<ofRectangle> plates;
        for (const auto& plate : game->plates()) plates.push_back(plateBox(*plate));
        std::vector<ofRectangle> tokens;
        for (const auto& token : game->tokens()) {
          const ofRectangle box = tokenBox(*token);
          EXPECT_TRUE(withinTable(box)) << token->name() << " " << box;
          for (const ofRectangle& plate : plates) {
            EXPECT_FALSE(box.intersects(plate)) << level << ": " << token->name() << " starts on a plate";
          }
          for (const ofRectangle& other : tokens) {
            EXPECT_FALSE(box.intersects(other)) << level << ": " << token->name() << " covers another button";
          }
          tokens.push_back(box);
        }
      }
    }
  }
}

}  // namespace
