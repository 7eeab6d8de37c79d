#pragma once
// HTTP form client with a worker thread of its own.
//
//     ofxHttpUtils http;
//     ofAddListener(http.newResponseEvent, this, &App::onResponse);  // (ofxHttpResponse&)
//     http.start();
//     ofxHttpForm form;
//     form.action = "http://updates.example.com/client/index";
//     form.method = OFX_HTTP_POST;
//     form.addFormField("data", text);
//     http.addForm(form);   // queued; the worker sends forms one after another
//
// Fields are sent URL-encoded ("application/x-www-form-urlencoded"): in the
// body for POST, in the query for GET. Every exchange has a connect time-out
// and a read time-out.
//
// newResponseEvent is raised on the worker thread whenever an exchange has
// completed, whatever its HTTP status, carrying the status and the body. When
// the connection fails or times out nothing is reported (a warning goes to the
// toolkit's log); callers that need an answer ask again.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ofEvent.h"
#include "ofThread.h"

enum ofxHttpMethod { OFX_HTTP_GET, OFX_HTTP_POST };

struct ofxHttpForm {
  std::string action;  // the address: "http://host[:port]/path"
  ofxHttpMethod method = OFX_HTTP_POST;
  std::string name;                                             // for the caller's own use
  std::vector<std::pair<std::string, std::string>> formFields;  // in the order added

  void addFormField(const std::string& id, const std::string& value) { formFields.emplace_back(id, value); }
  void clearFormFields() { formFields.clear(); }
};

struct ofxHttpResponse {
  int status = 0;
  std::string reasonForStatus;
  std::string responseBody;
  std::string contentType;
  std::string url;  // the form's action
};

class ofxHttpUtils : public ofThread {
 public:
  ofxHttpUtils();
  ~ofxHttpUtils() override;

  // Starts the worker; forms queued before start wait for it.
  void start();
  // Stops the worker after the exchange under way (if any); forms still
  // queued are dropped.
  void stop();

  void addForm(const ofxHttpForm& form);
  std::size_t getQueueLength() const;

  // Time-outs of the next exchanges, in milliseconds (defaults 10,000 to
  // connect and 15,000 for each read).
  void setConnectTimeoutMillis(std::uint64_t millis);
  void setReadTimeoutMillis(std::uint64_t millis);

  // Sends one form on the calling thread. Returns false, leaving `response`
  // untouched, when the connection fails or times out.
  bool submitForm(const ofxHttpForm& form, ofxHttpResponse& response);

  ofEvent<ofxHttpResponse> newResponseEvent;

 protected:
  void threadedFunction() override;

 private:
  mutable std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<ofxHttpForm> queue_;
  bool stopping_ = false;
  std::uint64_t connectTimeoutMillis_ = 10000;
  std::uint64_t readTimeoutMillis_ = 15000;
};
