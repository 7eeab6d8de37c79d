#pragma once
// Whether this computer can reach a fixed address: one TCP connection,
// made and closed at once, with a short time-out.

#include <cstdint>
#include <string>

// `address` is "host:port" ("[::1]:443" for IPv6); without a port, 80.
bool hasInternetConnection(const std::string& address, std::uint64_t timeoutMillis = 3000);
