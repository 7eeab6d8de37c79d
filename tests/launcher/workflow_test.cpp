// The launcher's per-frame update workflow on a stepped clock, with the real
// update list reader, exchange (fed replies as its worker would be),
// installer, clean-up and saved list on a temporary installation, and
// scripted downloads, dialogs and system operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "LauncherTestTree.h"
#include "launcher/ContentCleaner.h"
#include "launcher/Crc32.h"
#include "launcher/DownloadService.h"
#include "launcher/FileOps.h"
#include "launcher/LauncherScreen.h"
#include "launcher/LauncherSystem.h"
#include "launcher/MessageScrambler.h"
#include "launcher/SavedUpdateList.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateInstaller.h"
#include "launcher/UpdateListReader.h"
#include "launcher/UpdateWorkflow.h"
#include "ofLoopClock.h"
#include "platform/dialogs.h"

namespace workflow_test {
namespace {

// Each test builds a small installation in a temporary tree, makes a workflow from mostly real
// parts plus fakes for the system and downloads, and steps it frame by frame. Server replies and
// download outcomes are supplied between frames, and the workflow acts on them in its next update.
// Results are read from the fakes' records, the log, the screen state and the files left on disk.
// A test sets the fakes first, then makes the workflow, reaches the first check at frame 11, and
// only then supplies a reply.
const char* const kModulus = "50000270228920243";

// Answers come from the public fields, which a test may change between frames; actions are only
// counted or recorded. The defaults describe an elevated launcher started with arguments and
// online, which is the combination that updates without asking the user.
class FakeSystem : public LauncherSystem {
 public:
  bool isProcessElevated() override { return elevated; }
  bool startedWithoutArguments() override { return withoutArguments; }
  bool hasInternetConnection() override {
    ++probes;
    return online;
  }
  void restartElevated() override { ++restarts; }
  // The result also sets gameRunning, so a successful start looks alive to the watch until a test
  // clears the flag, and a failed start overwrites any earlier true.
  bool startGame() override {
    ++gameStarts;
    gameRunning = startSucceeds;
    return startSucceeds;
  }
  bool isGameRunning() override { return gameRunning; }
  std::vector<std::uint32_t> findGameProcessIds() override { return gameIds; }
  // Windows are looked up by process id, so a test can list a game process first and give it a
  // window in a later frame.
  bool processHasWindow(std::uint32_t pid) override {
    return std::find(windowed.begin(), windowed.end(), pid) != windowed.end();
  }
  // Recording the exit code instead of exiting lets the test go on stepping frames and see whether
  // the launcher would end more than once.
  void endProcess(int exitCode) override { endedWith.push_back(exitCode); }

  bool elevated = true;
  bool withoutArguments = false;
  bool online = true;
  bool startSucceeds = true;
  bool gameRunning = false;
  std::vector<std::uint32_t> gameIds;
  std::vector<std::uint32_t> windowed;
  int probes = 0;
  int restarts = 0;
  int gameStarts = 0;
  std::vector<int> endedWith;
};

// Nothing is transferred: a start is only noted, and a test that needs the file must stage it
// before queuing Done. Outcomes wait in a queue, so they arrive inside a frame and not in the
// middle of test code.
class FakeDownloads : public DownloadService {
 public:
  struct Started {
    std::string remotePath, localPath;
    std::uint32_t crc;
  };
  void startDownload(const std::string& remotePath, const std::string& localPath, std::uint32_t crc) override {
    // Starts are appended and never removed here, so the size counts all downloads so far and the
    // last element is the current one. A test that makes several workflows clears the list itself.
    started.push_back({remotePath, localPath, crc});
  }
  // Outcomes queued by the test reach the workflow at the next update, as
  // the downloader raises them.
  void update() override {
    while (!outcomes.empty()) {
      // The state is copied and removed before it is reported, because the handler may start
      // another download. The queue is then already consistent, and an outcome added during the
      // report is delivered by the same loop.
      const FtpDownloader::DownloadState state = outcomes.front();
      outcomes.pop_front();
      report(state);
    }
  }
  void stop() override { ++stops; }
  // Bytes of the current file only; the workflow adds the listed sizes of finished files. The
  // value stays until the test changes it, so it must be set back by hand when the next file
  // begins.
  std::int64_t getProgressBytes() const override { return progressBytes; }

