// The live piano headless on the stepped clock with the generated sample
// content: the intro (zoom, lights, the cow and the pig singing at half and
// three quarters of the intro song), the singing frames, held keys and pads
// through the touch tracker, the note quiz, the lights, and the content
// the game does without.

#include <algorithm>

#include "tests/games/action/live_piano/PianoFixture.h"

using namespace action::live_piano;
using piano_test::Finger;
using piano_test::PianoTest;
using piano_test::WithoutObject;

namespace {

// SetUp has already opened the game and run its first frame, so the test starts in Zoom. It then
// runs one frame per loop pass until the intro is done, tapping as it goes, and checks each frame
// by the state it is in.
TEST_F(PianoTest, TheIntroZoomsThenTheCowAndThePigSingDuringTheSongAndNothingAnswersUntilItEnds) {
  LogRecorder log;
  ASSERT_EQ(play().state(), PianoState::Zoom);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "show_pause"), 1);
  EXPECT_EQ(play().singer().selectedName(), "piano");
  EXPECT_EQ(alpha("piano", "selection"), 255) << "shown from the first frame";
  ofxInteractiveObject* start = object("piano_body", "start");

  int zoomFrames = 0;
  // The song position on the previous song frame. Together with the current one it brackets a
  // crossing: lastP 0.499 and p 0.503 mean that the cow began on the first frame past one half.
  float lastP = 0;
  bool cowSeen = false, pigSeen = false;
  std::vector<float> zooms;
  // The stages in the order they came, each once.
  std::vector<PianoState> stages = {play().state()};
  // The limit of 5000 passes keeps an intro that never ends from hanging the test; the assertion
  // after the loop then fails.
  for (int i = 0; i < 5000 && !play().introDone(); ++i) {
    // A tap every few frames: nothing answers during the intro.
    if (i % 7 == 0) hold({{1, key("la")}, {2, pad("pig")}});
    if (i % 7 == 3) hold({});
    // hold() runs a frame itself, so frame() is called only on the other passes and each pass
    // advances the clock exactly once. The fingers stay down on passes 0 to 2 of every seven and
    // are up on 3 to 6.
    if (i % 7 != 0 && i % 7 != 3) frame();
    if (play().state() != stages.back()) stages.push_back(play().state());
    // The checks below hold only during the intro, and the frame that ends it may already break
    // them.
    if (play().introDone()) break;
    EXPECT_TRUE(play().heldNow().empty());
    EXPECT_EQ(alpha("piano_body", "la"), 255);
    if (play().state() == PianoState::Zoom) {
      ++zoomFrames;
      zooms.push_back(play().zoom());
      // Neither flag is set during the zoom: the lights have been told neither to come on nor to
      // fade.
      EXPECT_FALSE(play().lights().onFlag() || play().lights().offFlag());
      EXPECT_TRUE(start->isFinished()) << "the song waits for the zoom";
      EXPECT_FALSE(play().cowSung() || play().pigSung() || play().singer().singing());
      continue;
    }
    // A finished song counts as fully played, whatever its playback position reads by then.
    const float p = start->isFinished() ? 1.0f : start->getPlaybackPosition();
    // The seen flag limits these checks to the first frame on which the cow has sung; on later
    // frames lastP is past one half as well.
    if (play().cowSung() && !cowSeen) {
      cowSeen = true;
      EXPECT_GT(p, 0.5f);
      EXPECT_LE(lastP, 0.5f);
      EXPECT_EQ(play().singer().selectedName(), "cow");
      EXPECT_TRUE(play().singer().singing());
    }
    if (play().pigSung() && !pigSeen) {
      pigSeen = true;
      EXPECT_GT(p, 0.75f);
      EXPECT_LE(lastP, 0.75f);
      EXPECT_EQ(play().singer().selectedName(), "pig");
    }
    // Set only after the checks, so that they compare with the frame before. Zoom frames skip this
    // line, which leaves 0 for the first song frame.
    lastP = p;
  }
  ASSERT_TRUE(play().introDone());
  EXPECT_TRUE(cowSeen && pigSeen);
  EXPECT_GT(zoomFrames, 30);
  ASSERT_FALSE(zooms.empty());
  EXPECT_LT(zooms.front(), 0.5f) << "the piano grows into view";
  EXPECT_FLOAT_EQ(play().zoom(), 1.0f);
  EXPECT_EQ(play().singer().selectedName(), "piano");
  EXPECT_TRUE(play().lights().offFlag()) << "the intro's lights have faded";
  EXPECT_TRUE(pressLines(log).empty());
  // The loop can end on a pass with both fingers still down, so they are lifted before waiting for
  // rest.
  hold({});
  ASSERT_TRUE(toPlay());
  if (play().state() != stages.back()) stages.push_back(play().state());
  EXPECT_EQ(stages, (std::vector<PianoState>{PianoState::Zoom, PianoState::Song, PianoState::Play}));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "show_pause"), 1);
}

