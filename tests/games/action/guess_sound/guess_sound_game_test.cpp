// The guess-the-sound screen around the turns: the panel's events, "exit"
// in and out of a category, the close button, the repeat button, input
// while a sound plays, the key table as a category starts, and the
// categories the content cannot start.

#include <filesystem>
#include <fstream>

#include "ofDataPath.h"
#include "scene/SceneSound.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PlaceholderWords.h"
#include "tools/action/GuessSoundContent.h"

using namespace action::guess_sound;

namespace guess_sound_test {
namespace {

void notify(GuessSoundCore& play, std::string text) { ofNotifyEvent(play.options().event, text); }

TEST_F(GuessSoundTest, RunGameWithoutACategoryIsIgnored) {
  open();
  notify(core(), "runGame");
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(core().stage(), GuessSoundStage::Panel);
  EXPECT_TRUE(core().categoryName().empty());
  EXPECT_FALSE(sentMessage("show_pause"));
}

TEST_F(GuessSoundTest, ExitInACategoryReturnsToThePanelAndOnThePanelClosesTheGame) {
  open();
  EXPECT_FALSE(game->handlesExit()) << "on the panel the application closes the game";
  choose("wild_animals");
  EXPECT_TRUE(sentMessage("show_pause"));
  EXPECT_TRUE(game->handlesExit());
  EXPECT_TRUE(game->handlesExit()) << "a second exit while fading changes nothing";
  ASSERT_TRUE(untilRest("panel"));
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_TRUE(core().remaining().empty());
  EXPECT_FALSE(scene::soundPlaying(sound(core().currentName())));
  EXPECT_EQ(core().blackCover()->getColor().a, 0) << "the black cover faded out again";
  EXPECT_FALSE(game->handlesExit());
  // The panel takes the next category.
  choose("toys");
  EXPECT_EQ(core().categoryName(), "toys");
}

TEST_F(GuessSoundTest, TheCloseButtonFadesToBlackAndSendsExit) {
  open();
  click(centre(panelButton("btn_close")));
  ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
  EXPECT_EQ(core().stage(), GuessSoundStage::Closing);
  EXPECT_EQ(core().fadeLevel(), 255);
  EXPECT_FALSE(game->handlesExit());
}

TEST_F(GuessSoundTest, TheRepeatButtonReplaysTheSoundOnlyWhenShownAndSilentAndSwellsUnderTheMouse) {
  open();
  click(centre(panelButton("btn_category_transport")));
  ofxInteractiveObject* repeat = core().repeatButton();
  ASSERT_NE(repeat, nullptr);
  const ofVec2f at = centre(repeat);
  // While the prompt and the picture's sound play the button is hidden:
  // presses on its place do nothing.
  ASSERT_TRUE(until([&] { return scene::soundPlaying(sound(core().currentName())); }));
  ofxInteractiveObject* own = sound(core().currentName());
  EXPECT_EQ(repeat->getTargetScale().x, 0);
  click(at);
  EXPECT_FALSE(core().player().isPlaying("hideRepeatSoundButton"));
  ASSERT_TRUE(untilRest("turn"));
  EXPECT_FALSE(scene::soundPlaying(own));

  // Hovering swells it, leaving brings it back.
  game->mouseMoved(static_cast<int>(at.x), static_cast<int>(at.y));
  frame();
  EXPECT_FLOAT_EQ(repeat->getTargetScale().x, 1.2f);
  game->mouseMoved(100, 100);
  frame();
  EXPECT_FLOAT_EQ(repeat->getTargetScale().x, 1.0f);

  // Shown and silent: the sound plays again and the button hides until it ended.
  click(at);
  EXPECT_TRUE(scene::soundPlaying(own));
  ASSERT_TRUE(until([&] { return repeat->getTargetScale().x == 0; }));
  ASSERT_TRUE(untilRest("turn"));
  EXPECT_EQ(repeat->getTargetScale().x, 1);
}

TEST_F(GuessSoundTest, ParticlesIgnoreTheMouseAndFingersWhileASoundPlays) {
  open();
  click(centre(panelButton("btn_category_birds")));
  ASSERT_TRUE(until([&] { return scene::soundPlaying(sound(core().currentName())); }));
  // Two particles far apart: the mouse's reach does not touch the finger's.
  const ofVec2f mouseAt = particles().particles[0].home;
  std::size_t far = 1;
  while (far < particles().particles.size() && particles().particles[far].home.distance(mouseAt) < 800) ++far;
  ASSERT_LT(far, particles().particles.size());
  const ofVec2f fingerAt = particles().particles[far].home;
  // Pointers on two particles: the mouse held and moved, a finger held.
  auto pointAtBoth = [&] {
    game->mousePressed(static_cast<int>(mouseAt.x), static_cast<int>(mouseAt.y), 0);
    tracker.touchDown(1000, fingerAt.x, fingerAt.y);
    frame();
    game->mouseDragged(static_cast<int>(mouseAt.x) + 5, static_cast<int>(mouseAt.y), 0);
    tracker.touchMoved(1000, fingerAt.x + 5, fingerAt.y);
    frame();
    frame();
  };
  auto letGo = [&] {
    game->mouseReleased(static_cast<int>(mouseAt.x), static_cast<int>(mouseAt.y), 0);
    tracker.touchUp(1000, fingerAt.x, fingerAt.y);
    frame();
  };
  pointAtBoth();
  EXPECT_EQ(particles().presentCount, particles().particleCount);
  EXPECT_FALSE(particles().particles[0].moving);
  EXPECT_FALSE(particles().particles[far].moving);
  letGo();
  // Once the sound has ended the same pointers chase both.
  ASSERT_TRUE(untilRest("turn"));
  pointAtBoth();
  EXPECT_TRUE(particles().particles[0].moving) << "the mouse";
  EXPECT_TRUE(particles().particles[far].moving) << "the finger";
  letGo();
}

// Children rub as soon as the picture appears: a finger put down on the
// hidden picture before its sound ended and held still chases the particles
// once the repeat button shows. The finger that chose the category on the
// panel, held as well, belongs to the panel and chases nothing.
TEST_F(GuessSoundTest, FingersHeldThroughTheSoundChaseOnceTheButtonShows) {
  open();
  const ofVec2f choiceAt = centre(panelButton("btn_category_birds"));
  tracker.touchDown(1000, choiceAt.x, choiceAt.y);
  ASSERT_TRUE(until([&] { return scene::soundPlaying(sound(core().currentName())); }));
  // The particle under the finger that chose the category, and one far away.
  auto nearest = [&](const ofVec2f& at) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < particles().particles.size(); ++i) {
      if (particles().particles[i].home.distance(at) < particles().particles[best].home.distance(at)) best = i;
    }
    return best;
  };
  const std::size_t underChoice = nearest(choiceAt);
  const effects::FleeParticle& first = particles().particles[underChoice];
  ASSERT_LE(first.home.distance(choiceAt), first.radius + action::guess_sound::GuessSoundCore::kFingerReach);
  std::size_t far = 0;
  while (far < particles().particles.size() && particles().particles[far].home.distance(choiceAt) < 800) ++far;
  ASSERT_LT(far, particles().particles.size());
  const ofVec2f rubAt = particles().particles[far].home;
  tracker.touchDown(1001, rubAt.x, rubAt.y);
  frame();
  EXPECT_FALSE(core().repeatVisible());
  EXPECT_EQ(particles().presentCount, particles().particleCount) << "the sound still plays";

