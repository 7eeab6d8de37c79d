/*
 * Checks how a file dialog is asked for and answered, with a shell script named zenity in place of
 * the real program. The fixture gives each test a folder of its own and clears variables that
 * would change the outcome. installFakeZenity points PATH and DISPLAY at the script, and
 * fakeZenityArguments reads back what it was called with, so a missing args file means that no
 * zenity ran. Answers may also come from a preset variable or a sink, and both must win over
 * zenity.
 */
#include "platform/fileDialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/EnvironmentGuard.h"

namespace fs = std::filesystem;
using platform::FileDialogRequest;

namespace {

using test_support::EnvironmentGuard;

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.unset("TESMIRA_FILE_DIALOG_ANSWER");
    // With this cleared, DISPLAY alone decides in these tests whether there is a display.
    env.unset("WAYLAND_DISPLAY");
    // The process id and test name keep test programs running at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("tesmira_file_dialogs_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an aborted run could still hold an old args
    // file.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A stand-in zenity on PATH: writes its arguments, NUL-separated, to a
  // file, prints FAKE_ZENITY_PRINT and ends with FAKE_ZENITY_EXIT.
  void installFakeZenity(int exitCode, const std::string& printed) {
    fs::path script = folder / "zenity";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and run.
    std::ofstream(script) << "#!/bin/sh\n"
                             "printf '%s\\0' \"$@\" > \"$FAKE_ZENITY_ARGS\"\n"
                             "printf '%s\\n' \"$FAKE_ZENITY_PRINT\"\n"
                             "exit \"$FAKE_ZENITY_EXIT\"\n";
    chmod(script.c_str(), 0755);
    // PATH holds this folder alone, so an installed zenity cannot be found. The script manages
    // without other folders because printf and exit are built into the shell.
    env.set("PATH", folder.string());
    env.set("DISPLAY", ":77");
    env.set("FAKE_ZENITY_ARGS", (folder / "args").string());
    env.set("FAKE_ZENITY_PRINT", printed);
    env.set("FAKE_ZENITY_EXIT", std::to_string(exitCode));
  }

  // Splits at the NUL written after each argument, so spaces and newlines inside one survive. Each
  // run of the script overwrites the file, so only the last call is seen; with no file the list is
  // empty and at(1) in a test throws.
  std::vector<std::string> fakeZenityArguments() {
    std::ifstream in(folder / "args", std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0')) arguments.push_back(argument);
    return arguments;
  }

  static FileDialogRequest jpegRequest() {
    FileDialogRequest request;
    request.title = "Save the photo";
    request.filters = {{"JPEG pictures", {"*.jpg"}}};
    return request;
  }

  EnvironmentGuard env;
  fs::path folder;
};

TEST_F(FileDialogsTest, SaveAndOpenArgumentsAskBeforeOverwritingAndCarryFilters) {
  FileDialogRequest save = jpegRequest();
  save.kind = FileDialogRequest::Kind::Save;
  save.startPath = "/home/child/";
  EXPECT_EQ(platform::zenityFileDialogArguments(save),
            (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite", "--title=Save the photo",
                                      "--filename=/home/child/", "--file-filter=JPEG pictures | *.jpg"}));

  FileDialogRequest open;
  open.title = "Pictures";
  // A filter without a name is passed as its bare patterns, with no " | " before them.
  open.filters = {{"Pictures", {"*.jpg", "*.png"}}, {"", {"*"}}};
  EXPECT_EQ(platform::zenityFileDialogArguments(open),
            (std::vector<std::string>{"--file-selection", "--title=Pictures", "--file-filter=Pictures | *.jpg *.png",
                                      "--file-filter=*"}));
}

TEST_F(FileDialogsTest, ZenityAnswersByExitCode) {
  // A path with spaces, quotes and shell characters comes back as printed.
  const std::string chosen = (folder / "my \"photo\" $(x) ; 1.jpg").string();
  struct Case {
    int exitCode;
    std::string printed;
    std::optional<std::string> answer;
    bool complaint;  // nothing could be shown, said on standard error
  };
  // Exit 0 with a path is an answer. Exit 1, or exit 0 with nothing printed, is a silent cancel,
  // while 255 also gives no answer but must be reported.
  for (const Case& c : {Case{0, chosen, chosen, false}, Case{1, "", std::nullopt, false},
                        Case{0, "", std::nullopt, false}, Case{255, "", std::nullopt, true}}) {
    installFakeZenity(c.exitCode, c.printed);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::showSaveDialog(jpegRequest()), c.answer) << c.exitCode;
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("no file dialog could be shown") != std::string::npos, c.complaint) << printed;
    EXPECT_EQ(fakeZenityArguments().at(1), "--save");
  }
  installFakeZenity(0, chosen);
  EXPECT_EQ(platform::showOpenDialog(jpegRequest()), chosen);
  EXPECT_EQ(fakeZenityArguments().at(1), "--title=Save the photo");  // no --save
}

TEST_F(FileDialogsTest, WithoutDisplayOrZenityNothingIsChosen) {
  for (bool display : {false, true}) {
    installFakeZenity(0, "/tmp/never.jpg");
    // The first round leaves zenity on PATH but removes the display; the second keeps the display
    // and points PATH at a folder that was never created.
    if (!display)
      env.unset("DISPLAY");
    else
      env.set("PATH", (folder / "empty").string());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::showSaveDialog(jpegRequest()), std::nullopt);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Save the photo"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "args"));
  }
}

