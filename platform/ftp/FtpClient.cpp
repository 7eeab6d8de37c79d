/*
 * Downloads files over one FTP control connection, with a separate passive data connection per
 * transfer. A caller connects, may ask for the size, opens a download, reads until 0 and then
 * finishes it, since only the server's closing reply confirms a complete file. The session pointer
 * doubles as the connected flag: a control failure resets it, and a new connect() is then needed.
 * Poco exceptions caught on the way are turned into return values, with the detail usually kept as
 * the last reply.
 */
#include "platform/ftp/FtpClient.h"

#include <Poco/Exception.h>
#include <Poco/Net/DialogSocket.h>
#include <Poco/Net/FTPClientSession.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Timespan.h>

namespace {

bool holdsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

Poco::Timespan toTimespan(std::chrono::milliseconds timeout) {
  // Poco counts in microseconds, hence the factor: 10000 ms becomes 10000000.
  return Poco::Timespan(static_cast<Poco::Timespan::TimeDiff>(timeout.count()) * 1000);
}

}  // namespace

// The Poco session with the few protected pieces opened up: the greeting read
// under our own time-out, and a download whose "REST" sits right before
// "RETR" (after the passive command), as resuming servers expect.
class FtpClient::Session : public Poco::Net::FTPClientSession {
 public:
  // Passing false leaves the greeting unread, so connect() can set the time-out before it waits
  // for it.
  explicit Session(const Poco::Net::StreamSocket& control) : Poco::Net::FTPClientSession(control, false) {}

  int readGreeting(std::string& response) { return _pControlSocket->receiveStatusMessage(response); }

  Poco::Net::SocketAddress passiveAddress() { return sendPassiveCommand(); }

  int readReply(std::string& response) { return _pControlSocket->receiveStatusMessage(response); }

  // Closes the control socket at once; a later close() then cannot wait on a
  // dead peer for its "QUIT" reply.
  void cut() {
    if (_pControlSocket) _pControlSocket->close();
  }

  static bool positiveCompletion(int status) { return isPositiveCompletion(status); }
  static bool positivePreliminary(int status) { return isPositivePreliminary(status); }
  static bool positiveIntermediate(int status) { return isPositiveIntermediate(status); }

  Poco::Net::StreamSocket data;
  bool dataOpen = false;
};

FtpClient::FtpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

FtpClient::~FtpClient() { close(); }

bool FtpClient::isConnected() const { return session_ != nullptr; }

FtpReply FtpClient::lastReply() const { return lastReply_; }

// Ends the session without sending "QUIT" or waiting for the server. Exceptions from closing are
// swallowed so that the reset still happens, and lastReply_ is left alone for the caller to
// inspect.
void FtpClient::drop() {
  if (!session_) return;
  try {
    if (session_->dataOpen) session_->data.close();
    session_->cut();
  } catch (const Poco::Exception&) {}
  session_.reset();
}

void FtpClient::close() {
  if (!session_) return;
  try {
    if (session_->dataOpen) {
      session_->data.close();
      session_->dataOpen = false;
      std::string response;
      // Left unread, this reply would be taken for the answer to "QUIT" below.
      session_->readReply(response);  // the transfer's closing reply
    }
    session_->close();  // "QUIT"
  } catch (const Poco::Exception&) {}
  drop();
}

bool FtpClient::connect(const std::string& host, std::uint16_t port, const std::string& user,
                        const std::string& password, std::string& error) {
  drop();
  lastReply_ = FtpReply();
  if (host.empty()) {
    error = "no host";
    return false;
  }
  try {
    const Poco::Net::SocketAddress address(host, port);
    Poco::Net::StreamSocket control;
    control.connect(address, toTimespan(timeout_));
    // The session stays local until login succeeds, so every failure path destroys it and
    // isConnected() remains false.
    auto session = std::make_unique<Session>(control);
    session->setTimeout(toTimespan(timeout_));
    std::string greeting;
    const int status = session->readGreeting(greeting);
    lastReply_ = {status, greeting};
    if (!Session::positiveCompletion(status)) {
      session->cut();
      error = "server not ready: " + greeting;
      return false;
    }
    session->setPassive(true);
    // Logs in and switches to binary ("TYPE I"); a refusal throws with the
    // server's reply, which never holds the password.
    session->login(user, password);
    // login() hands back no reply text, so this entry is composed here rather than received.
    lastReply_ = {200, "logged in"};
    session_ = std::move(session);
    return true;
  } catch (const Poco::Net::FTPException& e) {
    lastReply_ = {e.code(), e.message()};
    error = e.displayText();
  } catch (const Poco::Exception& e) {
    error = e.displayText();
  }
  return false;
}

