// The colouring game's smaller controls, headless: the options panel's
// close button (its words, on the menu and while choosing), the strip's
// arrow buttons, the region labels hiding for a wrong tap and coming back,
// and the game with one animation template missing from its content.

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ofDataPath.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PlaceholderWords.h"

namespace coloring_test {
namespace {

// ---- the options panel's close button ---------------------------------------------

class ColoringControls : public ColoringFixture {
 protected:
  // Taps the options panel's close button where it stands now.
  void tapClose() {
    ofxInteractiveObject* close = play->options().getButtonsLayer()->getObject("btn_close");
    ASSERT_NE(close, nullptr);
    tap(centreOf(*close));
  }
  bool sentExit() const {
    const std::vector<std::string>& sent = play->messagesSent();
    return std::find(sent.begin(), sent.end(), "exit") != sent.end();
  }
};

// The close button says what it does in the system's words, not its
// internal name.
TEST_F(ColoringControls, TheCloseButtonShowsTheSystemsWordNotItsName) {
  const std::string picture = ofToDataPath("GUI/gameOptions/Coloring/img/btn_close.png");
  EXPECT_FALSE(test_support::carriesWords(picture, "btn_close"));
  EXPECT_TRUE(test_support::carriesWords(picture, "Выход"));
}

// On the menu the close button fades the screen out ("exitToGamesMenu") and
// only its end sends "exit"; while choosing it sends "exit" the moment its
// click has ended, without a fade, and the game's answer to "exit" takes the
// child back to the menu.
TEST_F(ColoringControls, TheCloseButtonLeavesFromTheMenuAfterAFadeAndFromTheStripAtOnce) {
  choose(ColoringMode::Free);
  tapClose();
  ASSERT_TRUE(until([&] { return sentExit(); }));
  EXPECT_FALSE(play->player().isPlaying("exitToGamesMenu")) << "no fade while choosing";
  EXPECT_EQ(play->background3()->getTargetColor().a, 0);
  EXPECT_EQ(play->state(), ColoringState::Choosing) << "the application answers \"exit\"";
  EXPECT_TRUE(play->handlesExit());
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu && play->atRest(); }));

  const std::size_t before = play->messagesSent().size();
  tapClose();
  ASSERT_TRUE(until([&] { return play->player().isPlaying("exitToGamesMenu"); }));
  EXPECT_EQ(play->messagesSent().size(), before) << "nothing sent while the screen fades";
  ASSERT_TRUE(until([&] { return play->messagesSent().size() > before; }));
  EXPECT_EQ(play->messagesSent().back(), "exit");
  EXPECT_FALSE(play->player().isPlaying("exitToGamesMenu"));
  EXPECT_GT(play->background3()->getTargetColor().a, 200) << "the screen faded out first";
}

// ---- the strip's arrows --------------------------------------------------------------

// The strip holds seven entries: two pages. Each arrow turns one page (not
// past the ends) and clicks; the arrows show only where there is a page to
// go to.
TEST_F(ColoringControls, TheStripsArrowsTurnOnePageAndShowWhereAPageLies) {
  choose(ColoringMode::Free);
  ASSERT_EQ(play->tape().pageCount, 2);
  ofxInteractiveObject* left = object("buttons", "btn_slide_left");
  ofxInteractiveObject* right = object("buttons", "btn_slide_right");
  EXPECT_EQ(left->getTargetColor().a, 0);
  EXPECT_EQ(right->getTargetColor().a, 255);
  struct Step {
    const char* arrow;
    int page;
    int leftAlpha, rightAlpha;
  };
  const Step steps[] = {
      {"btn_slide_right", 1, 255, 0},
      {"btn_slide_right", 1, 255, 0},  // the last page: clamped
      {"btn_slide_left", 0, 0, 255},
      {"btn_slide_left", 0, 0, 255},  // the first page: clamped
      {"btn_slide_right", 1, 255, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.arrow);
    tapButton("buttons", s.arrow);
    EXPECT_TRUE(play->player().isPlaying("buttonClick"));
    EXPECT_EQ(play->tape().page, s.page);
    EXPECT_FLOAT_EQ(play->tape().targetScroll, -1510.0f * static_cast<float>(s.page));
    EXPECT_EQ(left->getTargetColor().a, s.leftAlpha);
    EXPECT_EQ(right->getTargetColor().a, s.rightAlpha);
    ASSERT_TRUE(until([&] { return play->atRest(); }));
    EXPECT_EQ(play->state(), ColoringState::Choosing);
  }
}

// ---- labels and a wrong tap ----------------------------------------------------------