  std::vector<Started> started;
  std::deque<FtpDownloader::DownloadState> outcomes;
  std::int64_t progressBytes = 0;
  int stops = 0;
};

// The CRC is written in decimal. Values go into the attributes unescaped, so paths must not
// contain quotes, ampersands or angle brackets.
std::string fileEntry(const std::string& serverPath, const std::string& clientPath, std::uint32_t crc,
                      std::int64_t size) {
  return "<file serverPath=\"" + serverPath + "\" clientPath=\"" + clientPath + "\" crc=\"" + std::to_string(crc) +
         "\" size=\"" + std::to_string(size) + "\"/>";
}

// Entry order is kept and matters: the workflow downloads from the back, so the last entry given
// here is fetched first.
std::string listOf(const std::vector<std::string>& files) {
  std::string xml = "<UPDATE_DATA_LIST><SERVER host=\"ftp://files.example.com/\"/><CURRENT_FILES>";
  for (const std::string& f : files) xml += f;
  return xml + "</CURRENT_FILES></UPDATE_DATA_LIST>";
}

// Uses the launcher's own CRC function. An entry with the CRC of the installed bytes counts as
// unchanged, while one with the CRC of other bytes makes the file due for download.
std::uint32_t crcOf(const std::string& bytes) { return updateCrc32(bytes.data(), bytes.size()); }

class WorkflowTest : public ::testing::Test {
 protected:
  // The initialisers lean on earlier members: the dialog scope needs the recorder, and the reader,
  // exchange, installer and cleaner need the tree's folders and log. The lambda writes to ftpHost,
  // which is declared before the reader for the same reason. Dialogs are answered with yes unless
  // a test changes the answer.
  WorkflowTest()
      : dialogs(true),
        dialogScope(dialogs),
        reader(UpdateListContext{tree.folders, tree.launcherExePath(), {"files.example.com"}}, tree.log,
               [this](const std::string& host) { ftpHost = host; }),
        exchange(exchangeSettings(), reader, tree.log),
        installer(InstallContext{tree.folders, tree.launcherExePath(), "Tesmira"}, tree.log),
        cleaner(tree.folders, tree.log),
        savedList(tree.folders.workFile("update.xml")) {
    screen.setup();
    // What is installed: a listed file, an unlisted one beside it, and a
    // first-level folder the lists never reach.
    tree.write("inst/launcher/data/pics/a.png", "old a");
    tree.write("inst/launcher/data/pics/stale.png", "stale");
    tree.write("inst/launcher/data/keep/k.txt", "kept");
  }

  // Static because it runs in the constructor's initialiser list, where the fixture's later
  // members do not exist yet.
  static UpdateExchangeSettings exchangeSettings() {
    UpdateExchangeSettings settings;
    settings.requestUrl = "http://127.0.0.1:9/client/index";  // never sent: the worker is not started
    std::string error;
    CipherKey::fromDecimal("3", kModulus, settings.requestKey, error);
    return settings;
  }

  // May be called again within one test: the new workflow starts its frame count afresh but shares
  // the screen, exchange, log and files with the one before. Passing false hands over a null
  // exchange, which stands for unusable settings.
  void makeWorkflow(bool withExchange = true) {
    workflow = std::make_unique<UpdateWorkflow>(UpdateWorkflowParts{
        tree.log, screen, system, downloads, installer, cleaner, savedList, withExchange ? &exchange : nullptr});
  }

