// The turns of a guess-the-sound category on the stepped clock: when each
// step of a turn happens, that every picture has exactly one turn, the end
// of a category, when the rest of the particles scatter, and a category of
// one picture.

#include <map>
#include <set>

#include "scene/SceneSound.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"

using namespace action::guess_sound;

namespace guess_sound_test {
namespace {

struct Turn {
  std::string name;
  uint64_t soundStart = 0, firstSoundEnd = 0, reveal = 0, naming = 0, next = 0, reset = 0, answerEnd = 0;
  bool returningAtNaming = false;
};

TEST_F(GuessSoundTest, TurnsOfACategoryFollowTheirTimesAndShowEveryPictureOnce) {
  open();
  uint64_t panelHidden = 0, firstSoundStart = 0;
  std::vector<Turn> turns;
  onFrame = [&] {
    GuessSoundCore& p = core();
    if (!p.inGame()) return;
    const uint64_t now = ofGetElapsedTimeMillis();
    if (panelHidden == 0 && !p.options().isActive()) panelHidden = now;
    ofxInteractiveObject* first = sound(p.firstSoundName());
    if (firstSoundStart == 0 && scene::soundPlaying(first)) firstSoundStart = now;
    const std::string name = p.currentName();
    if (turns.empty() || turns.back().name != name) {
      if (!turns.empty()) turns.back().next = now;
      turns.push_back({});
      turns.back().name = name;
    }
    Turn& t = turns.back();
    if (turns.size() >= 2) {
      Turn& previous = turns[turns.size() - 2];
      if (previous.reset == 0 && p.revealTime() == 0) previous.reset = now;
    }
    if (t.soundStart == 0 && scene::soundPlaying(sound(name))) {
      t.soundStart = now;
      t.firstSoundEnd = scene::soundPlaying(first) ? 0 : 1;
    }
    if (t.soundStart == 0) return;  // the previous turn's reveal still stands
    if (t.reveal == 0 && p.revealTime() != 0) t.reveal = p.revealTime();
    if (t.naming == 0 && t.reveal != 0 && p.answered()) {
      t.naming = now;
      t.returningAtNaming = !particles().particles.empty() && particles().particles[0].state == 2;
    }
    if (t.naming != 0 && t.answerEnd == 0 && !scene::soundPlaying(sound(name + "_end"))) t.answerEnd = now;
  };
  choose("birds");
  const uint64_t start = core().categoryStart();
  for (int round = 0; round < 3; ++round) {
    if (round > 0) {
      ASSERT_TRUE(untilRest("turn")) << round;
    }
    chase();
    ASSERT_NE(core().revealTime(), 0u) << "the sweep left the picture covered";
  }
  ASSERT_TRUE(until([&] { return core().stage() == GuessSoundStage::Panel; }));
  onFrame = nullptr;

  ASSERT_EQ(turns.size(), 3u);
  std::set<std::string> names;
  for (const Turn& t : turns) names.insert(t.name);
  EXPECT_EQ(names, (std::set<std::string>{"sparrow", "owl", "crow"}));

  // One frame is 1000 / 90 ms: "more than N ms" shows within two frames of N.
  struct Gap {
    const char* what;
    uint64_t from, to;
    uint64_t atLeast;
    uint64_t slack = 23;
  };
  // The panel's step runs only once the black cover is up, a spoken
  // category and a fade after the start.
  std::vector<Gap> gaps = {{"panel hides", start, panelHidden, 1000, 300}, {"prompt", start, firstSoundStart, 4000}};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    gaps.push_back({"naming", turns[i].reveal, turns[i].naming, 2000});
    if (i + 1 < turns.size()) gaps.push_back({"reset", turns[i].reveal, turns[i].reset, 5000});
  }
  for (const Gap& g : gaps) {
    ASSERT_NE(g.to, 0u) << g.what;
    EXPECT_GT(g.to - g.from, g.atLeast) << g.what;
    EXPECT_LE(g.to - g.from, g.atLeast + g.slack) << g.what;
  }
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const Turn& t = turns[i];
    SCOPED_TRACE(t.name);
    EXPECT_NE(t.soundStart, 0u);
    EXPECT_EQ(t.firstSoundEnd, 1u) << "the picture's sound waited for the prompt";
    const bool last = i + 1 == turns.size();
    EXPECT_EQ(t.returningAtNaming, !last) << "particles return after the naming unless it was the last";
    if (last) continue;
    EXPECT_GT(t.next - t.reveal, 4000u);
    EXPECT_GE(t.next, t.answerEnd) << "the next picture waits for the answer to end";
  }
  EXPECT_TRUE(sentMessage("show_pause"));
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_TRUE(core().options().isActive() || untilRest("panel"));
}

TEST_F(GuessSoundTest, ACategoryOfOnePictureEndsWithTheWinSpriteAndLeavesTheParticlesAway) {
  open();
  choose("tools");
  ASSERT_EQ(core().pictures().size(), 1u);
  chase();
  ASSERT_TRUE(until([&] { return core().answered(); }));
  EXPECT_TRUE(scene::soundPlaying(sound("hammer_end")));
  ASSERT_TRUE(until([&] { return core().endShown(); }));
  ofxInteractiveObject* win = game->gameScene()->getObject("playing_sound_layer", "win");
  ASSERT_TRUE(until([&] { return win->getScale().x > 0.5f; }));
  EXPECT_EQ(particles().presentCount, 0u) << "no particle came back over the last picture";
  ASSERT_TRUE(until([&] { return core().stage() == GuessSoundStage::Panel; }));
  EXPECT_EQ(win->getTargetScale().x, 0) << "the win sprite went with the category";
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_TRUE(untilRest("panel"));
}

// Particles away (flown off and held there) out of the sample's 60: the rest
// scatter only while some, but fewer than a fifth, stay in place.
TEST_F(GuessSoundTest, TheRestScatterOnlyWhenFewerThanAFifthStayInPlace) {
  struct Case {
    unsigned away;
    bool scatters;
  };
  open();
  choose("music");
  const unsigned count = particles().particleCount;
  ASSERT_EQ(count, 60u);
  for (const Case c : {Case{0, false}, Case{30, false}, Case{48, false}, Case{49, true}, Case{59, true}}) {
    SCOPED_TRACE(c.away);
    particles().resetAll();
    for (unsigned i = 0; i < c.away; ++i) {
      effects::FleeParticle& p = particles().particles[i];
      p.moving = true;
      p.state = 1;
      p.present = false;
    }
    game->update();  // counts what is in place
    const unsigned inPlace = particles().presentCount;
    EXPECT_EQ(inPlace, count - c.away);
    frame();  // the turn step sees that count
    unsigned stillHome = 0;
    for (const effects::FleeParticle& p : particles().particles) stillHome += !p.moving;
    EXPECT_EQ(stillHome == 0, c.scatters) << stillHome << " at home";
  }
}

}  // namespace
}  // namespace guess_sound_test