  ASSERT_TRUE(until([&] { return core().repeatVisible(); }));
  frame();
  EXPECT_FALSE(particles().particles[underChoice].moving) << "the finger that chose the category";
  EXPECT_TRUE(particles().particles[far].moving) << "the finger put down on the hidden picture";
  tracker.touchUp(1000, choiceAt.x, choiceAt.y);
  tracker.touchUp(1001, rubAt.x, rubAt.y);
  frame();
}

// Every button of the panel the game shows carries the system's words, not
// its internal name: each category button the category's own words, the
// close and the repeat buttons what they do.
TEST_F(GuessSoundTest, PanelButtonsShowTheSystemsWordsNotTheirNames) {
  open();
  const std::vector<GuessSoundSampleCategory>& categories = guessSoundSampleCategories();
  int buttons = 0;
  for (ofxInteractiveObject* button : core().options().getButtonsLayer()->getObjects()) {
    const std::string name = button->getName();
    ++buttons;
    SCOPED_TRACE(name);
    std::string words;
    if (name == "btn_close") words = "Выход";
    if (name == "btn_repeat_sound") words = "Ещё раз";
    if (name.rfind("btn_category_", 0) == 0) {
      const std::string category = name.substr(std::string("btn_category_").size());
      auto entry = std::find_if(categories.begin(), categories.end(),
                                [&](const GuessSoundSampleCategory& c) { return category == c.name; });
      ASSERT_NE(entry, categories.end());
      words = entry->label;
    }
    ASSERT_FALSE(words.empty()) << "a button the test does not know";
    const std::string picture = ofToDataPath("GUI/gameOptions/GuessSound/img/" + name + ".png");
    EXPECT_FALSE(test_support::carriesWords(picture, name)) << "the internal name";
    EXPECT_TRUE(test_support::carriesWords(picture, words));
  }
  EXPECT_EQ(buttons, static_cast<int>(categories.size()) + 2);
}

