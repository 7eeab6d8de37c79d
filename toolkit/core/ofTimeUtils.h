#pragma once
// Wall-clock time, dates and sleeping. (Elapsed time and frame figures of the
// main loop are in ofLoopClock.h.)

#include <cstdint>
#include <string>

// Monotonic system time (arbitrary origin), not affected by the loop clock.
uint64_t ofGetSystemTimeMillis();
uint64_t ofGetSystemTimeMicros();
// Seconds since 1970-01-01 UTC.
uint64_t ofGetUnixTime();

// Local date and time.
int ofGetSeconds();
int ofGetMinutes();
int ofGetHours();
int ofGetYear();
int ofGetMonth();    // 1..12
int ofGetDay();      // day of the month, 1..31
int ofGetWeekday();  // 0 = Sunday

// Local time as text. The format is strftime's, plus %i for milliseconds
// (three digits). The default gives e.g. "2019-03-07-09-05-03-042".
std::string ofGetTimestampString();
std::string ofGetTimestampString(const std::string& format);

// Blocks the calling thread.
void ofSleepMillis(int millis);
