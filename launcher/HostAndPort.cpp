/*
 * Splits an address text into host and port, looking for a closing bracket first and for a single
 * colon otherwise. The result is written after the last check, so a failed parse leaves it
 * untouched.
 */
#include "launcher/HostAndPort.h"

bool HostAndPort::parse(const std::string& text, std::uint16_t defaultPort, HostAndPort& result) {
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '@') return false;
  }
  std::string host = text;
  std::string port;
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string::npos) return false;
    // In "[::1]:443" the closing bracket is at index 4, so the host is the 3 characters "::1" and
    // the rest is ":443".
    host = text.substr(1, close - 1);
    const std::string rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port = rest.substr(1);
      if (port.empty()) return false;
    }
  } else {
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
      if (text.find(':', colon + 1) != std::string::npos) return false;  // bare IPv6 needs brackets
      host = text.substr(0, colon);
      port = text.substr(colon + 1);
      if (port.empty()) return false;
    }
  }
  if (host.empty()) return false;
  unsigned long value = defaultPort;
  if (!port.empty()) {
    // Five digits at most keep stoul from throwing; "99999" passes here and fails the range check
    // below, which also covers the default port.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoul(port);
  }
  if (value < 1 || value > 65535) return false;
  result.host = host;
  result.port = static_cast<std::uint16_t>(value);
  return true;
}