  // The clock moves before the update, so the workflow sees the new time. At 30 frames a second
  // one step is 33 ms.
  void frame() {
    clock.stepFrame(30);
    workflow->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Up to and including the first check.
  void reachFirstCheck() { frames(11); }

  // The reply to the pending request, read as the exchange's worker would.
  void reply(const std::string& body) {
    // The call is made directly on the test's thread, so the list has been read, and saved if
    // usable, when this returns. The workflow itself reacts only in the next frame.
    ofxHttpResponse response;
    response.status = 200;
    response.responseBody = body;
    exchange.onHttpResponse(response);
  }
  // A list has to be scrambled as the server's replies are; passing plain text to reply() is the
  // way to feed a body that is no list.
  void replyList(const std::vector<std::string>& files) { reply(scrambleMessage(listOf(files))); }

  // Counts whole messages equal to the text, over the entire test. Tests that repeat a scenario
  // must therefore compare with an earlier count.
  int countLogged(const std::string& message) const {
    const std::vector<std::string> all = tree.messages();
    return static_cast<int>(std::count(all.begin(), all.end(), message));
  }
  std::string exe(const std::string& relative) const { return tree.exe(relative); }
  // True for folders as well as files, so it also serves to check that the staging folder has
  // gone.
  bool exists(const std::string& path) const { return fileops::kindOf(path) != fileops::EntryKind::Missing; }
  // Stores the download of a queued entry, as the downloader would.
  void stage(const std::string& relative, const std::string& bytes) {
    // The path is the one inside the staging folder, which can differ from the list's client path:
    // "../lab/lab.dat" is staged as "external/lab/lab.dat".
    tree.write("inst/launcher/data/update/" + relative, bytes);
  }

  // Declaration order is construction order, so the tree has to stay first. The workflow is last
  // and is therefore destroyed before the parts it was given.
  LauncherTestTree tree;
  ofManualClock clock;
  platform::DialogRecorder dialogs;
  platform::ScopedDialogSink dialogScope;
  std::string ftpHost;
  UpdateListReader reader;
  UpdateExchange exchange;
  UpdateInstaller installer;
  ContentCleaner cleaner;
  SavedUpdateList savedList;
  LauncherScreen screen;
  FakeSystem system;
  FakeDownloads downloads;
  std::unique_ptr<UpdateWorkflow> workflow;
};

}  // namespace

TEST_F(WorkflowTest, TheFirstCheckComesAfterFrameTenAndAsksTheServer) {
  makeWorkflow();
  // Ten frames must pass without even an internet probe; the eleventh does the probe and sends the
  // request in one update.
  frames(10);
  EXPECT_FALSE(workflow->isFirstCheckDone());
  EXPECT_EQ(system.probes, 0);
  frame();
  EXPECT_TRUE(workflow->isFirstCheckDone());
  EXPECT_EQ(system.probes, 1);
  EXPECT_TRUE(exchange.isRequestPending());
  EXPECT_TRUE(tree.logged("isHaveInternetConnection = 1"));
  EXPECT_EQ(countLogged("Send request message!"), 1);
  // Thirty frames are about one second, well under the twenty-second repeat limit, so neither a
  // second probe nor a change of screen is expected.
  frames(30);
  EXPECT_EQ(system.probes, 1);
  EXPECT_EQ(screen.getState(), LauncherScreen::Checking);
}

TEST_F(WorkflowTest, AnUnansweredRequestIsSentAgainAfterTwentySeconds) {
  makeWorkflow();
  reachFirstCheck();
  const std::uint64_t sent = exchange.getLastRequestTime();
  // Resending needs more than 20,000 ms. The first frame lands on sent + 20,000 exactly and must
  // stay quiet; the following ones, at 20,033 and 20,066 ms, must produce just one more request.
  clock.setElapsedMillis(sent + 20000 - 33);  // the next frame lands on 20,000 ms: not yet
  frame();
  EXPECT_EQ(ofGetElapsedTimeMillis() - sent, 20000u);
  EXPECT_EQ(countLogged("Send request message!"), 1);
  frame();
  frame();
  EXPECT_EQ(countLogged("Send request message!"), 2);
  EXPECT_GT(exchange.getLastRequestTime(), sent);
}

// Being offline means there is no list to compare with, so the unlisted file has to survive:
// clean-up without a list could not tell stale files from wanted ones.
TEST_F(WorkflowTest, WithoutInternetTheGameStartsAtOnceWithoutCleanUp) {
  system.online = false;
  makeWorkflow();
  reachFirstCheck();
  EXPECT_TRUE(tree.logged("isHaveInternetConnection = 0"));
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_EQ(system.gameStarts, 1);
  EXPECT_EQ(screen.getState(), LauncherScreen::Starting);
  EXPECT_FALSE(exchange.isRequestPending());
  EXPECT_TRUE(exists(exe("data/pics/stale.png")));
}

// With a null exchange the start still waits for frame 11, but the internet is not probed because
// there would be nobody to ask.
TEST_F(WorkflowTest, WithoutUsableSettingsTheGameStartsAtTheFirstCheck) {
  makeWorkflow(false);
  frames(10);
  EXPECT_FALSE(workflow->isGameStarted());
  frame();
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_EQ(system.probes, 0);
  EXPECT_TRUE(exists(exe("data/pics/stale.png")));
}

TEST_F(WorkflowTest, AReplyWithoutChangesRemovesTheStagingFolderCleansUpAndStarts) {
  tree.write("inst/launcher/data/update/data/pics/left.png", "left over");
  makeWorkflow();
  reachFirstCheck();
  // The CRC matches the installed "old a", so nothing is due. The list still counts as a valid
  // one, which is what permits the clean-up.
  replyList({fileEntry("/a", "data/pics/a.png", crcOf("old a"), 5)});
  EXPECT_FALSE(workflow->isGameStarted());
  frame();  // the frame that handles the reply starts the game
  EXPECT_TRUE(tree.logged("No files to update, will remove xml"));
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_EQ(system.gameStarts, 1);
  EXPECT_FALSE(exists(exe("data/update")));
  EXPECT_FALSE(exists(tree.folders.workFile("update.xml")));
  EXPECT_FALSE(exists(exe("data/pics/stale.png")));  // unlisted in a listed folder
  EXPECT_TRUE(exists(exe("data/pics/a.png")));
  EXPECT_TRUE(exists(exe("data/keep/k.txt")));  // a first-level folder the list does not reach
  EXPECT_TRUE(downloads.started.empty());
}

TEST_F(WorkflowTest, AReplyThatIsNoListStartsTheGameWithoutCleanUp) {
  makeWorkflow();
  reachFirstCheck();
  reply("");
  // The failure is logged while the reply is being read, before any frame; the frame after it only
  // turns the failure into a game start.
  EXPECT_TRUE(tree.logged("Failed load response!!!!"));
  frame();
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_TRUE(exists(exe("data/pics/stale.png")));
}

// Who is asked, and what follows, for a list with one changed file.
struct ConsentCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores. The next three fields are set up before the run, and the last four are what is
  // expected of it.
  const char* name;
  bool elevated;
  bool withoutArguments;
  bool answer;
  bool asked;
  bool restarts;
  bool downloads;
  bool gameStarts;
};

class ConsentTest : public WorkflowTest, public ::testing::WithParamInterface<ConsentCase> {};

// All cases get the same list, so any difference in the result comes from the rights, the
// arguments and the answer. The two action counts are checked as exact numbers, so a restart must
// not also begin a download.
TEST_P(ConsentTest, FollowsTheRightsTheStartAndTheAnswer) {
  const ConsentCase& c = GetParam();
  system.elevated = c.elevated;
  system.withoutArguments = c.withoutArguments;
  dialogs.answer = c.answer;
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/a", "data/pics/a.png", crcOf("new a"), 13000000)});
  frame();
  // An assertion that stops the test, because calls[0] is read below and would not exist if the
  // dialog were missing.
  ASSERT_EQ(dialogs.calls.size(), c.asked ? 1u : 0u);
  if (c.asked) {
    EXPECT_TRUE(dialogs.calls[0].question);
    EXPECT_EQ(dialogs.calls[0].caption, "Загрузка обновления");
    // The size is the listed bytes divided by 1024 * 1024 and shown with two decimals: 13000000 /
    // 1048576 = 12.398, hence 12.40.
    EXPECT_EQ(dialogs.calls[0].text,
              "Доступно обновление программы. Будет загружено 12.40 МБ данных. Вы хотите продолжить?");
    EXPECT_TRUE(tree.logged(c.answer ? "user allowed update" : "user didn't allow update"));
  }
  EXPECT_EQ(system.restarts, c.restarts ? 1 : 0);
  EXPECT_EQ(tree.logged("Got files to update, need admin rights"), c.restarts);
  EXPECT_EQ(downloads.started.size(), c.downloads ? 1u : 0u);
  EXPECT_EQ(workflow->isGameStarted(), c.gameStarts);
  // The three outcomes exclude each other. When neither a download nor the game starts, a restart
  // was asked for and the screen stays at Checking.
  EXPECT_EQ(screen.getState(), c.downloads    ? LauncherScreen::Updating
                               : c.gameStarts ? LauncherScreen::Starting
                                              : LauncherScreen::Checking);
  // A refused update cleans nothing up.
  EXPECT_TRUE(exists(exe("data/pics/stale.png")));
  // The fake restart returns and the workflow goes on being updated, so further frames must not
  // ask for the restart again.
  frames(5);
  EXPECT_EQ(system.restarts, c.restarts ? 1 : 0);
}

// The question is skipped only for an elevated launcher started with arguments, as after a
// restart. Otherwise yes leads to a download with rights and to a restart without them, and no
// starts the game. A launcher that has arguments but still lacks rights is asked again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentTest,
    ::testing::Values(ConsentCase{"UserYes", false, true, true, true, true, false, false},
                      ConsentCase{"UserNo", false, true, false, true, false, false, true},
                      ConsentCase{"RestartedUserWithArgumentYes", false, false, true, true, true, false, false},
                      ConsentCase{"AdminByHandYes", true, true, true, true, false, true, false},
                      ConsentCase{"AdminByHandNo", true, true, false, true, false, false, true},
                      ConsentCase{"RestartedAdminIsNotAsked", true, false, false, false, false, true, false}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

// The four entries cover the kinds of client path: plain, with a leading "./", outside the
// launcher's folder, and under PROGRAMDATA. Each has its own staging path and final place, checked
// before and after installation.
TEST_F(WorkflowTest, DownloadsRunFromTheBackThenInstallCleanUpAndStart) {
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 1000),
             fileEntry("/srv/b.png", "./data/pics/b.png", crcOf("new b"), 3000),
             fileEntry("/srv/lab.dat", "../lab/lab.dat", crcOf("lab"), 0),
             fileEntry("/srv/m.zip", "PROGRAMDATA/Robby/maps/m.zip", crcOf("zip"), 0)});
  // Set through the reader's callback while the reply was read, already reduced to the host name
  // without scheme or slash. It has to be known before the first download begins.
  EXPECT_EQ(ftpHost, "files.example.com");
  EXPECT_TRUE(exists(tree.folders.workFile("update.xml")));
  frame();
  // One download runs at a time, and the next begins in the frame that handles Done for the one
  // before.
  ASSERT_EQ(downloads.started.size(), 1u);
  EXPECT_EQ(downloads.started[0].remotePath, "/srv/m.zip");
  EXPECT_EQ(downloads.started[0].localPath, exe("data/update/PROGRAMDATA/Robby/maps/m.zip"));
  EXPECT_EQ(downloads.started[0].crc, crcOf("zip"));
  EXPECT_EQ(screen.getState(), LauncherScreen::Updating);

  stage("PROGRAMDATA/Robby/maps/m.zip", "zip");
  downloads.outcomes.push_back(FtpDownloader::Done);
  frame();
  ASSERT_EQ(downloads.started.size(), 2u);
  EXPECT_EQ(downloads.started[1].localPath, exe("data/update/external/lab/lab.dat"));
  EXPECT_TRUE(tree.logged("File to download: " + exe("data/update/external/lab/lab.dat")));

  stage("external/lab/lab.dat", "lab");
  downloads.outcomes.push_back(FtpDownloader::Done);
  frame();
  ASSERT_EQ(downloads.started.size(), 3u);
  EXPECT_EQ(downloads.started[2].remotePath, "/srv/b.png");
  // Progress: the finished files' listed sizes plus the current file's bytes.
  downloads.progressBytes = 1500;
  frame();
  // The total is 1000 + 3000 + 0 + 0 = 4000. The two finished files are listed with size 0, so
  // only the current file's 1500 bytes count: 0.375.
  EXPECT_FLOAT_EQ(screen.getProgress(), 1500.0f / 4000.0f);

  stage("data/pics/b.png", "new b");
  downloads.outcomes.push_back(FtpDownloader::Done);
  downloads.progressBytes = 0;
  frame();
  frame();
  // Now b.png counts with its listed 3000 bytes and a.png has delivered none, giving 0.75.
  EXPECT_FLOAT_EQ(screen.getProgress(), 3000.0f / 4000.0f);
  stage("data/pics/a.png", "new a");
  downloads.outcomes.push_back(FtpDownloader::Done);
  frame();  // the last one installs, cleans up and starts the game in this frame
  EXPECT_EQ(downloads.started.size(), 4u);
  EXPECT_TRUE(tree.logged("Updated files moved succesfully!"));
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_EQ(system.restarts, 0);
  EXPECT_EQ(readWholeFile(exe("data/pics/a.png")), "new a");
  EXPECT_EQ(readWholeFile(exe("data/pics/b.png")), "new b");
  // A path beginning with "../" ends up beside the launcher's folder, while the PROGRAMDATA prefix
  // is replaced by the work folder in the next check.
  EXPECT_EQ(readWholeFile(tree.root.file("inst/lab/lab.dat")), "lab");
  EXPECT_EQ(readWholeFile(tree.folders.workFile("Robby/maps/m.zip")), "zip");
  EXPECT_FALSE(exists(exe("data/pics/stale.png")));
  EXPECT_TRUE(exists(exe("data/keep/k.txt")));
  EXPECT_FALSE(exists(exe("data/update")));
  EXPECT_FALSE(exists(tree.folders.workFile("update.xml")));
  // The default system is elevated and has arguments, so the whole update must pass without a
  // question.
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(WorkflowTest, ABadOrMissingFileAsksTheServerAgainAndTheNewListStartsOver) {
  // Both outcomes take the same path and differ only in the logged text. Each pass has a workflow
  // of its own.
  for (const FtpDownloader::DownloadState state : {FtpDownloader::BadCrc, FtpDownloader::MissingOnServer}) {
    SCOPED_TRACE(state);
    downloads.started.clear();
    makeWorkflow();
    clock.setElapsedMillis(0);
    reachFirstCheck();
    replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10)});
    frame();
    ASSERT_EQ(downloads.started.size(), 1u);
    // The log is shared by both passes, so the new request is checked as a difference from this
    // count.
    const int requestsBefore = countLogged("Send request message!");
    downloads.outcomes.push_back(state);
    frame();
    const std::string staging = exe("data/update/data/pics/a.png");
    EXPECT_TRUE(tree.logged(state == FtpDownloader::BadCrc ? "FILE BAD CRC. need new request: " + staging
                                                           : "FILE DOES NOT EXIST. need new request: " + staging));
    EXPECT_EQ(countLogged("Send request message!"), requestsBefore + 1);
    EXPECT_TRUE(exchange.isRequestPending());
    replyList({fileEntry("/srv/a2.png", "data/pics/a.png", crcOf("new a"), 10)});
    frame();
    // The second list names another server path for the same client path, which shows that the
    // download comes from the new list and is not a retry of the old entry.
    ASSERT_EQ(downloads.started.size(), 2u);
    EXPECT_EQ(downloads.started[1].remotePath, "/srv/a2.png");
    EXPECT_FALSE(workflow->isGameStarted());
  }
}

