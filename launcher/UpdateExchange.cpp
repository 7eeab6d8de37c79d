/*
 * Sends the update request and turns the reply into an update plan. A reply is unscrambled, parsed
 * as XML and handed to the list reader; a saved list joins the same path at acceptList(). The
 * outcome reaches the main loop through atomic flags, and the plan itself through the mutex.
 */
#include "launcher/UpdateExchange.h"

#include "launcher/LogFile.h"
#include "launcher/RequestMessage.h"
#include "launcher/UpdateListReader.h"
#include "ofLoopClock.h"
#include "ofxXmlSettings.h"

UpdateExchange::UpdateExchange(UpdateExchangeSettings settings, UpdateListReader& reader, LogFile& log)
    : settings_(std::move(settings)), reader_(reader), log_(log) {
  http_.setConnectTimeoutMillis(settings_.connectTimeoutMillis);
  http_.setReadTimeoutMillis(settings_.readTimeoutMillis);
}

UpdateExchange::~UpdateExchange() { stop(); }

void UpdateExchange::start() {
  if (!listening_) {
    ofAddListener(http_.newResponseEvent, this, &UpdateExchange::onHttpResponse);
    listening_ = true;
  }
  // Cleared before the worker runs, so a flag left from an earlier run is not taken for a new
  // reply.
  replyArrived_ = false;
  http_.start();
}

void UpdateExchange::stop() {
  // Cleared first, so a response delivered while the worker is being stopped returns at once
  // instead of reading a list.
  requestPending_ = false;
  http_.stop();
  if (listening_) {
    ofRemoveListener(http_.newResponseEvent, this, &UpdateExchange::onHttpResponse);
    listening_ = false;
  }
}

void UpdateExchange::sendUpdateRequest(const std::string& productId) {
  const std::string data = encodeUpdateRequest(productId, settings_.requestKey, settings_.scrambler);
  // Set before the form is queued: a quick reply that found no request pending would be dropped.
  requestPending_ = true;
  lastRequestTime_ = ofGetElapsedTimeMillis();
  ofxHttpForm form;
  form.action = settings_.requestUrl;
  form.method = OFX_HTTP_POST;
  form.addFormField("data", data);
  http_.addForm(form);
  log_.addLogMessage("Send request message!");
}

void UpdateExchange::onHttpResponse(ofxHttpResponse& response) {
  // Claim the reply: of two answers to requests sent one after another, only
  // the first is read.
  if (!requestPending_.exchange(false)) return;
  log_.addLogMessage("Start response http server");
  const std::string text = unscrambleMessage(response.responseBody, settings_.scrambler);
  ofxXmlSettings xml;
  if (text.empty() || !xml.loadFromBuffer(text)) {
    log_.addLogMessage("Failed load response!!!!");
    finishRequested_ = true;
    return;
  }
  acceptList(xml);
}

void UpdateExchange::readUpdateList(ofxXmlSettings& xml) { acceptList(xml); }

void UpdateExchange::acceptList(ofxXmlSettings& xml) {
  // Read into a copy and swap it in, so the main loop never waits for the
  // CRC-32 of every listed file.
  UpdatePlan working;
  {
    std::lock_guard<std::mutex> lock(planMutex_);
    working = plan_;
  }
  const UpdateListOutcome outcome = reader_.parseUpdateList(xml, working);
  {
    std::lock_guard<std::mutex> lock(planMutex_);
    // The plan is in place before replyArrived_ is raised below, so whoever takes the flag finds
    // the new lists.
    plan_ = std::move(working);
  }
  if (outcome == UpdateListOutcome::Read) {
    replyArrived_ = true;
  } else {
    finishRequested_ = true;
  }
}