// The result tells whether the session survived, not whether the server agreed; that is in
// `status`. False means drop() has run and session_ is null, so callers must stop using it. A
// refused argument returns true with 501, which callers handle like a server's refusal, with
// nothing sent.
bool FtpClient::sendChecked(const std::string& command, const std::string& argument, int& status) {
  // A line break in an argument would smuggle further commands to the server.
  if (holdsLineBreak(argument)) {
    lastReply_ = {501, "argument with a line break refused"};
    status = 501;
    return true;
  }
  try {
    std::string response;
    status = session_->sendCommand(command, argument, response);
    lastReply_ = {status, response};
    return true;
  } catch (const Poco::Exception& e) {
    lastReply_ = {0, e.displayText()};
    drop();
    return false;
  }
}

std::int64_t FtpClient::remoteFileSize(const std::string& path) {
  if (!session_) return -1;
  int status = 0;
  if (!sendChecked("SIZE", path, status) || status != 213) return -1;
  // "213 <size>"
  const std::string& text = lastReply_.text;
  // Starting at index 3 skips the reply code itself: in "213 1048576" the search finds the "1" at
  // index 4.
  const size_t start = text.find_first_of("0123456789", 3);
  if (start == std::string::npos) return -1;
  std::int64_t size = 0;
  for (size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Leaves room for the next step, ten times the size plus a digit of at most 9, so the sum
    // cannot overflow.
    if (size > (INT64_MAX - 9) / 10) return -1;
    size = size * 10 + (text[i] - '0');
  }
  return size;
}

FtpClient::OpenResult FtpClient::openDownload(const std::string& path, std::uint64_t offset, bool& restAccepted) {
  restAccepted = false;
  if (!session_) return OpenResult::ConnectionLost;
  if (holdsLineBreak(path)) {
    lastReply_ = {501, "path with a line break refused"};
    return OpenResult::Refused;
  }
  try {
    // The passive command gives the address for the data connection, which is opened before "REST"
    // and "RETR" so that nothing comes between those two.
    const Poco::Net::SocketAddress address = session_->passiveAddress();
    session_->data = Poco::Net::StreamSocket();
    session_->data.connect(address, toTimespan(timeout_));
    session_->data.setReceiveTimeout(toTimespan(timeout_));
    session_->data.setSendTimeout(toTimespan(timeout_));
    session_->dataOpen = true;
  } catch (const Poco::Net::FTPException& e) {
    lastReply_ = {e.code(), e.message()};
    // Even a plain refusal of the passive command ends the session here, and is therefore reported
    // as ConnectionLost rather than Refused.
    drop();
    return OpenResult::ConnectionLost;
  } catch (const Poco::Exception& e) {
    lastReply_ = {0, e.displayText()};
    drop();
    return OpenResult::ConnectionLost;
  }
  int status = 0;
  if (offset > 0) {
    if (!sendChecked("REST", std::to_string(offset), status)) return OpenResult::ConnectionLost;
    // A 3xx reply such as 350 accepts the offset. With any other reply the download still goes on,
    // and the caller must be ready to receive the file from its first byte.
    restAccepted = Session::positiveIntermediate(status);
  }
  if (!sendChecked("RETR", path, status)) return OpenResult::ConnectionLost;
  // A 1xx reply such as 150 announces the data; anything else means no transfer follows. Only the
  // data socket is closed then, so the control session can serve another request.
  if (!Session::positivePreliminary(status)) {
    try {
      session_->data.close();
    } catch (const Poco::Exception&) {}
    session_->dataOpen = false;
    return OpenResult::Refused;
  }
  return OpenResult::Opened;
}

long FtpClient::read(char* buffer, std::size_t size) {
  if (!session_ || !session_->dataOpen) return -1;
  try {
    // `size` must fit in an int. An orderly close by the peer gives 0 even if the file is short,
    // which is why finishDownload() has to follow. An error leaves the session open for the caller
    // to finish or abort.
    const int count = session_->data.receiveBytes(buffer, static_cast<int>(size));
    return count < 0 ? -1 : count;
  } catch (const Poco::Exception& e) {
    lastReply_ = {0, e.displayText()};
    return -1;
  }
}

bool FtpClient::finishDownload() {
  if (!session_ || !session_->dataOpen) return false;
  try {
    // Clearing dataOpen before the reply is read keeps close() from waiting for the same reply a
    // second time. A 226 reply yields true, a 426 yields false.
    session_->data.close();
    session_->dataOpen = false;
    std::string response;
    const int status = session_->readReply(response);
    lastReply_ = {status, response};
    return Session::positiveCompletion(status);
  } catch (const Poco::Exception& e) {
    lastReply_ = {0, e.displayText()};
    drop();
    return false;
  }
}

// Dropping avoids waiting for a transfer still under way, at the price of a new connect() before
// the next download.
void FtpClient::abortDownload() { drop(); }