TEST_F(WorkflowTest, AFileAccessErrorStallsUntilTheSkipButton) {
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10)});
  frame();
  downloads.outcomes.push_back(FtpDownloader::FileAccessError);
  frame();
  const std::string staging = exe("data/update/data/pics/a.png");
  EXPECT_TRUE(tree.logged("FILE ACCESS ERROR: " + staging));
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_FALSE(dialogs.calls[0].question);
  EXPECT_EQ(dialogs.calls[0].caption, "Ошибка");
  EXPECT_EQ(dialogs.calls[0].text, "Невозможно создать файл: " + staging + "\nПопробуйте перезапустить программу");
  EXPECT_EQ(dialogs.calls[0].icon, platform::DialogIcon::Error);
  // About three seconds in which neither the game nor another download may begin: the error is not
  // retried, and the user decides.
  frames(100);
  EXPECT_FALSE(workflow->isGameStarted());
  EXPECT_EQ(downloads.started.size(), 1u);
  // The point lies inside the skip button, whose top left corner is at 182, 300. The loop below is
  // bounded, so a click that never registers fails the test instead of hanging it.
  screen.mouseReleased(200, 320);
  for (int i = 0; i < 100 && !workflow->isGameStarted(); ++i) frame();
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_EQ(downloads.stops, 1);
}

