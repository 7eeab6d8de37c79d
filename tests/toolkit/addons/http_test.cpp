// The HTTP form client against a small Python server on loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ofxHttpUtils.h"

// Runs the form client through real exchanges with a child process that serves HTTP on loopback.
// The peer object starts the server, learns its port through a pipe and ends it again when
// destroyed. Tests queue forms on the client, whose worker thread sends them and raises an event
// for each response. A listener stores those under a lock, and the test thread waits for a count
// before it looks at them. The listener is attached before the worker starts, so no response is
// missed.
extern char** environ;

namespace {

// Answers POST and GET on /echo with what it received, /missing with 404, and
// /slow only after three seconds. Prints "PORT <n>" first.
const char* const kServer = R"PY(
import sys, time, urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
class H(BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def reply(self, code, text):
        body = text.encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/slow":
            time.sleep(3); return self.reply(200, "late")
        if url.path == "/missing":
            return self.reply(404, "no such page")
        q = urllib.parse.parse_qs(url.query)
        self.reply(200, "GET " + ";".join(k + "=" + v[0] for k, v in sorted(q.items())))
    def do_POST(self):
        n = int(self.headers.get("Content-Length", 0))
        raw = self.rfile.read(n).decode()
        if self.path == "/slow":
            time.sleep(3); return self.reply(200, "late")
        if self.path == "/missing":
            return self.reply(404, "no such page")
        q = urllib.parse.parse_qs(raw, keep_blank_values=True)
        self.reply(200, "POST " + self.headers.get("Content-Type", "") + " " +
                   ";".join(k + "=" + v[0] for k, v in sorted(q.items())))
s = ThreadingHTTPServer(("127.0.0.1", 0), H)
print("PORT %d" % s.server_address[1], flush=True)
s.serve_forever()
)PY";

// Owns the server process and the pipe it prints to. A port of 0 means that the start failed, so
// tests check it before building any URL.
class HttpPeer {
 public:
  // Blocks until the server has printed its port. The server socket is already bound by then, so
  // requests can follow at once, and since the system picks a free port, test runs side by side do
  // not collide.
  HttpPeer() {
    int ends[2];
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Makes the pipe the child's standard output, so the PORT line arrives at the other end.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    // argv needs writable characters, so the texts are held in strings that live until the spawn
    // call has returned.
    std::string python = "/usr/bin/python3", flag = "-c", script = kServer;
    char* argv[] = {python.data(), flag.data(), script.data(), nullptr};
    // posix_spawn returns an error number and leaves the pid unspecified on failure. Setting -1
    // keeps the destructor from signalling some other process.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end. Otherwise the read below would wait forever if the child
    // exited without printing, because the pipe would never report its end.
    close(ends[1]);
    // The stream takes over the descriptor, so fclose in the destructor closes the pipe as well.
    out_ = fdopen(ends[0], "r");
    char line[64];
    if (pid_ > 0 && out_ && std::fgets(line, sizeof line, out_)) std::sscanf(line, "PORT %d", &port_);
  }
  ~HttpPeer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Collects the exit status so that no zombie process is left behind.
      waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

// Collects responses raised on the worker thread.
class Listener {
 public:
  // Runs on the client's worker thread. Response and thread id are stored under the same lock, so
  // both lists stay equally long.
  void onResponse(ofxHttpResponse& response) {
    std::lock_guard<std::mutex> lock(mutex_);
    responses_.push_back(response);
    threads_.push_back(std::this_thread::get_id());
    changed_.notify_all();
  }
  bool waitFor(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before waiting, so responses that came in earlier count too. The
    // result is false if the limit passes first.
    return changed_.wait_for(lock, limit, [&] { return responses_.size() >= count; });
  }
  std::vector<ofxHttpResponse> responses() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can go through it while the worker adds
    // more.
    return responses_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ofxHttpResponse> responses_;
  std::vector<std::thread::id> threads_;
};

ofxHttpForm postForm(const std::string& url, const std::string& field, const std::string& value) {
  ofxHttpForm form;
  form.action = url;
  form.method = OFX_HTTP_POST;
  form.addFormField(field, value);
  return form;
}

}  // namespace

TEST(HttpUtils, QueuedFormsAreAnsweredInOrderOnTheWorkerThread) {
  HttpPeer peer;
  ASSERT_GT(peer.port(), 0);
  ofxHttpUtils http;
  Listener listener;
  ofAddListener(http.newResponseEvent, &listener, &Listener::onResponse);
  // Spaces, plus signs, ampersands and non-ASCII bytes survive the URL encoding.
  http.addForm(postForm(peer.url("/echo"), "data", "812.5 12500 a+b&c=d \xd0\x96"));
  http.addForm(postForm(peer.url("/missing"), "data", "x"));
  ofxHttpForm get;
  get.action = peer.url("/echo");
  get.method = OFX_HTTP_GET;
  get.addFormField("q", "1 2");
  http.addForm(get);
  // All three forms are queued before the worker starts, so the indexes below follow the order of
  // the addForm calls.
  http.start();
  ASSERT_TRUE(listener.waitFor(3, std::chrono::seconds(10)));
  const auto responses = listener.responses();
  EXPECT_EQ(responses[0].status, 200);
  // The server decodes the form before echoing it, so equal text shows that the encoding lost
  // nothing. The last two bytes are one UTF-8 character.
  EXPECT_EQ(responses[0].responseBody, "POST application/x-www-form-urlencoded data=812.5 12500 a+b&c=d \xd0\x96");
  EXPECT_EQ(responses[0].url, peer.url("/echo"));
  EXPECT_EQ(responses[1].status, 404);  // an answer whatever its status
  EXPECT_EQ(responses[1].responseBody, "no such page");
  EXPECT_EQ(responses[2].responseBody, "GET q=1 2");
  for (auto id : listener.threads()) EXPECT_NE(id, std::this_thread::get_id());
  // The listener was declared after the client and is destroyed before it, so the worker is
  // stopped while the listener still exists.
  http.stop();
}

TEST(HttpUtils, FailedOrTimedOutExchangesReportNothing) {
  HttpPeer peer;
  ASSERT_GT(peer.port(), 0);
  ofxHttpUtils http;
  http.setConnectTimeoutMillis(1000);
  // Far below the three seconds that /slow takes, so that exchange ends by time-out.
  http.setReadTimeoutMillis(300);
  Listener listener;
  ofAddListener(http.newResponseEvent, &listener, &Listener::onResponse);
  http.start();
  http.addForm(postForm(peer.url("/slow"), "data", "x"));                  // read time-out
  http.addForm(postForm("http://127.0.0.1:1/client/index", "data", "x"));  // refused
  http.addForm(postForm("ftp://127.0.0.1/", "data", "x"));                 // not http
  http.addForm(postForm(peer.url("/echo"), "data", "after"));              // the queue goes on
  // Forms are handled in order and /echo is last. Once its response is here the other three are
  // finished, and the count of one shows that they raised no event.
  ASSERT_TRUE(listener.waitFor(1, std::chrono::seconds(10)));
  const auto responses = listener.responses();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].responseBody, "POST application/x-www-form-urlencoded data=after");
  http.stop();
}

TEST(HttpUtils, StopsAndStartsAgain) {
  HttpPeer peer;
  ASSERT_GT(peer.port(), 0);
  ofxHttpUtils http;
  Listener listener;
  ofAddListener(http.newResponseEvent, &listener, &Listener::onResponse);
  http.start();
  // Nothing is queued, so this checks that an idle worker can be stopped.
  http.stop();
  EXPECT_FALSE(http.isThreadAlive());
  http.start();
  http.addForm(postForm(peer.url("/echo"), "data", "again"));
  EXPECT_TRUE(listener.waitFor(1, std::chrono::seconds(10)));
  ofxHttpResponse direct;
  // submitForm skips the queue and the event: it fills the response passed in and has finished
  // when it returns.
  EXPECT_TRUE(http.submitForm(postForm(peer.url("/echo"), "k", "v"), direct));
  EXPECT_EQ(direct.responseBody, "POST application/x-www-form-urlencoded k=v");
}