// The frame of the character shown now (the one of its five at full opacity).
int shownFrame(PianoTest* t, ofxInteractiveLayer* layer) {
  // Stays 0 when none of the five is at full opacity, which no expected frame number matches.
  int shown = 0;
  for (int f = 1; f <= 5; ++f) {
    if (layer->getObject(layer->getName() + std::to_string(f))->getTargetColor().a == 255) {
      EXPECT_EQ(shown, 0) << "two frames shown";
      shown = f;
    }
  }
  (void)t;
  return shown;
}

// Records the shown frame and the clock at each change while one key's song runs, then compares
// the whole sequence and the time between neighbours.
TEST_F(PianoTest, ASongShowsTheFramesUpAndDownOneStepAfterEachSixtyMilliseconds) {
  ASSERT_TRUE(toPlay());
  ofxInteractiveLayer* piano = game->gameScene()->getLayer("piano");
  EXPECT_EQ(shownFrame(this, piano), 1);
  const uint64_t pressed = ofGetElapsedTimeMillis();  // the song starts with the press
  hold({{1, key("mi")}});
  ASSERT_TRUE(play().singer().singing());
  // hold() has already run the frame of the press, so the sequence begins with the picture shown
  // on that frame.
  std::vector<int> frames{shownFrame(this, piano)};
  std::vector<uint64_t> changed{pressed};
  hold({});
  ASSERT_TRUE(until([&] {
    const int f = shownFrame(this, piano);
    // The change is recorded before the singing check, so a return to the first frame still counts
    // when the song ends on that very frame.
    if (f != frames.back()) {
      frames.push_back(f);
      changed.push_back(ofGetElapsedTimeMillis());
    }
    return !play().singer().singing();
  }));
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
  for (std::size_t i = 1; i < changed.size(); ++i) {
    EXPECT_GT(changed[i] - changed[i - 1], 60u) << i;
    // At 90 frames a second a frame takes about 11.1 ms: five frames (55.6 ms) are too few and the
    // sixth (66.7 ms) shows the change, so one frame of slack, rounded up to 12, is enough.
    EXPECT_LE(changed[i] - changed[i - 1], 60u + 12u) << "the first frame after 60 ms: " << i;
  }
}

// Fingers frame by frame, and the presses the game heard.
struct HeldCase {
  const char* what;
  std::vector<std::vector<std::pair<int, std::string>>> frames;  // finger id, point name
  std::vector<std::string> heard;  // "key <note> in <character>", "<character> asks"
  // The character that must be selected once the case's last frame has run.
  const char* selected;
};

