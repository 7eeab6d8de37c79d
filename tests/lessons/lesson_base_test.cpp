// The lesson base with a stub lesson on the stepped clock: stage navigation,
// the end panel, the control hit rule, voices and the tutor's repeat button,
// the praise rays, the start position and missing animation templates.

#include "LessonTestSupport.h"
#include "lessons/core/LessonBase.h"
#include "tests/support/LogRecorder.h"

#include <algorithm>

using lesson_test::CheckersStub;
using lesson_test::ChessStub;
using lessons::LessonBase;

namespace {

// Brings a lesson up to the state a user would find it in, with its controls and tutor shown, so
// each test starts from rest. The stub records its stage calls in `calls`, and the listener
// collects the lesson's task events in `events`; tests compare both as exact lists, so order and
// repetition count.
template <class Stub>
class BaseFixture : public lesson_test::SceneFixture {
 protected:
  explicit BaseFixture(const char* path = "Chess/game.xml", int stages = 3) : SceneFixture(path), stageCount(stages) {}

  void SetUp() override {
    SceneFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // code below would run on with a scene that failed to load.
    if (HasFatalFailure()) return;
    lesson = std::make_unique<Stub>(stageCount);
    // Attached before setup so that no event can be missed; TearDown takes it off again while both
    // the lesson and the fixture still exist.
    ofAddListener(lesson->taskEvent, this, &BaseFixture::onTask);
    lesson->setup(scene.get(), "task1", L"Description");
    lesson->showBoard();
    perFrame = [this] { lesson->update(); };
    // Controls and tutor have appeared.
    ASSERT_TRUE(until([this] {
      // The tutor, the exit button and the board finish independently, so all three are waited
      // for. A tap before the exit button reaches its full scale might not count as a hit.
      return lesson->tutor.shown && control("exit_learn_task_btn")->getScale().x == 1 &&
             !lesson->basePlayer.isPlaying("show_board_scale");
    }));
    // Drops whatever the start-up logged, so a test's expected list holds only the calls it causes
    // itself.
    lesson->calls.clear();
  }
  void TearDown() override {
    // The lesson is null when SetUp gave up early, hence the test before the listener is removed.
    if (lesson) ofRemoveListener(lesson->taskEvent, this, &BaseFixture::onTask);
  }
  void onTask(std::string& text) { events.push_back(text); }

