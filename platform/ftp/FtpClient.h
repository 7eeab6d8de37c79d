#pragma once
// A small FTP client for fetching one file at a time, with resume: passive
// data connections, "REST" right before "RETR", raw reads that tell the end of
// the data from a broken connection, and the server's last reply for the log.
// Built on Poco Net's FTP session; every socket operation has a time-out.
//
// Nothing here traces the protocol, so the account's password never reaches a
// log; error texts never contain it either.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ftp/FtpReply.h"

class FtpClient {
 public:
  enum class OpenResult {
    Opened,          // the server is sending the file
    Refused,         // the server answered the download command with an error (see lastReply)
    ConnectionLost,  // the control or data connection failed; the session is closed
  };

  explicit FtpClient(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  // Connects (with the time-out), reads the greeting, logs in and switches to
  // binary transfers. On failure returns false with `error` set.
  bool connect(const std::string& host, std::uint16_t port, const std::string& user, const std::string& password,
               std::string& error);
  // Leaves the server politely when the session is healthy, at once otherwise.
  void close();
  bool isConnected() const;

  // The reply to the last command sent (code 0 and empty text before any).
  FtpReply lastReply() const;

  // "SIZE": the remote file's size, or -1 when the server gives none.
  std::int64_t remoteFileSize(const std::string& path);

  // Opens the data connection (passive), sends "REST <offset>" when offset is
  // above 0 and then "RETR <path>". `restAccepted` tells whether the server
  // agreed to start at the offset; when it did not, the whole file follows.
  OpenResult openDownload(const std::string& path, std::uint64_t offset, bool& restAccepted);

  // Reads the next piece of the file: the count (> 0), 0 at the end of the
  // data, or -1 when the data connection failed or timed out.
  long read(char* buffer, std::size_t size);

  // Closes the data connection and reads the transfer's closing reply: true
  // when the server reports the file complete. A cut data connection makes
  // this false, so a short file is never taken for a whole one.
  bool finishDownload();

  // Gives up the current transfer and closes the session.
  void abortDownload();

 private:
  class Session;
  bool sendChecked(const std::string& command, const std::string& argument, int& status);
  void drop();

  std::chrono::milliseconds timeout_;
  std::unique_ptr<Session> session_;
  FtpReply lastReply_;
};