// Plays each case as a script, one hold() per listed frame, and compares the game's own log lines
// with the expected presses. All cases share one game, so each must leave it as the next expects
// it: piano selected and at rest.
TEST_F(PianoTest, KeysAndPadsAnswerNewPressesOnlyAndInTheSelectedVoice) {
  ASSERT_TRUE(toPlay());
  // Functions rather than stored points, so each position is worked out from the objects when its
  // frame is built.
  const std::map<std::string, std::function<ofVec2f()>> points = {
      {"do", [&] { return key("do"); }},
      {"re", [&] { return key("re"); }},
      {"la", [&] { return key("la"); }},
      {"mi", [&] { return key("mi"); }},
      {"la covered", [&] { return keyUnderCover("la"); }},
      {"cow pad", [&] { return pad("cow"); }},
      {"pig pad", [&] { return pad("pig"); }},
      {"piano pad", [&] { return pad("piano"); }},
  };
  const HeldCase cases[] = {
      {"a hold plays once", {{{1, "la"}}, {{1, "la"}}, {{1, "la"}}, {}}, {"key la in piano"}, "piano"},
      {"lift and press again replays", {{{1, "la"}}, {}, {{1, "la"}}, {}}, {"key la in piano", "key la in piano"}, "piano"},
      {"two fingers sound two keys", {{{1, "do"}, {2, "la"}}, {{1, "do"}, {2, "la"}}, {}},
       {"key do in piano", "key la in piano"}, "piano"},
      {"a finger sliding to the next key plays it", {{{1, "do"}}, {{1, "re"}}, {}},
       {"key do in piano", "key re in piano"}, "piano"},
      {"a key under the cover is silent", {{{1, "la covered"}}, {}}, {}, "piano"},
      {"a pad selects its character, whose voice the keys take", {{{1, "pig pad"}}, {}, {{1, "mi"}}, {}},
       {"pig asks", "key mi in pig"}, "pig"},
      {"sliding from pad to pad keeps the character until pressed again",
       {{{1, "pig pad"}}, {{1, "cow pad"}}, {{1, "cow pad"}}, {}, {{1, "cow pad"}}, {}}, {"pig asks", "cow asks"}, "cow"},
      {"a held pad asks once", {{{1, "piano pad"}}, {{1, "piano pad"}}, {}}, {"piano asks"}, "piano"},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case keeps the presses of earlier cases, and the tap that returns to
    // the piano, out of this comparison.
    LogRecorder log;
    std::string selectedMid;
    for (const auto& fingers : c.frames) {
      std::vector<Finger> held;
      for (const auto& [id, name] : fingers) held.push_back({id, points.at(name)()});
      hold(held);
    }
    // The fixture remembers which fingers are down, so one left over would be a move instead of a
    // press in the next case.
    hold({});
    std::vector<std::string> heard;
    for (std::string line : pressLines(log)) {
      const std::size_t asks = line.find(" asks ");
      // Cuts off the asked note, which varies: in "cow asks mi" the match is at 3, and 3 + 5
      // characters leave "cow asks". Key lines are kept whole.
      heard.push_back(asks == std::string::npos ? line : line.substr(0, asks + 5));
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(play().singer().selectedName(), c.selected);
    // Back to the piano for the next case.
    if (play().singer().selectedName() != "piano") tap(pad("piano"));
    ASSERT_TRUE(toPlay());
  }
}

TEST_F(PianoTest, HeldKeysShowTheirPressedPicturesAndTheLightsComeOnAndFade) {
  ASSERT_TRUE(toPlay());
  ASSERT_TRUE(play().lights().offFlag());
  hold({{1, key("do")}, {2, key("la")}});
  // A pressed key is a swap of two objects: the plain picture goes to alpha 0 and its "_active"
  // twin to 255.
  for (const char* note : {"do", "la"}) {
    EXPECT_EQ(alpha("piano_body", note), 0) << note;
    EXPECT_EQ(alpha("piano_body", std::string(note) + "_active"), 255) << note;
  }
  EXPECT_EQ(alpha("piano_body", "mi"), 255);
  EXPECT_TRUE(play().lights().onFlag()) << "the first press lights them";
  EXPECT_TRUE(play().lights().anyOnPlaying());
  // The same ids at the same points are moves, not new presses. 120 frames are about 1.3 seconds,
  // time for the lights to rise.
  for (int i = 0; i < 120; ++i) hold({{1, key("do")}, {2, key("la")}});
  EXPECT_TRUE(play().lights().onFlag());
  EXPECT_GT(play().lights().opacity(0), 200) << "on while held";
  // Leaving finger 1 out of the list lifts it; finger 2 alone must keep the lights on.
  hold({{2, key("la")}});
  EXPECT_EQ(alpha("piano_body", "do"), 255) << "lifted";
  EXPECT_EQ(alpha("piano_body", "do_active"), 0);
  EXPECT_EQ(alpha("piano_body", "la_active"), 255);
  EXPECT_TRUE(play().lights().onFlag());
  hold({});
  EXPECT_EQ(alpha("piano_body", "la"), 255);
  EXPECT_EQ(alpha("piano_body", "la_active"), 0);
  EXPECT_TRUE(play().lights().offFlag()) << "the first empty frame lets them fade";
  // The off flag is set when the fade begins, so the opacities are compared with 0 only after no
  // light is playing any more.
  ASSERT_TRUE(until([&] { return !play().lights().anyPlaying(); }));
  for (int light = 0; light < PianoLights::kLights; ++light) EXPECT_EQ(play().lights().opacity(light), 0) << light;
}

// Each round asks, asks again without an answer, answers correctly, asks once more and then
// answers wrongly, reading the quiz's state after each step.
TEST_F(PianoTest, AFoundNoteIsNotAskedNextWhileAMissedOneIsAskedAgain) {
  ASSERT_TRUE(toPlay());
  std::set<std::string> asked;
  for (int round = 0; round < 12; ++round) {
    const std::string character = round % 2 ? "cow" : "pig";
    tap(pad(character));
    const std::string note = play().quiz().askedNote();
    ASSERT_FALSE(note.empty());
    asked.insert(note);
    EXPECT_FALSE(object(character, note)->isFinished()) << "the character sings the asked note";
    EXPECT_TRUE(play().singer().singing());
    tap(pad(character));
    EXPECT_EQ(play().quiz().askedNote(), note) << "not found yet: asked again";
    tap(key(note));
    EXPECT_TRUE(play().quiz().noteFound());
    tap(pad(character));
    EXPECT_NE(play().quiz().askedNote(), note) << "found: one of the other six";
    // Picks a key that is surely wrong: "do", or "re" when "do" itself was asked.
    tap(key(play().quiz().askedNote() == "do" ? "re" : "do"));
    EXPECT_FALSE(play().quiz().noteFound());
    ASSERT_TRUE(toPlay());
  }
  EXPECT_GT(asked.size(), 2u) << "the questions vary";
}

TEST_F(PianoTest, ALiftedFingerDoesNotLetGoOfAKeyTheMouseHolds) {
  ASSERT_TRUE(toPlay());
  // The mouse goes straight to the game while fingers go through the touch tracker, so the key is
  // held by two separate inputs.
  game->mousePressed(static_cast<int>(key("si").x), static_cast<int>(key("si").y), 0);
  frame();
  EXPECT_EQ(alpha("piano_body", "si_active"), 255);
  hold({{3, key("si")}});  // a finger on the same key, lifted again
  hold({});
  EXPECT_EQ(alpha("piano_body", "si_active"), 255) << "the mouse still holds it";
  EXPECT_EQ(play().heldBefore().count("si"), 1u);
  game->mouseReleased(static_cast<int>(key("si").x), static_cast<int>(key("si").y), 0);
  frame();
  EXPECT_EQ(alpha("piano_body", "si_active"), 0) << "no point on it any more";
  // A finger down is a held point from its first frame.
  LogRecorder log;
  hold({{4, key("fa")}});
  EXPECT_EQ(pressLines(log), (std::vector<std::string>{"key fa in piano"}));
  hold({});
}

// Content the game does without: a missing cover shields no key; a missing
// intro song ends the intro after the zoom.
TEST_F(PianoTest, WithoutTheCoverEveryPartOfAKeySounds) {
  // SetUp has already opened a game on the full content. It is dropped before the layer file is
  // edited, and open() then loads the edited layer; the file is restored when noCover goes out of
  // scope.
  game.reset();
  WithoutObject noCover("piano_cover", "cover");
  // Without this check, a cover that was never taken out of the file would go unnoticed here.
  ASSERT_TRUE(noCover.removed());
  open();
  ASSERT_TRUE(toPlay());
  LogRecorder log;
  // Just below the key's upper edge, higher than the point that key() gives, which is below the
  // cover.
  tap(ofVec2f(centre("piano_body", "la").x, object("piano_body", "la")->getPosition().y + 40));
  EXPECT_EQ(pressLines(log), (std::vector<std::string>{"key la in piano"}));
}

TEST_F(PianoTest, WithoutTheIntroSongTheIntroEndsAfterTheZoom) {
  game.reset();
  WithoutObject noSong("piano_body", "start");
  ASSERT_TRUE(noSong.removed());
  open();
  ASSERT_TRUE(until([&] { return play().state() != PianoState::Zoom; }));
  // The wait stops at the first state found after Zoom, so Play here means that the Song state was
  // passed over.
  EXPECT_EQ(play().state(), PianoState::Play);
  EXPECT_EQ(play().singer().selectedName(), "piano");
  ASSERT_TRUE(toPlay());
  LogRecorder log;
  // A key must still answer after the shortened intro, in the piano's voice.
  tap(key("re"));
  EXPECT_EQ(pressLines(log), (std::vector<std::string>{"key re in piano"}));
}

}  // namespace
