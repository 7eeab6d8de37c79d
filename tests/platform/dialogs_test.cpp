/*
 * Checks where yes/no questions and message boxes end up: an in-process recorder, a preset answer
 * from the environment, a zenity process or standard error. The fixture gives each test its own
 * scratch folder and can put a scripted zenity there, which leaves its arguments in a file for the
 * test to read back. A test therefore sets up the environment first, makes the dialog call, then
 * compares the answer, the captured standard error and that file. If the file does not exist,
 * zenity was never started.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/EnvironmentGuard.h"

namespace fs = std::filesystem;
using platform::askYesNo;
using platform::showMessageBox;

namespace {

using test_support::EnvironmentGuard;

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values inherited from the developer's session would change the route: a preset answers
    // before zenity is tried, and the no-display case must depend on DISPLAY alone.
    env.unset("TESMIRA_DIALOG_ANSWER");
    env.unset("WAYLAND_DISPLAY");
    // Process id and test name keep tests running in parallel out of each other's files.
    folder = fs::temp_directory_path() / ("tesmira_dialogs_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A stand-in zenity on PATH: writes its arguments, NUL-separated, to a file
  // and ends with the code given in FAKE_ZENITY_EXIT.
  void installFakeZenity(int exitCode) {
    fs::path script = folder / "zenity";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run. The shell's printf repeats its format for each argument, ending every one with a
    // NUL.
    std::ofstream(script) << "#!/bin/sh\n"
                             "printf '%s\\0' \"$@\" > \"$FAKE_ZENITY_ARGS\"\n"
                             "exit \"$FAKE_ZENITY_EXIT\"\n";
    chmod(script.c_str(), 0755);
    // Replaces PATH rather than extending it, so an installed zenity can never be picked up
    // instead.
    env.set("PATH", folder.string());
    env.set("DISPLAY", ":77");
    env.set("FAKE_ZENITY_ARGS", (folder / "args").string());
    env.set("FAKE_ZENITY_EXIT", std::to_string(exitCode));
  }

  std::vector<std::string> fakeZenityArguments() {
    // Splitting on NUL keeps line breaks inside an argument. If the file does not exist, the list
    // is empty.
    std::ifstream in(folder / "args", std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0')) arguments.push_back(argument);
    return arguments;
  }

  EnvironmentGuard env;
  fs::path folder;
};

TEST_F(DialogsTest, RecorderReceivesCallsAndNestedScopesRestoreTheRoute) {
  // The two recorders give opposite answers, so the answer alone tells which one was reached.
  platform::DialogRecorder outer(true);
  platform::ScopedDialogSink outerScope(outer);
  {
    platform::DialogRecorder inner(false);
    platform::ScopedDialogSink innerScope(inner);
    showMessageBox("text one", "caption one");
    EXPECT_FALSE(askYesNo("question", "caption two"));
    showMessageBox("text three", "caption three", platform::DialogIcon::Error);
    ASSERT_EQ(inner.calls.size(), 3u);
    EXPECT_FALSE(inner.calls[0].question);
    EXPECT_EQ(inner.calls[0].text, "text one");
    EXPECT_EQ(inner.calls[0].caption, "caption one");
    EXPECT_EQ(inner.calls[0].icon, platform::DialogIcon::Information);
    EXPECT_TRUE(inner.calls[1].question);
    EXPECT_EQ(inner.calls[1].caption, "caption two");
    EXPECT_EQ(inner.calls[2].icon, platform::DialogIcon::Error);
  }
  // The inner scope has ended: yes can only come from the outer recorder, and its single call
  // shows that the three inner ones did not reach it.
  EXPECT_TRUE(askYesNo("again", "c"));
  ASSERT_EQ(outer.calls.size(), 1u);
  EXPECT_EQ(outer.calls[0].text, "again");
}

TEST_F(DialogsTest, PresetAnswerAnswersWithoutShowingAndPrints) {
  installFakeZenity(0);  // would record a call if it were started
  struct Case {
    const char* preset;
    bool answer;
  };
  // The scripted zenity would exit with 0, which counts as yes, so the "no" row proves that the
  // preset decided.
  for (Case c : {Case{"yes", true}, Case{"no", false}}) {
    env.set("TESMIRA_DIALOG_ANSWER", c.preset);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(askYesNo("Save the game?", "Exit"), c.answer) << c.preset;
    showMessageBox("Board text", "Notice");
    showMessageBox("Careful", "Warned", platform::DialogIcon::Warning);
    showMessageBox("Broken", "Failed", platform::DialogIcon::Error);
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Save the game?"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[message box] Notice: Board text\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[message box: warning] Warned: Careful\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[message box: error] Failed: Broken\n"), std::string::npos) << printed;
  }
  EXPECT_FALSE(fs::exists(folder / "args"));
}

TEST_F(DialogsTest, ZenityGetsTheTextsAsSeparateArgumentsWithoutAShell) {
  installFakeZenity(0);
  const std::string text = "a \"quoted\" $(touch " + (folder / "ran").string() + ") `x` ; & <b>bold</b>\nsecond line";
  EXPECT_TRUE(askYesNo(text, "Caption with 'quotes'"));
  // Comparing whole arguments catches any splitting, expansion or lost line break in the text.
  EXPECT_EQ(fakeZenityArguments(),
            (std::vector<std::string>{"--question", "--no-markup", "--title=Caption with 'quotes'", "--text=" + text}));
  EXPECT_FALSE(fs::exists(folder / "ran"));

  // Each icon is zenity's box of that kind.
  struct IconCase {
    platform::DialogIcon icon;
    const char* kind;
  };
  for (IconCase c :
       {IconCase{platform::DialogIcon::Information, "--info"}, IconCase{platform::DialogIcon::Warning, "--warning"},
        IconCase{platform::DialogIcon::Error, "--error"}}) {
    ::testing::internal::CaptureStderr();
    showMessageBox("plain", "Box", c.icon);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Each start overwrites the file, so this sees the latest box only.
    EXPECT_EQ(fakeZenityArguments(), (std::vector<std::string>{c.kind, "--no-markup", "--title=Box", "--text=plain"}));
  }
}

TEST_F(DialogsTest, ZenityExitCodesDecideTheAnswer) {
  struct Case {
    int exitCode;
    bool answer;
    bool printed;  // nobody saw the question, so it went to standard error
  };
  // Codes 1 and 5 are a plain no; 3 and 255 also give no, but the question must be printed, too.
  for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{5, false, false}, Case{3, false, true},
                 Case{255, false, true}}) {
    installFakeZenity(c.exitCode);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(askYesNo("Continue?", "Q"), c.answer) << c.exitCode;
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("Continue?") != std::string::npos, c.printed) << c.exitCode;
  }
}

TEST_F(DialogsTest, MessageBoxNotConfirmedByZenityIsAlsoPrinted) {
  installFakeZenity(1);  // what zenity returns when it cannot open the display
  ::testing::internal::CaptureStderr();
  // For a question exit code 1 is a silent no, but for a message box it means the text may not
  // have been seen.
  showMessageBox("lost?", "Box");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("lost?"), std::string::npos);
}

TEST_F(DialogsTest, WithoutDisplayOrZenityDialogsGoToStandardError) {
  struct Case {
    const char* name;
    bool display;
    bool zenity;
  };
  for (Case c : {Case{"no display", false, true}, Case{"no zenity", true, false}}) {
    // Run on every pass because it sets DISPLAY and PATH again, so each row lacks just one of the
    // two.
    installFakeZenity(0);
    if (!c.display) env.unset("DISPLAY");
    // This folder is never created, so the search finds nothing.
    if (!c.zenity) env.set("PATH", (folder / "empty").string());
    ::testing::internal::CaptureStderr();
    showMessageBox("Unknown thing", "Caption A");
    EXPECT_FALSE(askYesNo("Really?", "Caption B"));
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Caption A: Unknown thing"), std::string::npos) << c.name;
    EXPECT_NE(printed.find("Caption B: Really? -> no"), std::string::npos) << c.name;
    EXPECT_FALSE(fs::exists(folder / "args")) << c.name;
  }
}

}  // namespace
