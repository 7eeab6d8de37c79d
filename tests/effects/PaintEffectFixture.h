#pragma once
// The paint-reveal screen made from the generated sample content (buttons,
// sound, animations, pictures, mask) on the stepped clock, with the
// application's tracker attached as its second tracker, as the factory does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/paint/PaintEffect.h"
#include "ofDataPath.h"
#include "ofEvents.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/effects/PaintContentFixture.h"
#include "tests/support/TempFolder.h"

namespace paint_test {

using effects::PaintEffect;

class PaintScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = ofGetDataPathRoot();
    ofSetDataPathRoot(paint_test::PaintContent::folder());
    clock.fixFrameRate(60);
    ofSeedRandom(28);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
  }
  void TearDown() override {
    ofInputState::get().releaseAll();
    ofSetDataPathRoot(previousRoot);
  }

  // The sample settings with `pictures` image entries.
  std::unique_ptr<PaintEffect> make(int pictures, int nativeW = 1920, int nativeH = 1080) {
    std::string xml = "<native_width>" + std::to_string(nativeW) + "</native_width><native_height>" +
                      std::to_string(nativeH) + "</native_height>";
    const char* names[] = {"sun", "flowers", "sea"};
    for (int i = 0; i < pictures; ++i) {
      xml += std::string("<image><top>Paint/pictures/") + names[i] + "_top.jpg</top><bottom>Paint/pictures/" +
             names[i] + "_bottom.jpg</bottom></image>";
    }
    xml +=
        "<mask_path>Paint/mask.xml</mask_path>"
        "<prev_button>Paint/objects/buttons/prev_button.xml</prev_button>"
        "<next_button>Paint/objects/buttons/next_button.xml</next_button>"
        "<sound_clicked_button>Paint/objects/buttons/click_sound.xml</sound_clicked_button>"
        "<anim_path>Paint/animations.xml</anim_path><change_time>30</change_time><reveal_percent>70</reveal_percent>";
    auto effect = std::make_unique<PaintEffect>();
    effect->setSecondTracker(&tracker);
    effect->loadSettings(folder.write("settings.xml", xml));
    return effect;
  }
  void frame(PaintEffect& effect) {
    clock.stepFrame(60);
    effect.updateInteraction();
    effect.update();
  }
  void untilButtonsShown(PaintEffect& effect) {
    for (int i = 0; i < 200 && !effect.areButtonsShown(); ++i) frame(effect);
    ASSERT_TRUE(effect.areButtonsShown());
  }
  // The window point in the middle of a button (the screen is 1920 x 1080).
  static std::pair<int, int> middle(ofxInteractiveObject* button) {
    return {int(button->getPosition().x + button->getSize().x / 2),
            int(button->getPosition().y + button->getSize().y / 2)};
  }
  // A tap on the button: it acts at the release (of a press the screen
  // took: a release alone acts on nothing).
  void tap(PaintEffect& effect, ofxInteractiveObject* button) {
    auto [x, y] = middle(button);
    effect.mousePressed(x, y, 0);
    effect.mouseReleased(x, y, 0);
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  TempFolder folder;
  std::string previousRoot;
  std::vector<std::string> sent;
  ofEventListener messages;
};

}  // namespace paint_test