TEST_F(WorkflowTest, AFailedInstallationShowsItsErrorAndStalls) {
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10)});
  frame();
  // The downloader's word is not enough: the installer finds no staged file, and that makes the
  // whole installation fail.
  downloads.outcomes.push_back(FtpDownloader::Done);  // reported done, but nothing was staged
  frame();
  EXPECT_TRUE(tree.logged("Error while moving files!!!"));
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Ошибка при копировании файлов! \nПопробуйте перезапустить программу");
  EXPECT_EQ(dialogs.calls[0].caption, "Ошибка");
  EXPECT_EQ(dialogs.calls[0].icon, platform::DialogIcon::Error);
  frames(60);
  EXPECT_FALSE(workflow->isGameStarted());
  // The failed installation must leave the installed file as it was.
  EXPECT_EQ(readWholeFile(exe("data/pics/a.png")), "old a");
}

// An installation that replaced the launcher, or had to move a file aside,
// restarts the launcher instead of starting the game.
class RestartAfterInstallTest : public WorkflowTest {
 protected:
  // Runs a one-file update up to the restart and checks what both cases share. The bytes are
  // staged at the path the workflow asked for, so this works for any client path.
  void installOne(const std::string& clientPath, const std::string& bytes) {
    makeWorkflow();
    reachFirstCheck();
    replyList({fileEntry("/srv/file", clientPath, crcOf(bytes), 10)});
    frame();
    ASSERT_EQ(downloads.started.size(), 1u);
    // The tree's write takes paths relative to its root, so the root and the slash after it are
    // cut off: with root "/t/x", "/t/x/inst/f" becomes "inst/f".
    tree.write(downloads.started[0].localPath.substr(tree.root.path().size() + 1), bytes);
    downloads.outcomes.push_back(FtpDownloader::Done);
    frame();
    EXPECT_TRUE(tree.logged("Updated files moved succesfully!"));
    EXPECT_EQ(system.restarts, 1);
    EXPECT_FALSE(workflow->isGameStarted());
    EXPECT_TRUE(exists(tree.folders.workFile("update.xml")));  // the new instance goes on with it
    // After the restart request the old instance must stay idle, neither starting the game nor
    // asking again.
    frames(30);
    EXPECT_FALSE(workflow->isGameStarted());
    EXPECT_EQ(system.restarts, 1);
  }
};

