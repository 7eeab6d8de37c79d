#pragma once
// "host", "host:port", "[v6-address]" or "[v6-address]:port".

#include <cstdint>
#include <string>

struct HostAndPort {
  std::string host;
  std::uint16_t port = 0;

  // False for an empty host, a port that is not 1 to 65535, white space,
  // control characters or a "/" anywhere.
  static bool parse(const std::string& text, std::uint16_t defaultPort, HostAndPort& result);
};
