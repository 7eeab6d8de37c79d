/*
 * Sends HTTP forms through Poco, either directly with submitForm or from a queue served by one
 * worker thread. addForm wakes the worker, which takes the oldest form, sends it and raises the
 * event if an answer arrived. queueMutex_ guards the queue, the stop flag and the time-outs, and
 * is not held during an exchange.
 */
#include "ofxHttpUtils.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/StreamCopier.h>
#include <Poco/Timespan.h>
#include <Poco/URI.h>

#include <sstream>

#include "ofLog.h"

namespace {

Poco::Timespan millisToTimespan(std::uint64_t millis) {
  // Poco counts microseconds, so 15000 ms becomes 15000000.
  return Poco::Timespan(static_cast<Poco::Timespan::TimeDiff>(millis) * 1000);
}

}  // namespace

ofxHttpUtils::ofxHttpUtils() { setThreadName("ofxHttpUtils"); }

// The worker uses this object's members, so it must have ended before they are destroyed.
ofxHttpUtils::~ofxHttpUtils() { stop(); }

void ofxHttpUtils::start() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Clears the flag left by an earlier stop; otherwise the new worker would return at once.
    stopping_ = false;
  }
  startThread();
}

void ofxHttpUtils::stop() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Set under the lock so that the worker cannot miss it between testing its condition and going
    // to sleep.
    stopping_ = true;
    queue_.clear();
  }
  stopThread();
  queueChanged_.notify_all();
  waitForThread(true);
}

void ofxHttpUtils::addForm(const ofxHttpForm& form) {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(form);
  }
  queueChanged_.notify_all();
}

std::size_t ofxHttpUtils::getQueueLength() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

void ofxHttpUtils::setConnectTimeoutMillis(std::uint64_t millis) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  connectTimeoutMillis_ = millis;
}

void ofxHttpUtils::setReadTimeoutMillis(std::uint64_t millis) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  readTimeoutMillis_ = millis;
}

void ofxHttpUtils::threadedFunction() {
  while (isThreadRunning()) {
    ofxHttpForm form;
    {
      std::unique_lock<std::mutex> lock(queueMutex_);
      // The condition is tested before sleeping too, so forms queued before start are picked up
      // without another wake-up.
      queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty() || !isThreadRunning(); });
      if (stopping_ || !isThreadRunning()) return;
      // The form leaves the queue before it is sent, so getQueueLength does not count the one
      // under way.
      form = std::move(queue_.front());
      queue_.pop_front();
    }
    ofxHttpResponse response;
    // The response lives only for this pass of the loop; listeners must copy what they want to
    // keep.
    if (submitForm(form, response)) ofNotifyEvent(newResponseEvent, response, this);
  }
}

bool ofxHttpUtils::submitForm(const ofxHttpForm& form, ofxHttpResponse& response) {
  std::uint64_t connectMillis, readMillis;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    connectMillis = connectTimeoutMillis_;
    readMillis = readTimeoutMillis_;
  }
  try {
    Poco::URI uri(form.action);
    if (uri.getScheme() != "http") {
      ofLogWarning("ofxHttpUtils") << "only http addresses are supported: " << form.action;
      return false;
    }
    Poco::Net::HTMLForm fields;
    fields.setEncoding(Poco::Net::HTMLForm::ENCODING_URL);
    for (const auto& field : form.formFields) fields.add(field.first, field.second);

    std::string path = uri.getPathEtc();
    const bool post = form.method == OFX_HTTP_POST;
    if (!post && !form.formFields.empty()) {
      std::ostringstream query;
      fields.write(query);
      // With a field y=2, the path /a?x=1 becomes /a?x=1&y=2, and /a becomes /a?y=2.
      path += (uri.getQuery().empty() ? "?" : "&") + query.str();
    }
    if (path.empty()) path = "/";

    Poco::Net::HTTPClientSession session(uri.getHost(), uri.getPort());
    // The order is connect, send, receive; the read time-out also limits sending.
    session.setTimeout(millisToTimespan(connectMillis), millisToTimespan(readMillis), millisToTimespan(readMillis));
    Poco::Net::HTTPRequest request(post ? Poco::Net::HTTPRequest::HTTP_POST : Poco::Net::HTTPRequest::HTTP_GET, path,
                                   Poco::Net::HTTPMessage::HTTP_1_1);
    if (post) {
      // This sets the content headers, so it must come before sendRequest writes them out.
      fields.prepareSubmit(request);
      std::ostream& body = session.sendRequest(request);
      fields.write(body);
    } else {
      session.sendRequest(request);
    }

    Poco::Net::HTTPResponse reply;
    std::istream& in = session.receiveResponse(reply);
    std::string text;
    Poco::StreamCopier::copyToString(in, text);
    // A read error only marks the stream, so without this test a cut-off body would pass as
    // complete.
    if (in.bad()) {
      ofLogWarning("ofxHttpUtils") << "reading the answer of " << form.action << " failed";
      return false;
    }
    // The response is filled only after the whole body has arrived, which keeps it untouched on
    // failure.
    response.status = static_cast<int>(reply.getStatus());
    response.reasonForStatus = reply.getReason();
    response.responseBody = std::move(text);
    response.contentType = reply.getContentType();
    response.url = form.action;
    return true;
  } catch (const Poco::Exception& e) {
    // Poco::Exception derives from std::exception, so it has to be caught first for displayText to
    // be used.
    ofLogWarning("ofxHttpUtils") << form.action << ": " << e.displayText();
  } catch (const std::exception& e) {
    ofLogWarning("ofxHttpUtils") << form.action << ": " << e.what();
  }
  return false;
}