TEST_F(RestartAfterInstallTest, ANewLauncher) {
  installOne("launcher", "new launcher");
  EXPECT_EQ(readWholeFile(tree.launcherExePath()), "new launcher");
}

TEST_F(RestartAfterInstallTest, AFileMovedAside) {
  // A folder in a listed file's place cannot be replaced and is moved aside.
  tree.write("inst/launcher/data/pics/busy/inner.txt", "in use");
  // The new file takes the folder's place at once. The moved item is noted in rename.xml, which
  // must still be there after the installation.
  installOne("data/pics/busy", "busy file");
  EXPECT_EQ(readWholeFile(exe("data/pics/busy")), "busy file");
  EXPECT_TRUE(exists(tree.folders.workFile("rename.xml")));
}

TEST_F(WorkflowTest, TheSkipButtonStartsTheGameAndNothingArrivingLaterIsActedOn) {
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10),
             fileEntry("/srv/b.png", "data/pics/b.png", crcOf("new b"), 10)});
  frame();
  ASSERT_EQ(downloads.started.size(), 1u);
  screen.mouseReleased(200, 320);
  // Counts the frames from press to start. More than 12 proves that the press does not act at
  // once, and the limit of 100 ends the loop if it never acts.
  int framesToStart = 0;
  while (!workflow->isGameStarted() && framesToStart < 100) {
    frame();
    ++framesToStart;
  }
  ASSERT_TRUE(workflow->isGameStarted());
  EXPECT_GT(framesToStart, 12);  // the button blinks first
  EXPECT_EQ(downloads.stops, 1);
  EXPECT_EQ(screen.getState(), LauncherScreen::Starting);
  EXPECT_EQ(system.gameStarts, 1);
  // A download finishing and a reply arriving afterwards change nothing.
  stage("data/pics/b.png", "new b");
  downloads.outcomes.push_back(FtpDownloader::Done);
  // The game is now listed but has no window, so the watch has to go on waiting and the launcher
  // must not end.
  system.gameIds = {4242};
  frames(3);
  EXPECT_EQ(downloads.started.size(), 1u);
  EXPECT_EQ(readWholeFile(exe("data/pics/a.png")), "old a");
  EXPECT_TRUE(exists(exe("data/pics/stale.png")));
  EXPECT_TRUE(exists(exe("data/update/data/pics/b.png")));  // staged files stay
  EXPECT_EQ(system.gameStarts, 1);
  EXPECT_TRUE(system.endedWith.empty());
}