TEST_F(GuessSoundTest, TheCategoryNamePicksParticlesAndPrompts) {
  struct Case {
    const char* category;
    const char* particles;
    const char* prompt;
    int variants;
  };
  const Case cases[] = {{"hot_animals", "palm", "first_soundA", 3},
                        {"house_electro", "bitovie_pribori", "first_soundT", 4},
                        {"domestic_animals", "leaves", "first_soundA", 3}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    choose(c.category);
    ASSERT_FALSE(particles().images.empty());
    EXPECT_NE(particles().images[0].getResourcePath().find(std::string("particles_sprite/") + c.particles + "/"),
              std::string::npos)
        << particles().images[0].getResourcePath();
    const std::string prompt = core().firstSoundName();
    ASSERT_EQ(prompt.size(), std::string(c.prompt).size() + 1) << prompt;
    EXPECT_EQ(prompt.substr(0, prompt.size() - 1), c.prompt);
    const int digit = prompt.back() - '0';
    EXPECT_GE(digit, 0);
    EXPECT_LT(digit, c.variants);
    ASSERT_TRUE(game->handlesExit());
    ASSERT_TRUE(untilRest("panel"));
  }
}

// Content the game cannot start from: a name with no key, a folder without
// pictures. Each logs once and leaves the panel taking choices; files that
// are no pictures do not count as pictures.
TEST_F(GuessSoundTest, CategoriesWithoutAKeyOrPicturesStartNothing) {
  const std::filesystem::path categories = ofToDataPath("games_data/GuessSound/categories");
  std::filesystem::create_directories(categories / "tools_empty");
  { std::ofstream(categories / "tools_empty" / "readme.txt") << "not a picture"; }
  { std::ofstream(categories / "birds" / "notes.txt") << "not a picture either"; }
  open();
  LogRecorder log;
  for (const char* name : {"runGameCatergoryunknown", "runGameCatergorytools_empty"}) {
    SCOPED_TRACE(name);
    core().options().locked = true;  // as a category button's press leaves it
    notify(core(), name);
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(core().stage(), GuessSoundStage::Panel);
    EXPECT_FALSE(core().options().locked);
  }
  EXPECT_EQ(log.count("no category named in \"unknown\""), 1);
  EXPECT_EQ(log.count("no pictures in category tools_empty"), 1);
  choose("birds");
  EXPECT_EQ(core().pictures().size(), 3u) << "the text file is no picture";
  std::filesystem::remove(categories / "birds" / "notes.txt");
  std::filesystem::remove_all(categories / "tools_empty");
}

// The prompts and the spoken answers missing from the scene: each counts as
// ended, so the turn goes on and the category comes to its end.
TEST_F(GuessSoundTest, MissingPromptsAndAnswersCountAsEnded) {
  const std::filesystem::path layer = ofToDataPath("games_data/GuessSound/layers/sounds.xml");
  std::filesystem::remove(ofToDataPath("games_data/GuessSound/layers.zip"));
  std::string kept, whole;
  {
    std::ifstream in(layer);
    for (std::string line; std::getline(in, line);) {
      whole += line + "\n";
      if (line.find("first_sound") == std::string::npos && line.find("_end.xml") == std::string::npos) {
        kept += line + "\n";
      }
    }
  }
  { std::ofstream(layer) << kept; }
  open();
  EXPECT_EQ(game->gameScene()->findObject("sounds", "first_soundA0"), nullptr);
  EXPECT_EQ(game->gameScene()->findObject("sounds", "owl_end"), nullptr);
  choose("wild_animals");
  for (int turn = 0; turn < 2; ++turn) {
    if (turn > 0) {
      ASSERT_TRUE(untilRest("turn"));
    }
    chase();
    ASSERT_NE(core().revealTime(), 0u);
  }
  ASSERT_TRUE(until([&] { return core().endShown(); }));
  EXPECT_TRUE(untilRest("panel"));
  game.reset();
  { std::ofstream(layer) << whole; }  // as it was, for the tests after this one
  std::filesystem::remove(ofToDataPath("games_data/GuessSound/layers.zip"));
}

}  // namespace
}  // namespace guess_sound_test