TEST_F(FileDialogsTest, PresetAnswerAndSinksShowNothing) {
  // Would answer with a different path, so falling through to zenity shows up in the results.
  installFakeZenity(0, "/tmp/from-zenity.jpg");
  env.set("TESMIRA_FILE_DIALOG_ANSWER", "/tmp/preset.jpg");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(platform::showSaveDialog(jpegRequest()), std::string("/tmp/preset.jpg"));
  env.set("TESMIRA_FILE_DIALOG_ANSWER", "cancel");
  EXPECT_EQ(platform::showOpenDialog(jpegRequest()), std::nullopt);
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("[file dialog] Save the photo -> /tmp/preset.jpg"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[file dialog] Save the photo -> (cancelled)"), std::string::npos) << printed;

  // A sink takes precedence over the preset; scopes nest.
  platform::FileDialogRecorder outer(std::string("/outer.jpg"));
  platform::ScopedFileDialogSink outerScope(outer);
  {
    // Made without an answer, the recorder notes the request and the dialog counts as cancelled.
    platform::FileDialogRecorder inner;
    platform::ScopedFileDialogSink innerScope(inner);
    EXPECT_EQ(platform::showSaveDialog(jpegRequest()), std::nullopt);
    ASSERT_EQ(inner.requests.size(), 1u);
    EXPECT_EQ(inner.requests[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(inner.requests[0].filters.at(0).patterns, std::vector<std::string>{"*.jpg"});
  }
  // The inner scope has ended, so the outer sink answers again. Its first request being this Open
  // shows that the inner Save was not passed on to it.
  EXPECT_EQ(platform::showOpenDialog(jpegRequest()), std::string("/outer.jpg"));
  EXPECT_EQ(outer.requests.at(0).kind, FileDialogRequest::Kind::Open);
  EXPECT_FALSE(fs::exists(folder / "args"));
}

TEST_F(FileDialogsTest, RememberedPathIsProposedPerNameAndLongOrEmptyAnswersAreNoPath) {
  // Remembered paths outlast a single dialog, so they are cleared here and again at the end to
  // keep tests independent.
  platform::forgetFileDialogPaths();
  platform::FileDialogRecorder recorder(std::string("/home/child/moves.txt"));
  platform::ScopedFileDialogSink scope(recorder);
  FileDialogRequest request = jpegRequest();
  request.rememberAs = "history";
  EXPECT_EQ(platform::showSaveDialog(request), std::string("/home/child/moves.txt"));
  EXPECT_EQ(platform::showSaveDialog(request), std::string("/home/child/moves.txt"));
  FileDialogRequest other = jpegRequest();
  other.rememberAs = "pictures";
  platform::showOpenDialog(other);
  ASSERT_EQ(recorder.requests.size(), 3u);
  EXPECT_EQ(recorder.requests[0].startPath, "");
  EXPECT_EQ(recorder.requests[1].startPath, "/home/child/moves.txt");
  EXPECT_EQ(recorder.requests[2].startPath, "");  // another name remembers on its own

  // 1023 characters pass, 1024 do not; an empty answer is no answer. A refused
  // answer leaves the remembered path alone.
  struct Case {
    std::string answer;
    bool accepted;
  };
  // The slash counts too: 1 + 1022 = 1023 characters is accepted, 1 + 1023 = 1024 is refused.
  for (const Case& c :
       {Case{"/" + std::string(1022, 'a'), true}, Case{"/" + std::string(1023, 'b'), false}, Case{"", false}}) {
    recorder.answer = c.answer;
    ::testing::internal::CaptureStderr();
    std::optional<std::string> got = platform::showSaveDialog(request);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.has_value(), c.accepted) << c.answer.size();
    if (c.accepted) {
      EXPECT_EQ(platform::rememberedFileDialogPath("history"), c.answer);
    }
  }
  EXPECT_EQ(platform::rememberedFileDialogPath("history"), "/" + std::string(1022, 'a'));
  platform::forgetFileDialogPaths();
}

TEST_F(FileDialogsTest, EmptyPresetCancels) {
  env.set("TESMIRA_FILE_DIALOG_ANSWER", "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(platform::showSaveDialog(jpegRequest()), std::nullopt);
  // No answer could also mean that no dialog was shown; the logged text proves the preset was read
  // as a cancel.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("(cancelled)"), std::string::npos);
}

TEST_F(FileDialogsTest, ControlEndsAnOpenDialogByItsProcess) {
  // A zenity that waits until it is ended.
  fs::path script = folder / "zenity";
  // exec turns the shell itself into sleep, so ending that one process leaves no sleeper behind.
  std::ofstream(script) << "#!/bin/sh\nexec sleep 600\n";
  chmod(script.c_str(), 0755);
  // sleep is a separate program and needs the system folders. The test's folder comes first so
  // that its zenity is found before an installed one.
  env.set("PATH", folder.string() + ":/usr/bin:/bin");
  env.set("DISPLAY", ":77");
  platform::FileDialogControl control;
  control.end();  // nothing open: nothing happens
  // Starts with a value, so the empty answer checked below must have come from the dialog.
  std::optional<std::string> answer = std::string("not yet");
  // showSaveDialog blocks until the dialog ends, hence the second thread. The loop below waits for
  // isOpen because an end() sent too early does nothing, and join would then wait out the 600
  // seconds.
  std::thread shower([&] { answer = platform::showSaveDialog(jpegRequest(), &control); });
  while (!control.isOpen()) std::this_thread::yield();
  control.end();
  shower.join();
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_FALSE(control.isOpen());
}

}  // namespace