TEST_F(WorkflowTest, AReleaseOutsideTheButtonOrAfterTheStartDoesNothing) {
  // Offline, the game starts at frame 11 by itself, so one run covers releases both before and
  // after the start.
  system.online = false;
  makeWorkflow();
  frames(2);
  // One pixel outside the button's left edge at 182, and in the next call one pixel above its top
  // edge at 300.
  screen.mouseReleased(181, 320);  // left of the button
  screen.mouseReleased(200, 299);  // above it
  frames(60);
  EXPECT_FALSE(screen.getSkipButton().isPressed());
  EXPECT_EQ(screen.getState(), LauncherScreen::Starting);
  // Inside the button this time, but the game has already started, so the release must be ignored.
  screen.mouseReleased(200, 320);
  EXPECT_FALSE(screen.getSkipButton().isPressed());
}

TEST_F(WorkflowTest, TheWatchEndsTheLauncherOnceTheGameHasAWindow) {
  system.online = false;
  system.gameRunning = true;
  makeWorkflow();
  reachFirstCheck();
  ASSERT_TRUE(workflow->isGameStarted());
  frames(5);  // started, but not yet listed under its name
  EXPECT_TRUE(system.endedWith.empty());
  // Only the first listed id is asked for a window, so 78 having one is not enough and 77 has to
  // get its own.
  system.gameIds = {77, 78};
  frames(5);  // listed, no window yet
  EXPECT_TRUE(system.endedWith.empty());
  system.windowed = {78};  // a window of the second process does not count
  frames(3);
  EXPECT_TRUE(system.endedWith.empty());
  system.windowed = {77};
  frame();
  EXPECT_EQ(system.endedWith, std::vector<int>{0});
  // The fake endProcess returns, so the workflow must remember that it has ended; the frames that
  // follow must not record a second exit code.
  EXPECT_TRUE(workflow->hasEnded());
  frames(3);
  EXPECT_EQ(system.endedWith.size(), 1u);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(WorkflowTest, AGameThatDiesOrCannotStartIsALaunchError) {
  // First a game that starts and then dies without a window, then one that fails to start. Both
  // end with exit code 1 and a single dialog, and each pass needs a new workflow because the one
  // before has ended.
  for (const bool startSucceeds : {true, false}) {
    SCOPED_TRACE(startSucceeds);
    system.endedWith.clear();
    dialogs.calls.clear();
    system.online = false;
    system.startSucceeds = startSucceeds;
    makeWorkflow();
    clock.setElapsedMillis(0);
    reachFirstCheck();
    if (startSucceeds) {
      frames(3);
      EXPECT_TRUE(system.endedWith.empty());
      system.gameRunning = false;  // it ended before it had a window
    }
    frame();
    EXPECT_EQ(system.endedWith, std::vector<int>{1});
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, "Ошибка");
    EXPECT_EQ(dialogs.calls[0].text, "Ошибка запуска приложения. Возможно, не установлен драйвер видеокарты");
    EXPECT_EQ(dialogs.calls[0].icon, platform::DialogIcon::Error);
    EXPECT_TRUE(tree.logged("Launch game error!"));
  }
}

