/*
 * Tests reachability by opening and closing a single TCP connection, with a Poco failure, such as
 * an unresolved name or a time-out, counted as no connection.
 */
#include "launcher/InternetProbe.h"

#include <Poco/Exception.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Timespan.h>

#include "launcher/HostAndPort.h"

bool hasInternetConnection(const std::string& address, std::uint64_t timeoutMillis) {
  HostAndPort target;
  if (!HostAndPort::parse(address, 80, target)) return false;
  try {
    Poco::Net::StreamSocket socket;
    // Timespan counts microseconds, so 3000 ms becomes 3000000.
    socket.connect(Poco::Net::SocketAddress(target.host, target.port),
                   Poco::Timespan(static_cast<Poco::Timespan::TimeDiff>(timeoutMillis) * 1000));
    socket.close();
    return true;
  } catch (const Poco::Exception&) {
    return false;
  }
}
