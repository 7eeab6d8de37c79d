/*
 * Checks the launcher's log through the bytes it leaves on disk and on standard output. The tests
 * point a LogFile at a path in a temporary folder with init, add messages and read the file back;
 * only the first test formats a line directly from a given time. Echoing is on unless switched
 * off, so the tests that don't need it turn it off after init.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"
#include "launcher/LogFile.h"

TEST(LogFileRecord, LineFormatWithoutLeadingZeros) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is written as 3 and month 11 as 12.
  t.tm_year = 2019 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  EXPECT_EQ(LogFile::formatRecordLine(t, "Send request message!"), "LOG_2019.3.7_9:5:3_[[Send request message!]]");
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 0;
  EXPECT_EQ(LogFile::formatRecordLine(t, ""), "LOG_2019.12.31_23:59:0_[[]]");
}

TEST(LogFileRecord, RecordsAreSeparatedByOneEmptyLine) {
  TempFolder folder;
  LogFile log;
  log.init(folder.file("logLauncher.log"));
  log.setEchoToConsole(false);
  log.addLogMessage("first");
  log.addLogMessage("second");
  const std::string text = readWholeFile(folder.file("logLauncher.log"));
  const size_t first = text.find("_[[first]]\r\n\r\nLOG_");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.compare(0, 4, "LOG_"), 0);
  // The tail is 15 characters: 3 for the opening, 6 for the word, 2 for the closing brackets and 4
  // for the two line ends.
  EXPECT_EQ(text.substr(text.size() - 15), "_[[second]]\r\n\r\n");
}

TEST(LogFileSize, EmptiedOnlyPastTheLimit) {
  TempFolder folder;
  const std::string path = folder.write("logLauncher.log", "");
  LogFile log;
  log.init(path);
  log.setEchoToConsole(false);
  for (long long size : {LogFile::kMaxBytes, LogFile::kMaxBytes + 1}) {
    // truncate sets an absolute size, so the second round does not depend on what the first
    // appended. Growing the file this way needs no real data to be written.
    ASSERT_EQ(truncate(path.c_str(), size), 0);
    log.addLogMessage("x");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    if (size == LogFile::kMaxBytes) {
      EXPECT_GT(info.st_size, size);  // appended to
    } else {
      // A record with a one-letter message takes about 33 bytes, so a size below 100 means that
      // the old content is gone.
      EXPECT_LT(info.st_size, 100);  // started again
    }
  }
}

TEST(LogFileSafety, NeverFollowsASymbolicLinkAtItsPath) {
  TempFolder folder;
  const std::string victim = folder.write("victim.txt", "precious");
  ASSERT_EQ(symlink(victim.c_str(), folder.file("logLauncher.log").c_str()), 0);
  LogFile log;
  log.init(folder.file("logLauncher.log"));
  log.setEchoToConsole(false);
  testing::internal::CaptureStdout();
  log.addLogMessage("aimed at the victim");
  // The failure notice appears although echoing is off, and the exact match shows that the message
  // itself is not printed.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "addLogMessage() FAILED\n");
  EXPECT_EQ(readWholeFile(victim), "precious");
}

TEST(LogFileSafety, GroupMembersCanAppendUnderAnyUmask) {
  // The working folder is shared through its group: a launcher run by another
  // member (or elevated) must not leave a log the others cannot append to.
  TempFolder folder;
  // Under this umask a file created with 0664 would end up as 0600, so the expected mode has to be
  // set explicitly. The umask belongs to the whole process and is put back before the checks can
  // end the test.
  const mode_t previous = ::umask(077);
  LogFile log;
  log.init(folder.file("logLauncher.log"));
  log.setEchoToConsole(false);
  log.addLogMessage("shared");
  ::umask(previous);
  struct stat info;
  ASSERT_EQ(::stat(folder.file("logLauncher.log").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0664u);
}

TEST(LogFileThreads, RecordsNeverInterleave) {
  TempFolder folder;
  LogFile log;
  log.init(folder.file("logLauncher.log"));
  log.setEchoToConsole(false);
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it; log can be a reference since
    // the threads are joined before it is destroyed.
    writers.emplace_back([&log, t] {
      for (int i = 0; i < 50; ++i) log.addLogMessage(std::string(200, static_cast<char>('a' + t)));
    });
  }
  for (auto& w : writers) w.join();
  const std::string text = readWholeFile(folder.file("logLauncher.log"));
  size_t records = 0;
  for (size_t at = text.find("_[["); at != std::string::npos; at = text.find("_[[", at + 1)) {
    // The body starts after the 3 opening characters, and its 200 equal letters end at offset 203.
    // A letter from another thread, or a closing that is out of place, would reveal mixed records.
    const std::string body = text.substr(at + 3, 200);
    EXPECT_EQ(body, std::string(200, body[0]));
    EXPECT_EQ(text.substr(at + 203, 6), "]]\r\n\r\n");
    ++records;
  }
  EXPECT_EQ(records, 200u);
}

TEST(LogFileEcho, EchoesTheRecordLineToStandardOutput) {
  TempFolder folder;
  LogFile log;
  log.init(folder.file("logLauncher.log"));
  testing::internal::CaptureStdout();
  log.addLogMessage("Launcher exit");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.compare(0, 4, "LOG_"), 0);
  const std::string tail = "_[[Launcher exit]]\n";
  // Without this guard a short output would make the subtraction below wrap around.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}