  ofxInteractiveObject* control(const std::string& name) { return object("learn", name); }
  // Presses and releases at the object's middle with no frame in between. On return a click
  // animation can have started but not ended, which the tests use to tell what happens at once
  // from what waits for the click.
  void tap(const std::string& layer, const std::string& name) {
    ofVec2f p = centre(layer, name);
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  void tapControl(const std::string& name) { tap("learn", name); }
  // Frames until nothing of the base player runs any more.
  void settle() {
    // Waits only for names containing "_click" and for the two end panel animations; others, such
    // as "showStage", may still be running afterwards. The tutor has a player of its own, which is
    // not looked at here.
    ASSERT_TRUE(until([this] {
      auto& running = lesson->basePlayer.getAnimations();
      return std::none_of(running.begin(), running.end(),
                          [](const Animation& a) { return a.name.find("_click") != std::string::npos; }) &&
             !lesson->basePlayer.isPlaying("show_end_task_buttons") && !lesson->basePlayer.isPlaying("hide_end_task");
    }));
  }
  void openEndPanel() {
    lesson->showEndTask();
    settle();
  }

  int stageCount;
  // A member of the derived fixture, so it is destroyed before the base fixture's members, among
  // them the scene whose objects it uses.
  std::unique_ptr<Stub> lesson;
  std::vector<std::string> events;
};

using ChessBase = BaseFixture<ChessStub>;

// Four stages instead of three, so stage index 2, the last one in the chess fixture, has a
// successor here.
class CheckersFourStages : public BaseFixture<CheckersStub> {
 protected:
  CheckersFourStages() : BaseFixture("Checkers/game.xml", 4) {}
};

}  // namespace

TEST_F(ChessBase, SetupWritesTheTextsAndShrinksTheEndPanel) {
  // The escapes spell the Russian word for "stage". Stage indexes count from 0 but the text counts
  // from 1, so stage 0 reads as number 1.
  EXPECT_EQ(control("stage_text")->getText(), L"\u042D\u0422\u0410\u041F 1");
  EXPECT_EQ(control("task_decription_text")->getText(), L"Description");
  for (const char* big : {"repeat_stage_big_btn", "next_stage_big_text", "exit_learn_task_big_btn"}) {
    EXPECT_EQ(control(big)->getScale().x, 0) << big;
  }
  // Every object of layer "learn" whose name holds "btn" or "text" is a control, in layer order.
  std::vector<std::string> names;
  for (ofxInteractiveObject* c : lesson->controls) names.push_back(c->getName());
  EXPECT_EQ(names.front(), "stage_text");
  EXPECT_NE(std::find(names.begin(), names.end(), "stage_big_text"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "board"), names.end());
  EXPECT_EQ(lesson->board->x, 540);
  EXPECT_EQ(lesson->board->boardObject, control("board"));
}

TEST_F(ChessBase, SmallButtonsNavigateWhenTheirClickEnds) {
  struct Case {
    int from;
    const char* button;
    int to;
    std::vector<std::string> calls;
  } cases[] = {
      {0, "next_stage_btn", 1, {"reset 0", "setup 1"}},
      {1, "next_stage_btn", 2, {"reset 1", "setup 2"}},
      {2, "next_stage_btn", 2, {}},  // hidden on the last stage
      {2, "back_stage_btn", 1, {"reset 2", "setup 1"}},
      {0, "back_stage_btn", 0, {}},  // hidden on the first stage
      {1, "repeat_stage_btn", 1, {"reset 1", "setup 1"}},
      {1, "exit_learn_task_btn", 1, {"reset 1"}},
  };
  // The stage is written directly, which logs nothing, and both logs are emptied, so every row
  // stands alone. From stage 0, "next_stage_btn" must give "reset 0" and then "setup 1": the old
  // stage is cleared before the new one is built.
  for (const Case& c : cases) {
    lesson->stage = c.from;
    lesson->calls.clear();
    events.clear();
    tapControl(c.button);
    tapControl(c.button);  // a second tap while the click runs is ignored
    // No frame has passed since the taps, so any call found here would have come from the touch
    // itself and not from the end of the click.
    EXPECT_TRUE(lesson->calls.empty()) << "acts only when the click ends";
    settle();
    EXPECT_EQ(lesson->stage, c.to) << c.button << " from " << c.from;
    EXPECT_EQ(lesson->calls, c.calls) << c.button << " from " << c.from;
  }
  // The events are emptied for each row, so this sees only the last one, the exit. Two taps must
  // still raise a single event.
  EXPECT_EQ(events, std::vector<std::string>{"exit_learn_task_btn_click"});
}

TEST_F(ChessBase, HiddenButtonsGiveNoClickAndTheHitRuleNeedsScaleAndAlpha) {
  lesson->stage = 2;
  tapControl("next_stage_btn");
  EXPECT_FALSE(lesson->basePlayer.isPlaying("next_stage_btn_click"));
  lesson->stage = 0;
  tapControl("back_stage_btn");
  EXPECT_FALSE(lesson->basePlayer.isPlaying("back_stage_btn_click"));

  ofxInteractiveObject* repeat = control("repeat_stage_btn");
  // The limit lies between the two alphas tried: 99 gives no click, 100 does. The scale is 1 in
  // both cases, so alpha alone decides.
  repeat->setTargetColor(ofColor(255, 255, 255, 99), true);
  tapControl("repeat_stage_btn");
  EXPECT_FALSE(lesson->basePlayer.isPlaying("repeat_stage_btn_click"));
  repeat->setTargetColor(ofColor(255, 255, 255, 100), true);
  tapControl("repeat_stage_btn");
  EXPECT_TRUE(lesson->basePlayer.isPlaying("repeat_stage_btn_click"));
  EXPECT_TRUE(soundPlaying("click"));
  settle();

  // Silences the click sound of the previous tap, so what is heard next comes from the exit
  // button, which has a sound of its own.
  stopSounds();
  tapControl("exit_learn_task_btn");
  EXPECT_TRUE(soundPlaying("menu_back"));
}

// The lesson never rests while it runs (its tutor hovers), so it says once,
// after showControls, when its controls take touches.
TEST_F(ChessBase, TheControlsSayOnceWhenTheyTakeInput) {
  ASSERT_TRUE(until([&] { return lesson->controlsTakeInput(); })) << "shown in SetUp";
  ::LogRecorder log;
  const std::string line = "lesson: controls take input";
  lesson->showControls();  // grows them again from nothing
  EXPECT_FALSE(lesson->controlsTakeInput());
  // Counts frames in which the lesson claims to take input while the exit button is still growing.
  // One such frame would make the log line appear too early for whoever waits on it before
  // tapping.
  int framesTakingWhileShowing = 0;
  ASSERT_TRUE(until([&] {
    if (lesson->controlsTakeInput() && lesson->basePlayer.isPlaying("show_exit_button_scale")) {
      ++framesTakingWhileShowing;
    }
    return log.count(line) == 1;
  }));
  EXPECT_EQ(framesTakingWhileShowing, 0);
  EXPECT_EQ(control("exit_learn_task_btn")->getScale().x, 1);
  // Runs on well past the announcement, since a line written on every frame with ready controls
  // would also have passed the wait above.
  frames(60);
  EXPECT_EQ(log.count(line), 1) << "said once";

  // Each of them holds it back: the tutor not shown, the exit dimmed.
  lesson->tutor.shown = false;
  EXPECT_FALSE(lesson->controlsTakeInput());
  lesson->tutor.shown = true;
  // One below the alpha of 100 at which a control can be hit, so readiness follows the same limit
  // as the taps.
  control("exit_learn_task_btn")->setTargetColor(ofColor(255, 255, 255, 99), true);
  EXPECT_FALSE(lesson->controlsTakeInput());
  control("exit_learn_task_btn")->setTargetColor(ofColor(255, 255, 255, 255), true);
  ASSERT_TRUE(lesson->controlsTakeInput());

  // Said, the exit takes the very next tap.
  tapControl("exit_learn_task_btn");
  ASSERT_TRUE(until([&] { return !events.empty(); }, 60));
  EXPECT_EQ(events[0], "exit_learn_task_btn_click");
}

TEST_F(ChessBase, EndPanelOffersNextAndTheSmallButtonsWaitForIt) {
  // The middle of three stages: there is a next one, so the panel must offer "next" and keep the
  // exit button at scale 0.
  lesson->stage = 1;
  openEndPanel();
  EXPECT_TRUE(lesson->endPanelOpen);
  EXPECT_FALSE(lesson->endPanelShowsExit);
  // 0.7f * 255 is just under 178.5 and the cast cuts it to 178; rounding in the lesson would give
  // a different value.
  EXPECT_EQ(lesson->endPanelAlpha, static_cast<int>(0.7f * 255));
  EXPECT_EQ(control("next_stage_big_btn")->getScale().x, 1);
  EXPECT_EQ(control("exit_learn_task_big_btn")->getScale().x, 0);

  // The small buttons click but do not navigate while the panel is open.
  tapControl("repeat_stage_btn");
  settle();
  EXPECT_TRUE(lesson->calls.empty());

  tapControl("next_stage_big_btn");
  // Unlike the small buttons, the big one acts on the tap itself: the old stage is reset and the
  // number goes from 1 to 2 at once. The new stage is set up only when the panel has finished
  // hiding, so "setup 2" is absent until after settle.
  EXPECT_EQ(lesson->calls, std::vector<std::string>{"reset 1"});
  EXPECT_EQ(lesson->stage, 2);
  settle();
  EXPECT_FALSE(lesson->endPanelOpen);
  EXPECT_EQ(lesson->calls, (std::vector<std::string>{"reset 1", "setup 2"}));
  EXPECT_EQ(control("next_stage_big_btn")->getScale().x, 0);

  // The big repeat button enters the stage again with the flag set.
  lesson->calls.clear();
  openEndPanel();
  // Stage 2 is the last one, yet repeating works from its panel too. The stage number stays the
  // same and the stub's "repeat" suffix shows the flag that a plain entry does not carry.
  tapControl("repeat_stage_big_btn");
  settle();
  EXPECT_EQ(lesson->calls, (std::vector<std::string>{"reset 2", "setup 2 repeat"}));
}

TEST_F(ChessBase, TheLastStagesEndPanelOffersExit) {
  lesson->stage = 2;
  openEndPanel();
  EXPECT_TRUE(lesson->endPanelShowsExit);
  EXPECT_EQ(control("exit_learn_task_big_btn")->getScale().x, 1);
  EXPECT_EQ(control("next_stage_big_btn")->getScale().x, 0);
  // Nothing is awaited before the checks, so the event and the reset must both come with the tap.
  // The event carries the small exit button's name, so listeners need to know only one text for
  // leaving.
  tapControl("next_stage_big_btn");  // under the exit button, which takes the tap
  EXPECT_EQ(events, std::vector<std::string>{"exit_learn_task_btn_click"});
  EXPECT_EQ(lesson->calls, std::vector<std::string>{"reset 2"});
  EXPECT_EQ(lesson->stage, 2);
}

TEST_F(ChessBase, HidingTheEndPanelNeverRaisesItsBackground) {
  lesson->stage = 0;
  openEndPanel();
  // Taking the animation's value as it is would make the background jump up from 40 before fading.
  // The largest alpha over all frames of the hiding is compared, since a single bright frame is
  // what would be seen as a flash.
  lesson->endPanelAlpha = 40;  // lower than the hide animation starts
  tapControl("repeat_stage_big_btn");
  int highest = 0;
  ASSERT_TRUE(until([&] {
    highest = std::max(highest, lesson->endPanelAlpha);
    return !lesson->endPanelOpen;
  }));
  EXPECT_LE(highest, 40);
}

TEST_F(ChessBase, VoicesMakeTheTutorTalkUntilTheyEnd) {
  ofxInteractiveObject* voice = object("sounds", "right");
  // The second argument decides whether the voice is kept for the tutor's repeat button; it is
  // true here and false for the second voice below.
  lesson->playVoice(voice, true);
  EXPECT_TRUE(lesson->tutor.talking);
  EXPECT_EQ(lesson->repeatVoice, voice);
  ASSERT_EQ(lesson->voices.size(), 1u);
  // A second voice stops the first.
  ofxInteractiveObject* second = object("sounds", "element");
  lesson->playVoice(second, false);
  EXPECT_TRUE(voice->isFinished());
  // Playing a voice that is not to be kept leaves the earlier one in place, so the repeat button
  // still has the first to replay.
  EXPECT_EQ(lesson->repeatVoice, voice);
  ASSERT_TRUE(until([&] { return lesson->voices.empty(); }, 60));
  EXPECT_FALSE(lesson->tutor.talking);
  lesson->clearRepeatVoice();
  EXPECT_EQ(lesson->repeatVoice, nullptr);
}

TEST_F(ChessBase, TheTutorsRepeatButtonReplaysTheKeptVoice) {
  // Before any voice was kept it does nothing.
  tap("bolvik", "repeat_task_btn");
  settle();
  // settle watches only the base player, while this click would run in the tutor's own player. The
  // result is not checked, as the wait is there just to let a click run out before the repeats are
  // counted.
  until([&] { return !lesson->tutor.player.isPlaying("repeat_task_btn_click"); });
  EXPECT_EQ(lesson->repeats, 0);

  ofxInteractiveObject* voice = object("sounds", "right");
  lesson->playVoice(voice, true);
  // The first playing must be over, otherwise the tutor's talking below would prove nothing about
  // the replay.
  ASSERT_TRUE(until([&] { return !lesson->tutor.talking; }, 60));
  tap("bolvik", "repeat_task_btn");
  ASSERT_TRUE(lesson->tutor.player.isPlaying("repeat_task_btn_click"));
  ASSERT_TRUE(until([&] { return lesson->repeats == 1; }, 60));
  // The replayed voice is remembered for as long as it sounds and goes back to null at its end,
  // which the last wait checks.
  EXPECT_EQ(lesson->replayVoice, voice);
  EXPECT_TRUE(lesson->tutor.talking);
  ASSERT_TRUE(until([&] { return lesson->replayVoice == nullptr; }, 60));
}

TEST_F(ChessBase, PraiseRaysTurnByThirtyDegreesASecondPerFamily) {
  // The angles are static, shared by all lessons of a family and left over from earlier tests, so
  // both are set here. Starting at 350 makes the turn cross 360.
  lessons::LearnTask::winRaysAngle = 350;
  lessons::LearnTaskCheckers::winRaysAngle = 10;
  lesson->drawWin();  // no praise: nothing turns
  EXPECT_EQ(lessons::LearnTask::winRaysAngle, 350);
  lesson->showRight();
  // Waiting runs updates but no drawWin, so the angle is still 350 when the counted frames begin.
  ASSERT_TRUE(until([&] { return lesson->winValue > 0; }));
  for (int i = 0; i < 30; ++i) {  // half a second of frames
    frame();
    lesson->drawWin();
  }
  // 30 frames at 60 a second are half a second, which at 30 degrees a second turns the rays by 15:
  // 350 + 15 = 365, wrapped to 5.
  EXPECT_NEAR(lessons::LearnTask::winRaysAngle, 350 + 15 - 360, 0.01);  // wrapped past 360
  EXPECT_EQ(lessons::LearnTaskCheckers::winRaysAngle, 10);
  EXPECT_EQ(control("winRays")->getRotation().z, lessons::LearnTask::winRaysAngle);
  EXPECT_EQ(control("win")->getScale().x, lesson->winValue);
  // The praise ends with its sound.
  ASSERT_TRUE(until([&] { return lesson->winValue == 0; }));
}

TEST_F(ChessBase, StageTitleFollowsItsAnimation) {
  lesson->stage = 1;
  lesson->showStageTitle();
  ASSERT_TRUE(until([&] { return lesson->stageTitleValue == 255; }));
  // The animation only changes `stageTitleValue`; the text and the alpha reach the object when the
  // title is drawn, so it has to be drawn at the peak of 255.
  lesson->drawStageTitle();
  EXPECT_EQ(control("stage_big_text")->getText(), L"\u042D\u0422\u0410\u041F 2");
  EXPECT_EQ(control("stage_big_text")->getColor().a, 255);
  ASSERT_TRUE(until([&] { return lesson->stageTitleValue == 0; }));
}

// The big stage title is drawn with the controls every frame as well as over
// its veil: once the title's animation has faded out it is fully
// transparent, however the frames fell, and stays so for the whole stage.
TEST_F(ChessBase, StageTitleFadesOutCompletelyWhenDrawnEveryFrame) {
  // At lower rates each step is longer and may pass over the animation's last moment, leaving a
  // faint remainder if only the values met on the way were used.
  for (int frameRate : {60, 23, 9}) {
    SCOPED_TRACE(frameRate);
    clock.fixFrameRate(static_cast<float>(frameRate));
    // Steps the clock itself, because here every update must be followed by a draw and the rate
    // changes from round to round.
    auto drawnFrame = [&] {
      clock.stepFrame(static_cast<float>(frameRate));
      lesson->update();
      lesson->draw();
    };
    lesson->showStageTitle();
    bool sawTitle = false;
    // The bound keeps a title that never ends from hanging the test; the assertion after the loop
    // then reports it.
    for (int i = 0; i < 600 && lesson->basePlayer.isPlaying("showStage"); ++i) {
      drawnFrame();
      sawTitle = sawTitle || control("stage_big_text")->getColor().a == 255;
    }
    ASSERT_FALSE(lesson->basePlayer.isPlaying("showStage"));
    EXPECT_TRUE(sawTitle);
    // Drawing goes on after the end, so a title brought back by a later draw would be noticed as
    // well.
    for (int i = 0; i < 30; ++i) drawnFrame();
    EXPECT_EQ(lesson->stageTitleValue, 0);
    EXPECT_EQ(control("stage_big_text")->getColor().a, 0);
  }
}

TEST_F(ChessBase, StartPositionWhiteFirstInTableOrder) {
  lesson->placeStartPosition(true, true);
  // Full sets for both sides: indexes 0 to 15 are white and 16 to 31 black, which is why the first
  // black bishop is looked for at 16.
  ASSERT_EQ(lesson->pieces.size(), 32u);
  EXPECT_EQ(lesson->pieces[0]->kind, lessons::kKindWhiteBishop);
  EXPECT_EQ(lesson->pieces[0]->column, 2);
  EXPECT_EQ(lesson->pieces[0]->row, 7);
  EXPECT_EQ(lesson->pieces[16]->kind, lessons::kKindBlackBishop);
  EXPECT_EQ(lesson->pieces[16]->row, 0);
  struct {
    // White stands on rows 7 and 6, black on rows 0 and 1. In these rows a white kind is one above
    // its black counterpart, such as king 6 and 5. The last entry, without a picture, is an empty
    // cell in the middle.
    int column, row, kind;
    const char* picture;
  } cells[] = {{4, 7, 6, "whiteKing"},   {3, 7, 12, "whiteQueen"}, {0, 7, 14, "whiteRook"},  {6, 7, 8, "whiteKnight"},
               {5, 6, 10, "whitePawn"},  {4, 0, 5, "blackKing"},   {3, 0, 11, "blackQueen"}, {7, 0, 13, "blackRook"},
               {1, 0, 7, "blackKnight"}, {0, 1, 9, "blackPawn"},   {4, 4, 0, nullptr}};
  for (const auto& c : cells) {
    lessons::LessonPiece* piece = lesson->board->pieceAt(c.column, c.row).piece;
    if (c.picture == nullptr) {
      EXPECT_EQ(piece, nullptr);
      continue;
    }
    ASSERT_NE(piece, nullptr) << c.column << "," << c.row;
    EXPECT_EQ(piece->kind, c.kind);
    EXPECT_EQ(piece->element, control(c.picture));
  }
  // The lesson and its board each keep a list of the pieces, so both must be emptied; an entry
  // left in either would point to a piece that is gone.
  lesson->clearPieces();
  EXPECT_TRUE(lesson->pieces.empty());
  EXPECT_TRUE(lesson->board->boardPieces.empty());
  EXPECT_EQ(lesson->selectedPiece, nullptr);
}

TEST_F(ChessBase, ThePiecesFadeInOnceTheBoardHasGrown) {
  // The order matters: the pieces must exist before they can be hidden, and be hidden before the
  // board starts to grow, whose end then shows them.
  lesson->placeStartPosition(false, true);
  lesson->hidePieces();
  lesson->showBoard();
  EXPECT_TRUE(lesson->pieces[0]->isHidden());
  ASSERT_TRUE(until([&] { return !lesson->basePlayer.isPlaying("show_board_scale"); }));
  frame();
  EXPECT_FALSE(lesson->pieces[0]->isHidden());
}

TEST_F(ChessBase, StopScriptStopsEveryRecordOfTheName) {
  lesson->scriptPlayer.load("Chess/learns/animations_tasks.xml");
  // Playing a name again adds a record instead of replacing the running one, so stopping just the
  // first match would leave two running.
  for (int i = 0; i < 3; ++i) lesson->scriptPlayer.play("rook_1_1_start", "showStage");
  lesson->scriptPlayer.play("rook_1_1_end", "showStage");
  LessonBase::stopScript(lesson->scriptPlayer, {"rook_1_1_start"});
  EXPECT_FALSE(lesson->scriptPlayer.isPlaying("rook_1_1_start"));
  EXPECT_TRUE(lesson->scriptPlayer.isPlaying("rook_1_1_end"));
  lesson->scriptPlayer.play("rook_1_1_end", "showStage");
  LessonBase::stopScript(lesson->scriptPlayer, std::vector<std::string>{"rook_1_1_end"});
  EXPECT_FALSE(lesson->scriptPlayer.isPlaying("rook_1_1_end"));
}

TEST_F(CheckersFourStages, NextHidesOnStageThreeAndExitComesAfterTheFourth) {
  // Index 3 is the fourth and last stage, so the next button takes no tap there.
  lesson->stage = 3;
  tapControl("next_stage_btn");
  EXPECT_FALSE(lesson->basePlayer.isPlaying("next_stage_btn_click"));
  lesson->stage = 2;
  openEndPanel();
  // With three stages, index 2 would be the last and offer exit. Here it must still offer next, so
  // the choice has to depend on the lesson's own stage count.
  EXPECT_FALSE(lesson->endPanelShowsExit);
  tapControl("next_stage_big_btn");
  settle();
  EXPECT_EQ(lesson->stage, 3);
  openEndPanel();
  EXPECT_TRUE(lesson->endPanelShowsExit);
}

// A lesson family whose base animation file is missing altogether: every
// template is missing, and each one's end still arrives at the next update.
namespace {
class BareScene : public lesson_test::SceneFixture {};
// The base class takes a pointer to its family's ray angle, so the variable has to outlive the
// lesson; at namespace scope it does.
float noFileAngle = 0;
class NoFileLesson : public LessonBase {
 public:
  NoFileLesson() : LessonBase("Chess/learns/no_such_file.xml", &noFileAngle) {}
  void setupStage(int, bool) override {}
  void resetStage(int) override { ++resets; }
  int resets = 0;
};
}  // namespace

TEST_F(BareScene, MissingTemplatesEndAtOnce) {
  NoFileLesson lesson;
  std::vector<std::string> events;
  auto record = [&](std::string& text) { events.push_back(text); };
  // Declared after the lesson and the event list, so it is destroyed first and unsubscribes while
  // both still exist.
  ofEventListener listener = lesson.taskEvent.newListener(record);
  lesson.setup(scene.get(), "task1", L"");
  lesson.placeStartPosition(false, true);
  lesson.hidePieces();
  lesson.showBoard();
  // A single update has to be enough. Had the end of a missing template never arrived, the pieces
  // would stay hidden and the lesson would wait for good.
  lesson.update();
  EXPECT_FALSE(lesson.pieces[0]->isHidden()) << "the board's grow ended at the next update";
  // The exit button's click template is missing too: it still leaves.
  ofxInteractiveObject* exit = object("learn", "exit_learn_task_btn");
  // Sets the full scale by hand, so the hit rule is met without relying on an animation to make
  // the button appear.
  exit->setTargetScale(1, 1, 1, true);
  ofVec2f p = centre("learn", "exit_learn_task_btn");
  // No press comes first: the release alone starts the click, and the update after it delivers the
  // click's end.
  lesson.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  lesson.update();
  EXPECT_EQ(events, std::vector<std::string>{"exit_learn_task_btn_click"});
  EXPECT_EQ(lesson.resets, 1);
}

TEST_F(ChessBase, PressesPickAPieceOnlyInTheDragStepAndDragsMoveIt) {
  lessons::LearnBoard& board = *lesson->board;
  // All four pieces use the same picture and differ only in kind, so what can be picked depends on
  // the kind and not on the looks. Each piece is entered in both the lesson's list and the board.
  auto put = [&](int kind, int column, int row) {
    auto* piece = new lessons::LessonPiece(control("whiteBishop"), scene.get(), kind);
    lesson->pieces.push_back(piece);
    board.placePiece(piece, column, row);
    return piece;
  };
  lessons::LessonPiece* toy = put(lessons::kKindToy, 2, 2);
  lessons::LessonPiece* plain = put(lessons::kKindNone, 3, 3);
  lessons::LessonPiece* bishop = put(lessons::kKindWhiteBishop, 4, 4);
  lessons::LessonPiece* hidden = put(lessons::kKindBlackPawn, 5, 5);
  hidden->hide();
  // Half a cell is added on both axes so the point falls in the middle, clear of the borders where
  // rounding could choose a neighbour.
  auto cellMiddle = [&](int column, int row) {
    return std::pair<int, int>(static_cast<int>(board.x + (column + 0.5f) * board.cellWidth),
                               static_cast<int>(board.y + (row + 0.5f) * board.cellHeight));
  };
  auto press = [&](int column, int row) {
    auto p = cellMiddle(column, row);
    lesson->mousePressed(p.first, p.second, 0);
  };
  struct Case {
    int stage, step, column, row;
    lessons::LessonPiece* selected;
  } cases[] = {
      {1, 6, 4, 4, bishop},  {1, 6, 5, 5, hidden},   // hidden pieces are picked too
      {1, 6, 2, 2, nullptr}, {1, 6, 3, 3, nullptr},  // never a toy or a plain figure
      {1, 5, 4, 4, nullptr}, {0, 6, 4, 4, nullptr}, {2, 6, 4, 4, nullptr},
  };
  for (const Case& c : cases) {
    lesson->stage = c.stage;
    lesson->step = c.step;
    // Cleared for every row, so a null afterwards means this press picked nothing.
    lesson->selectedPiece = nullptr;
    press(c.column, c.row);
    EXPECT_EQ(lesson->selectedPiece, c.selected) << c.stage << "/" << c.step << " at " << c.column << "," << c.row;
  }
  // A press where nothing qualifies keeps the piece that was selected.
  lesson->stage = 1;
  lesson->step = 6;
  lesson->selectedPiece = bishop;
  press(2, 2);
  EXPECT_EQ(lesson->selectedPiece, bishop);
  // The selected piece's middle follows a drag, off the board too.
  ofVec2f size = control("whiteBishop")->getSize();
  // Columns and rows are fractional during a drag. The piece's corner is placed half a picture
  // left of and above the pointer, so adding half the size back must give 900 and 600.
  lesson->mouseDragged(900, 600, 0);
  EXPECT_NEAR(board.x + bishop->column * board.cellWidth + size.x / 2, 900, 0.01);
  EXPECT_NEAR(board.y + bishop->row * board.cellHeight + size.y / 2, 600, 0.01);
  // The board starts at x 540, so a pointer at 10 puts the piece left of column 0; the position is
  // not held inside the board.
  lesson->mouseDragged(10, 10, 0);
  EXPECT_LT(bishop->column, 0);
  // Outside the drag step a drag moves nothing.
  lesson->step = 5;
  float column = bishop->column;
  lesson->mouseDragged(900, 600, 0);
  EXPECT_EQ(bishop->column, column);
  (void)toy;
  (void)plain;
}
