/*
 * Reads the system's clocks and formats local time. Intervals come from the steady clock, while
 * dates and Unix time come from the system clock, which can jump when the time is set; the two
 * must not be mixed in one subtraction. The calendar getters and the timestamp text share one
 * helper that takes a fresh reading on each call.
 */
#include "ofTimeUtils.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

std::tm localNow(int* millis = nullptr) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Uses the same reading as t, so the milliseconds belong to the second being reported.
  if (millis) {
    *millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  }
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

uint64_t ofGetSystemTimeMillis() {
  return uint64_t(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

uint64_t ofGetSystemTimeMicros() {
  return uint64_t(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

uint64_t ofGetUnixTime() {
  return uint64_t(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// Separate getter calls can fall on either side of a minute or midnight; ofGetTimestampString
// takes all its fields from one reading.
int ofGetSeconds() { return localNow().tm_sec; }
int ofGetMinutes() { return localNow().tm_min; }
int ofGetHours() { return localNow().tm_hour; }
int ofGetYear() { return localNow().tm_year + 1900; }
int ofGetMonth() { return localNow().tm_mon + 1; }
int ofGetDay() { return localNow().tm_mday; }
int ofGetWeekday() { return localNow().tm_wday; }

std::string ofGetTimestampString() { return ofGetTimestampString("%Y-%m-%d-%H-%M-%S-%i"); }

std::string ofGetTimestampString(const std::string& format) {
  int millis = 0;
  const std::tm tm = localNow(&millis);
  // Expand %i ourselves; strftime does not know it.
  std::string fmt;
  // A '%' is consumed together with its successor, so in "%%i" the pair "%%" passes through and
  // the 'i' stays plain text.
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 'i') {
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%03d", millis);
        fmt += buf;
      } else {
        fmt += format[i];
        fmt += format[i + 1];
      }
      ++i;
    } else {
      fmt += format[i];
    }
  }
  if (fmt.empty()) return "";
  char out[512];
  // strftime returns 0 when the text and its terminator do not fit in out, so such a format gives
  // an empty string.
  const std::size_t n = std::strftime(out, sizeof(out), fmt.c_str(), &tm);
  return std::string(out, n);
}

void ofSleepMillis(int millis) {
  if (millis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}
