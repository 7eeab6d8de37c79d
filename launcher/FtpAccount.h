#pragma once
// The FTP account of the update server: a launcher setting. The password is
// never written to a log or shown in a message.

#include <cstdint>
#include <string>

struct FtpAccount {
  std::string user = "quarngames";
  std::string password;
  std::uint16_t port = 21;
};