// The window check comes before the launch error: the start fails, but a listed process with a
// window means that a game is on screen, so the exit code is 0 and no dialog appears.
TEST_F(WorkflowTest, AnotherRunningGameWithAWindowEndsTheLauncher) {
  system.online = false;
  system.startSucceeds = false;
  system.gameIds = {55};
  system.windowed = {55};
  makeWorkflow();
  reachFirstCheck();
  frame();
  EXPECT_EQ(system.endedWith, std::vector<int>{0});
  EXPECT_TRUE(dialogs.calls.empty());
}

// The file was written a moment ago, so the first check takes it in place of a request, and the
// download begins one frame later, as it would after a reply.
TEST_F(WorkflowTest, AFreshSavedListIsUsedWithoutAskingTheServer) {
  tree.write("work/update.xml", listOf({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10)}));
  chmod(tree.folders.workFile("update.xml").c_str(), 0644);
  makeWorkflow();
  reachFirstCheck();
  EXPECT_TRUE(tree.logged("Found update xml"));
  EXPECT_EQ(countLogged("Send request message!"), 0);
  frame();
  ASSERT_EQ(downloads.started.size(), 1u);
  EXPECT_EQ(downloads.started[0].remotePath, "/srv/a.png");
}

TEST_F(WorkflowTest, ASavedListFiveMinutesOldIsDeletedAndTheServerAsked) {
  const std::string path = tree.write("work/update.xml", listOf({fileEntry("/srv/a.png", "data/pics/a.png", 1, 10)}));
  chmod(path.c_str(), 0644);
  timeval now;
  gettimeofday(&now, nullptr);
  // The entries are access time and modification time, both exactly 300 seconds back. Age is
  // measured on the system's clock, not the stepped one, so it is at least 300 seconds at the
  // check, and that already counts as too old.
  const timeval times[2] = {{now.tv_sec - 300, now.tv_usec}, {now.tv_sec - 300, now.tv_usec}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
  makeWorkflow();
  reachFirstCheck();
  EXPECT_TRUE(tree.logged("Update xml is too old, will remove it"));
  EXPECT_FALSE(tree.logged("Found update xml"));
  EXPECT_FALSE(exists(path));
  EXPECT_EQ(countLogged("Send request message!"), 1);
}

TEST_F(WorkflowTest, ProgressStaysWhileARequestIsPending) {
  makeWorkflow();
  reachFirstCheck();
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 100),
             fileEntry("/srv/b.png", "data/pics/b.png", crcOf("new b"), 100)});
  frame();
  downloads.progressBytes = 50;
  frame();
  // 50 of 200 listed bytes. While the new request is pending, the 90 bytes set below would give
  // 0.45, but the bar must keep its 0.25.
  EXPECT_FLOAT_EQ(screen.getProgress(), 0.25f);
  downloads.outcomes.push_back(FtpDownloader::BadCrc);  // a new request is now pending
  frame();
  downloads.progressBytes = 90;
  frame();
  EXPECT_FLOAT_EQ(screen.getProgress(), 0.25f);
  // Listed sizes smaller than the real files carry the bar past the end.
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 100)});
  frame();
  downloads.progressBytes = 150;
  frame();
  // 150 bytes against a listed total of 100: the value is passed on without being limited to 1.
  EXPECT_FLOAT_EQ(screen.getProgress(), 1.5f);
}

TEST_F(WorkflowTest, AListArrivingInTheFrameOfTheSkipIsNotActedOn) {
  // How many updates a press takes to become a click.
  SkipButton probe;
  probe.setup("launcher/none.png", "launcher/none_h.png", 182, 300);
  // Measured on a separate button instead of written as a number, so the test still hits the right
  // frame if the blinking is made longer or shorter.
  probe.press();
  int clickFrames = 0;
  while (!probe.isClicked()) {
    probe.update();
    ++clickFrames;
  }
  // Without rights and without arguments a list that was acted on would open the consent dialog,
  // so an empty dialog record proves that it was ignored.
  system.elevated = false;
  system.withoutArguments = true;
  makeWorkflow();
  reachFirstCheck();
  screen.mouseReleased(200, 320);
  // Stops one update short of the click. The reply is then fed, so the list and the click meet in
  // the next frame, where the click has to win.
  frames(clickFrames - 1);
  ASSERT_FALSE(workflow->isGameStarted());
  replyList({fileEntry("/srv/a.png", "data/pics/a.png", crcOf("new a"), 10)});
  frame();
  EXPECT_TRUE(workflow->isGameStarted());
  EXPECT_TRUE(dialogs.calls.empty());  // no consent asked for a list that came too late
  EXPECT_EQ(system.restarts, 0);
  EXPECT_TRUE(downloads.started.empty());
}

}  // namespace workflow_test
