#pragma once
// The update request and its reply. The request names the product, is
// enciphered with the request key and scrambled, and goes out as the form
// field "data" of one HTTP POST; the reply body is a scrambled update list.
//
// Requests are sent from the main loop; replies are read on the HTTP
// client's worker thread, which parses the list and then raises
// replyArrived (or finishRequested for a reply that is no usable list). A
// reply that arrives while no request is pending (the late answer of a
// request sent again) is dropped. The lists live in the plan, which both
// threads reach only through lockPlan(); the flags are atomic.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "launcher/CipherKey.h"
#include "launcher/MessageScrambler.h"
#include "launcher/UpdatePlan.h"
#include "ofxHttpUtils.h"

class LogFile;
class UpdateListReader;
class ofxXmlSettings;

struct UpdateExchangeSettings {
  std::string requestUrl;  // "http://<web host>/client/index"
  CipherKey requestKey;
  ScramblerParameters scrambler;
  std::uint64_t connectTimeoutMillis = 10000;
  std::uint64_t readTimeoutMillis = 15000;
};

class UpdateExchange {
 public:
  UpdateExchange(UpdateExchangeSettings settings, UpdateListReader& reader, LogFile& log);
  ~UpdateExchange();
  UpdateExchange(const UpdateExchange&) = delete;
  UpdateExchange& operator=(const UpdateExchange&) = delete;

  // Subscribes to the HTTP client's responses and starts its worker.
  void start();
  // Stops the worker (waiting for an exchange under way, at most its
  // time-outs); a reply still on its way is dropped.
  void stop();
  // Drops whatever reply comes for the requests sent so far, without waiting
  // (the skip button: the main program starts, no list is read any more).
  void cancelPendingRequest() { requestPending_ = false; }

  // Builds and queues one request: sets requestPending, stores the time,
  // logs "Send request message!". Main thread.
  void sendUpdateRequest(const std::string& productId);

  // Reads a list that is already parsed (the saved "update.xml") on the
  // calling thread, as a reply would be read.
  void readUpdateList(ofxXmlSettings& xml);

  // The HTTP client's response listener (worker thread).
  void onHttpResponse(ofxHttpResponse& response);

  bool isRequestPending() const { return requestPending_.load(); }
  // Elapsed milliseconds of the loop clock when the last request was sent.
  std::uint64_t getLastRequestTime() const { return lastRequestTime_.load(); }

  // True once for every list read since the last call.
  bool takeReplyArrived() { return replyArrived_.exchange(false); }
  bool isFinishRequested() const { return finishRequested_.load(); }
  void setFinishRequested(bool finish) { finishRequested_ = finish; }

  // Exclusive access to the plan; hold it only briefly (the worker swaps a
  // newly read list in under the same lock).
  struct LockedPlan {
    std::unique_lock<std::mutex> lock;
    UpdatePlan& plan;
  };
  LockedPlan lockPlan() { return LockedPlan{std::unique_lock<std::mutex>(planMutex_), plan_}; }

  ofxHttpUtils& getHttpClient() { return http_; }

 private:
  void acceptList(ofxXmlSettings& xml);

  UpdateExchangeSettings settings_;
  UpdateListReader& reader_;
  LogFile& log_;
  ofxHttpUtils http_;

  std::mutex planMutex_;
  UpdatePlan plan_;

  std::atomic<bool> requestPending_{false};
  std::atomic<bool> replyArrived_{false};
  std::atomic<bool> finishRequested_{false};
  std::atomic<std::uint64_t> lastRequestTime_{0};
  bool listening_ = false;
};
