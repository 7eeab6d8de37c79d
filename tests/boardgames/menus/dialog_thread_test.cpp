// The save-dialog thread with a stand-in dialog (a file-dialog sink): one
// dialog for requests that meet, cancel as an empty path, the last choice
// proposed to every board screen, the path handed to the main loop, an idle
// thread that ends when destroyed or stopped, and a restart.

#include <gtest/gtest.h>

#include "DialogThreadTestSupport.h"
#include "app/dialogs/DialogThread.h"

using boardgames::ChessFsUtils;

namespace {

// Blocks every dialog until the test lets it answer.
class GatedDialogs : public platform::FileDialogSink {
 public:
  std::optional<std::string> fileDialog(const platform::FileDialogRequest& request) override {
    std::unique_lock<std::mutex> lock(mutex);
    requests.push_back(request);
    changed.notify_all();
    changed.wait(lock, [&] { return released > answered; });
    ++answered;
    return answer;
  }
  bool waitForRequests(size_t n) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1), [&] { return requests.size() >= n; });
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex);
    ++released;
    changed.notify_all();
  }
  size_t requestCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests.size();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<platform::FileDialogRequest> requests;
  int released = 0, answered = 0;
  std::optional<std::string> answer = std::string("/home/child/game.txt");
};

class DialogThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::forgetFileDialogPaths(); }
  void TearDown() override { platform::forgetFileDialogPaths(); }
};

TEST_F(DialogThreadTest, RequestsThatMeetShowOneDialog) {
  GatedDialogs dialogs;
  platform::ScopedFileDialogSink scope(dialogs);
  {
    ChessFsUtils fs;
    dialog_test::Answers answers(fs);
    fs.startThread();
    fs.openDialog();
    fs.openDialog();  // the same frame
    ASSERT_TRUE(dialogs.waitForRequests(1));
    fs.openDialog();  // while the dialog is open: absorbed by it
    dialogs.release();
    ASSERT_TRUE(answers.waitFor(1));
    // A new request after the answer shows a new dialog, the second one.
    fs.openDialog();
    ASSERT_TRUE(dialogs.waitForRequests(2));
    dialogs.release();
    ASSERT_TRUE(answers.waitFor(2));
    EXPECT_EQ(dialogs.requestCount(), 2u);
    EXPECT_EQ(answers.copy(), (std::vector<std::wstring>{L"/home/child/game.txt", L"/home/child/game.txt"}));
    // The save request: text files, a save dialog that confirms overwrites.
    const platform::FileDialogRequest& r = dialogs.requests.front();
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Kind::Save);
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].name, "Text files");
    EXPECT_EQ(r.filters[0].patterns, std::vector<std::string>{"*.txt"});
  }
}

TEST_F(DialogThreadTest, CancelRaisesAnEmptyPath) {
  platform::FileDialogRecorder cancel;  // answers nothing
  platform::ScopedFileDialogSink scope(cancel);
  ChessFsUtils fs;
  dialog_test::Answers answers(fs);
  fs.startThread();
  fs.openDialog();
  ASSERT_TRUE(answers.waitFor(1));
  EXPECT_EQ(answers.copy(), std::vector<std::wstring>{L""});
}

TEST_F(DialogThreadTest, EveryScreenProposesTheLastChoice) {
  platform::FileDialogRecorder chooser(std::string("/home/child/\xD0\xBF\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD1\x8F.txt"));
  platform::ScopedFileDialogSink scope(chooser);
  ChessFsUtils chess, checkers;
  dialog_test::Answers chessAnswers(chess), checkersAnswers(checkers);
  chess.startThread();
  checkers.startThread();
  chess.openDialog();
  ASSERT_TRUE(chessAnswers.waitFor(1));
  EXPECT_EQ(chessAnswers.copy().front(), L"/home/child/\u043f\u0430\u0440\u0442\u0438\u044f.txt");
  checkers.openDialog();
  ASSERT_TRUE(checkersAnswers.waitFor(1));
  ASSERT_EQ(chooser.requests.size(), 2u);
  EXPECT_EQ(chooser.requests[0].startPath, "");
  EXPECT_EQ(chooser.requests[1].startPath, "/home/child/\xD0\xBF\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD1\x8F.txt");
}

TEST_F(DialogThreadTest, PathReachesTheMainLoopThroughTheSlot) {
  platform::FileDialogRecorder chooser(std::string("/tmp/a.txt"));
  platform::ScopedFileDialogSink scope(chooser);
  tesmira::DialogPathSlot slot;
  EXPECT_FALSE(slot.take().has_value());
  struct Owner {
    tesmira::DialogPathSlot& slot;
    void onPath(std::wstring& path) { slot.put(path); }
  } owner{slot};
  ChessFsUtils fs;
  // Listeners hear the path in the order they were added: the slot is filled
  // before the recorder wakes this thread.
  ofAddListener(fs.pathEvent, &owner, &Owner::onPath);
  dialog_test::Answers answers(fs);
  fs.startThread();
  fs.openDialog();
  ASSERT_TRUE(answers.waitFor(1));
  std::optional<std::wstring> taken = slot.take();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, L"/tmp/a.txt");
  EXPECT_FALSE(slot.take().has_value());  // drained once
  ofRemoveListener(fs.pathEvent, &owner, &Owner::onPath);
}

TEST_F(DialogThreadTest, IdleOrNeverStartedThreadsEndWhenDestroyed) {
  { ChessFsUtils neverStarted; }
  ChessFsUtils* idle = new ChessFsUtils;
  idle->startThread();
  EXPECT_TRUE(idle->isThreadRunning());
  delete idle;  // wakes the sleeping worker; a hang would time the test out
  SUCCEED();
}

// The worker sleeps until woken: a stop wakes it (the wait below returns
// only once it has ended), and after a new start it serves requests again.
TEST_F(DialogThreadTest, StopWakesTheSleepingWorkerAndARestartServes) {
  platform::FileDialogRecorder chooser(std::string("/tmp/b.txt"));
  platform::ScopedFileDialogSink scope(chooser);
  ChessFsUtils fs;
  dialog_test::Answers answers(fs);
  fs.startThread();
  fs.openDialog();
  ASSERT_TRUE(answers.waitFor(1));  // the worker is back asleep or about to be
  fs.stopThread();
  EXPECT_TRUE(fs.waitForThread(false));
  EXPECT_FALSE(fs.isThreadAlive());
  fs.startThread();
  EXPECT_TRUE(fs.isThreadRunning());
  fs.openDialog();
  ASSERT_TRUE(answers.waitFor(2));
  EXPECT_EQ(answers.copy(), (std::vector<std::wstring>{L"/tmp/b.txt", L"/tmp/b.txt"}));
  EXPECT_TRUE(fs.waitForThread());  // stops, wakes and joins in one call
  EXPECT_FALSE(fs.isThreadAlive());
}

}  // namespace
