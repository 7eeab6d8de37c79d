/*
 * Checks the logging functions from both ends: what reaches a channel, and what ends up in a file.
 * The fixture installs a channel that stores each message as a record, so level, module and text
 * can be compared separately. The file tests replace that channel with a file, switch back to the
 * console to close it, and then read the bytes back. Channel and level are shared by the whole
 * process, so the fixture sets both before a test and resets them after it.
 */
#include "ofLog.h"

#include "ofDataPath.h"
#include "tests/support/BuildFolders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

struct Line {
  ofLogLevel level;
  std::string module, message;
};

class CaptureChannel : public ofBaseLoggerChannel {
 public:
  void log(ofLogLevel level, const std::string& module, const std::string& message) override {
    // Threads may log at the same time, and an unguarded push_back would corrupt the vector.
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back({level, module, message});
  }
  std::mutex mutex;
  std::vector<Line> lines;
};

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test keeps its own reference, so the records stay readable after another channel is
    // installed.
    capture = std::make_shared<CaptureChannel>();
    ofSetLoggerChannel(capture);
    ofSetLogLevel(OF_LOG_NOTICE);
  }
  void TearDown() override {
    ofLogToConsole();
    ofSetLogLevel(OF_LOG_NOTICE);
  }
  std::shared_ptr<CaptureChannel> capture;
};

std::string readFile(const std::string& path) {
  // Binary mode keeps line endings as written; a file that can't be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(LogTest, StreamsBuildOneLineWithLevelAndModule) {
  ofLogError("OF") << "xml animation file not loaded: "
                   << "anim.xml";
  ofLog() << "plain " << 42 << ' ' << 1.5f;
  ofLogWarning("ifx", "openArchive error");
  ofLog(OF_LOG_NOTICE, "%s=%d", "n", 7);
  // ASSERT stops here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(capture->lines.size(), 4u);
  EXPECT_EQ(capture->lines[0].level, OF_LOG_ERROR);
  EXPECT_EQ(capture->lines[0].module, "OF");
  EXPECT_EQ(capture->lines[0].message, "xml animation file not loaded: anim.xml");
  EXPECT_EQ(capture->lines[1].level, OF_LOG_NOTICE);
  EXPECT_EQ(capture->lines[1].module, "");
  EXPECT_EQ(capture->lines[1].message, "plain 42 1.5");
  EXPECT_EQ(capture->lines[2].message, "openArchive error");
  EXPECT_EQ(capture->lines[3].message, "n=7");
}

TEST_F(LogTest, LevelThresholdDropsLowerMessages) {
  ofLogVerbose("m") << "hidden at the default level";
  ofSetLogLevel(OF_LOG_WARNING);
  ofLogNotice("m") << "hidden";
  ofLogWarning("m") << "shown";
  // Silent drops even fatal errors, so only the two "shown" lines arrive.
  ofSetLogLevel(OF_LOG_SILENT);
  ofLogFatalError("m") << "hidden";
  ofSetLogLevel(OF_LOG_VERBOSE);
  ofLogVerbose("m") << "shown";
  ASSERT_EQ(capture->lines.size(), 2u);
  EXPECT_EQ(capture->lines[0].level, OF_LOG_WARNING);
  EXPECT_EQ(capture->lines[1].level, OF_LOG_VERBOSE);
}

TEST_F(LogTest, FormatOfLines) {
  EXPECT_EQ(ofFormatLogLine(OF_LOG_NOTICE, "OF", "hi"), "[notice] OF: hi");
  EXPECT_EQ(ofFormatLogLine(OF_LOG_ERROR, "", "hi"), "[error] hi");
}

TEST_F(LogTest, FileChannelAppendsOrTruncatesAndKeepsUtf8) {
  const std::string path = std::string(TESMIRA_BINARY_DIR) + "/log_test_file.log";
  // A file left by an earlier run would add its lines to the appended result.
  std::remove(path.c_str());
  ASSERT_TRUE(ofLogToFile(path, true));
  ofLogNotice("FTP") << "Файл загружен";
  // Reopening with true must keep the first line; false further down discards both.
  ofLogToFile(path, true);
  ofLogError("FTP") << "second";
  ofLogToConsole();  // closes the file channel
  EXPECT_EQ(readFile(path), "[notice] FTP: Файл загружен\n[error] FTP: second\n");
  ASSERT_TRUE(ofLogToFile(path, false));
  ofLog() << "fresh";
  ofLogToConsole();
  EXPECT_EQ(readFile(path), "[notice] fresh\n");
  std::remove(path.c_str());
}

TEST_F(LogTest, RelativeFilePathsLiveInTheDataFolder) {
  const std::string root = std::string(TESMIRA_BINARY_DIR) + "/log_test_data/";
  std::filesystem::create_directories(root + "logs");
  const std::string previousRoot = ofGetDataPathRoot();
  ofSetDataPathRoot(root);
  // The backslash has to act as a folder separator, since the file is read back from logs/ftp.log.
  ASSERT_TRUE(ofLogToFile("logs\\ftp.log", false));
  ofLogWarning("FTP") << "relative";
  ofLogToConsole();
  ofSetDataPathRoot(previousRoot);
  EXPECT_EQ(readFile(root + "logs/ftp.log"), "[warning] FTP: relative\n");
  std::filesystem::remove_all(root);
}

TEST_F(LogTest, UnopenableFileKeepsCurrentChannel) {
  EXPECT_FALSE(ofLogToFile("/nonexistent-folder/x/y.log", true));
  EXPECT_EQ(ofGetLoggerChannel(), capture);
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) ofLogNotice("T") << "thread " << t << " line " << i;
    });
  }
  // Joining first makes it safe to read the records without the mutex.
  for (auto& th : threads) th.join();
  // 8 threads times 200 lines is 1600.
  ASSERT_EQ(capture->lines.size(), 1600u);
  // rfind with position 0 can match only at the start of the message.
  for (const auto& l : capture->lines) EXPECT_EQ(l.message.rfind("thread ", 0), 0u);
}