// In Normal a wrong tap hides every region label at once; when the wrong
// answer has gone, the labels of the regions still to paint come back at
// their size (0.6), and a painted region's label stays away.
TEST_F(ColoringControls, AWrongTapHidesTheLabelsAndTheUnpaintedOnesComeBack) {
  choose(ColoringMode::Normal);
  const std::vector<ofxInteractiveObject*> todo = paintable();
  ASSERT_GE(todo.size(), 3u);
  paintWith(paintOf(*todo[0]), todo[0]);
  ASSERT_FALSE(play->isUnpainted(todo[0]));
  // Each region's label, by region.
  std::map<const ofxInteractiveObject*, ofxInteractiveObject*> labelOf;
  for (const PaintGroup& g : play->paintGroups()) {
    for (std::size_t i = 0; i < g.regions.size(); ++i) labelOf[g.regions[i]] = g.labels[i].get();
  }
  ASSERT_EQ(labelOf.count(todo[0]) + labelOf.count(todo[1]), 2u);
  for (auto& [region, label] : labelOf) EXPECT_FLOAT_EQ(label->getTargetScale().x, 0.6f) << region->getName();
  EXPECT_EQ(labelOf[todo[0]]->getTargetColor().a, 0) << "a painted region's label goes";

  paintWith(otherPaint(*todo[1]), todo[1]);
  ASSERT_TRUE(play->wrongShowing());
  for (auto& [region, label] : labelOf) EXPECT_EQ(label->getTargetScale().x, 0) << region->getName();

  ASSERT_TRUE(until([&] { return !play->wrongShowing(); }));
  for (auto& [region, label] : labelOf) {
    SCOPED_TRACE(region->getName());
    EXPECT_FLOAT_EQ(label->getTargetScale().x, play->isUnpainted(region) ? 0.6f : 0.0f);
  }
  EXPECT_EQ(labelOf[todo[0]]->getTargetScale().x, 0);
  EXPECT_FLOAT_EQ(labelOf[todo[1]]->getTargetScale().x, 0.6f);
}

// ---- a template missing from the content ---------------------------------------------

// A missing template is logged once and its animation counts as played
// (it ends at the player's next update), so the step waiting for its end
// goes on: the game changes screens, starts pictures, leaves and takes the
// strip's taps without the missing motion.
enum class MissingStep { ChooseEasy, ChooseFree, CloseOnTheMenu, TapTheStrip };

struct MissingTemplate {
  const char* file;  // below games_data/Coloring/
  const char* name;
  MissingStep step;
};

std::string withoutTemplate(const std::string& text, const std::string& name) {
  const std::size_t start = text.find("<animationSeq name=\"" + name + "\"");
  if (start == std::string::npos) return text;
  const std::string close = "</animationSeq>";
  const std::size_t end = text.find(close, start);
  if (end == std::string::npos) return text;
  std::size_t after = end + close.size();
  if (after < text.size() && text[after] == '\n') ++after;
  return text.substr(0, start) + text.substr(after);
}

class ColoringWithoutATemplate : public ColoringControls, public ::testing::WithParamInterface<MissingTemplate> {
 protected:
  void SetUp() override {
    const std::string path = ofToDataPath(std::string(ColoringCore::kFolder) + GetParam().file);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string without = withoutTemplate(text.str(), GetParam().name);
    ASSERT_NE(without, text.str()) << GetParam().name << " not in " << path;
    std::ofstream(path, std::ios::trunc) << without;
    ColoringFixture::SetUp();
  }
};

TEST_P(ColoringWithoutATemplate, TheStepWaitingForItsEndGoesOn) {
  const MissingTemplate& c = GetParam();
  LogRecorder log;
  switch (c.step) {
    case MissingStep::ChooseEasy:
      choose(ColoringMode::Easy);
      EXPECT_EQ(play->state(), ColoringState::Painting);
      EXPECT_NE(play->currentPicture(), nullptr);
      break;
    case MissingStep::ChooseFree:
      choose(ColoringMode::Free);
      EXPECT_EQ(play->state(), ColoringState::Choosing);
      break;
    case MissingStep::CloseOnTheMenu:
      ASSERT_TRUE(until([&] { return play->atRest(); }));
      tapClose();
      ASSERT_TRUE(until([&] { return sentExit(); }));
      break;
    case MissingStep::TapTheStrip:
      choose(ColoringMode::Free);
      tap(ofVec2f(460, 282));  // the strip's first picture
      ASSERT_TRUE(until([&] { return play->state() == ColoringState::Painting && play->ready(); }));
      ASSERT_NE(play->currentPicture(), nullptr);
      EXPECT_EQ(play->currentPicture()->name, "ball");
      break;
  }
  EXPECT_EQ(log.count(std::string("Not found animation: ") + c.name), 1);
}

INSTANTIATE_TEST_SUITE_P(Content, ColoringWithoutATemplate,
                         ::testing::Values(MissingTemplate{"animations.xml", "showMoveFromOptions", MissingStep::ChooseEasy},
                                           MissingTemplate{"animations.xml", "hideMoveFromOptions", MissingStep::ChooseEasy},
                                           MissingTemplate{"animations.xml", "startedAnimation", MissingStep::ChooseEasy},
                                           MissingTemplate{"animations.xml", "showChoosePaintingsFromMenu",
                                                           MissingStep::ChooseFree},
                                           MissingTemplate{"animations.xml", "exitToGamesMenu",
                                                           MissingStep::CloseOnTheMenu},
                                           MissingTemplate{"image_tape_animations.xml", "elementImageClick",
                                                           MissingStep::TapTheStrip}));

}  // namespace
}  // namespace coloring_test
