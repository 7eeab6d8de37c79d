// The update request and reply against a loopback server that deciphers the
// request with the private key and answers a scrambled update list.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "LauncherTestTree.h"
#include "PeerProcess.h"
#include "launcher/FileOps.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateListReader.h"
#include "ofxXmlSettings.h"

namespace {

// A 17-digit modulus with exponent 3 and the server's private exponent.
const char* const kModulus = "50000270228920243";
const char* const kPrivateExponent = "33333513187803627";

const char* const kList =
    "<UPDATE_DATA_LIST><SERVER host=\"ftp://files.example.com/\"/><CURRENT_FILES>"
    "<file serverPath=\"/pub/data/a.png\" clientPath=\"data/a.png\" crc=\"7\" size=\"1500\"/>"
    "<file serverPath=\"/pub/data/b.png\" clientPath=\"./data/b.png\" crc=\"0\" size=\"10\"/>"
    "</CURRENT_FILES></UPDATE_DATA_LIST>";

// Counts the HTTP client's responses. Subscribed after the exchange, it hears
// each response once the exchange has handled it, so a test can wait for
// "the reply has been read" instead of sleeping.
class ResponseCounter {
 public:
  void onResponse(ofxHttpResponse&) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  // True once `count` responses have been handled; false after a minute, a
  // bound for a client that hangs.
  bool waitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return count_ >= count; });
  }
  int count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

class ExchangeTest : public ::testing::Test {
 protected:
  void startServer(const std::string& mode, const std::string& list = kList, const std::string& delay = "0") {
    tree.write("server/reply.xml", list);
    server = std::make_unique<PeerProcess>(
        "update_server.py", std::vector<std::string>{"--d", kPrivateExponent, "--n", kModulus, "--mode", mode,
                                                     "--reply", tree.root.file("server/reply.xml"), "--log",
                                                     tree.root.file("server/requests.log"), "--delay", delay});
    ASSERT_TRUE(server->running());
    UpdateExchangeSettings settings;
    settings.requestUrl = "http://127.0.0.1:" + std::to_string(server->port()) + "/client/index";
    std::string error;
    ASSERT_TRUE(CipherKey::fromDecimal("3", kModulus, settings.requestKey, error)) << error;
    settings.readTimeoutMillis = 5000;
    reader = std::make_unique<UpdateListReader>(
        UpdateListContext{tree.folders, tree.launcherExePath(), {"files.example.com"}}, tree.log,
        [this](const std::string& host) { ftpHost = host; });
    exchange = std::make_unique<UpdateExchange>(settings, *reader, tree.log);
    exchange->start();
    responses = std::make_unique<ResponseCounter>();
    ofAddListener(exchange->getHttpClient().newResponseEvent, responses.get(), &ResponseCounter::onResponse);
  }

