#pragma once
// One reply of an FTP server: the three-digit code and the whole text.

#include <string>

struct FtpReply {
  int code = 0;
  std::string text;
};