  // Waits like the main loop for a list or the end of the update check.
  bool waitForOutcome() {
    for (int i = 0; i < 1000; ++i) {
      if (exchange->takeReplyArrived()) return true;
      if (exchange->isFinishRequested()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no outcome";
    return false;
  }

  std::string requests() const { return readWholeFile(tree.root.file("server/requests.log")); }

  LauncherTestTree tree;
  std::unique_ptr<ResponseCounter> responses;  // outlives the exchange whose event it hears
  std::unique_ptr<PeerProcess> server;
  std::unique_ptr<UpdateListReader> reader;
  std::unique_ptr<UpdateExchange> exchange;
  std::string ftpHost;
};

}  // namespace

TEST_F(ExchangeTest, TheServerReadsTheRequestAndTheReplyBecomesThePlan) {
  startServer("list");
  EXPECT_FALSE(exchange->isRequestPending());
  exchange->sendUpdateRequest("tesmira");
  EXPECT_TRUE(exchange->isRequestPending());
  ASSERT_TRUE(waitForOutcome());
  EXPECT_FALSE(exchange->isRequestPending());
  EXPECT_EQ(requests(), "/client/index [\"getupdate\",\"tesmira\"]\n");
  EXPECT_EQ(ftpHost, "files.example.com");
  {
    auto locked = exchange->lockPlan();
    ASSERT_EQ(locked.plan.downloadList.size(), 1u);
    EXPECT_EQ(locked.plan.downloadList[0].localPath, tree.folders.exeFolder + "/data/a.png");
    EXPECT_EQ(locked.plan.totalBytes, 1500);
    EXPECT_EQ(locked.plan.installCount, 1);
    EXPECT_EQ(locked.plan.folderMap.at(tree.folders.exeFolder + "/data/").size(), 2u);
  }
  const auto messages = tree.messages();
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Send request message!");
  EXPECT_EQ(messages[1], "Start response http server");
  EXPECT_EQ(messages[2], "Found update list!");
  EXPECT_FALSE(exchange->takeReplyArrived()) << "raised once";
}

TEST_F(ExchangeTest, RepliesThatAreNoListEndTheCheck) {
  for (const char* mode : {"garbage", "error", "empty"}) {
    tree.log.addLogMessage(std::string("--- ") + mode);
    startServer(mode);
    exchange->sendUpdateRequest("tesmira");
    EXPECT_FALSE(waitForOutcome()) << mode;
    EXPECT_TRUE(exchange->isFinishRequested()) << mode;
    EXPECT_EQ(tree.messages().back(), "Failed load response!!!!") << mode;
    exchange.reset();
    server.reset();
  }
}

TEST_F(ExchangeTest, AListFromAnUnknownFtpHostIsRefused) {
  startServer(
      "list",
      "<UPDATE_DATA_LIST><SERVER host=\"ftp://evil.example.net/\"/><CURRENT_FILES>"
      "<file serverPath=\"/x\" clientPath=\"data/x\" crc=\"1\" size=\"1\"/></CURRENT_FILES></UPDATE_DATA_LIST>");
  exchange->sendUpdateRequest("tesmira");
  EXPECT_FALSE(waitForOutcome());
  EXPECT_TRUE(exchange->lockPlan().plan.folderMap.empty());
  EXPECT_TRUE(ftpHost.empty());
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("update.xml")), fileops::EntryKind::Missing);
}

TEST_F(ExchangeTest, ALateSecondReplyIsDropped) {
  startServer("list", kList, "0.3");
  exchange->sendUpdateRequest("tesmira");
  exchange->sendUpdateRequest("tesmira");  // sent again before the first answer
  ASSERT_TRUE(waitForOutcome());
  // Both answers have been handled: the second one was read and dropped.
  ASSERT_TRUE(responses->waitFor(2)) << "the server's second answer never reached the exchange";
  EXPECT_EQ(requests(), "/client/index [\"getupdate\",\"tesmira\"]\n/client/index [\"getupdate\",\"tesmira\"]\n");
  EXPECT_FALSE(exchange->takeReplyArrived());
  int started = 0;
  for (const auto& m : tree.messages()) started += m == "Start response http server";
  EXPECT_EQ(started, 1);
}

TEST_F(ExchangeTest, TheSavedListIsReadWithoutTheServer) {
  startServer("error");
  ofxXmlSettings xml;
  ASSERT_TRUE(xml.loadFromBuffer(kList));
  exchange->readUpdateList(xml);
  EXPECT_TRUE(exchange->takeReplyArrived());
  EXPECT_EQ(exchange->lockPlan().plan.downloadList.size(), 1u);
  EXPECT_TRUE(requests().empty());
}

TEST_F(ExchangeTest, AReplyAfterCancellingIsNeverRead) {
  startServer("list", kList, "0.2");
  exchange->sendUpdateRequest("tesmira");
  exchange->cancelPendingRequest();
  // The reply has come and been handled (and dropped) by the exchange.
  ASSERT_TRUE(responses->waitFor(1)) << "the server's answer never reached the exchange";
  EXPECT_EQ(requests(), "/client/index [\"getupdate\",\"tesmira\"]\n");
  EXPECT_FALSE(exchange->takeReplyArrived());
  EXPECT_FALSE(exchange->isFinishRequested());
  EXPECT_FALSE(tree.logged("Start response http server"));
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("update.xml")), fileops::EntryKind::Missing);
}
