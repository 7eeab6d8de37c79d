/*
 * Turns text into a line of decimal numbers and back. Scrambling multiplies each byte by a factor
 * k and appends k x multiplier; unscrambling recovers k from that last number and divides the
 * others by it. Both sides therefore need the same multiplier, while range, offset and divisor
 * matter only when k is drawn. Numbers go through to_chars and from_chars, which ignore the
 * locale.
 */
#include "launcher/MessageScrambler.h"

#include <charconv>
#include <cmath>
#include <random>

std::string formatShortDouble(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  // to_chars writes no terminating zero, so the string is built from the end pointer. Six digits
  // with sign and exponent fit easily into 64 characters.
  return std::string(buffer, result.ptr);
}

double parseLeadingDouble(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
    // from_chars takes no sign of its own; a second sign is no number.
    if (p < end && (*p == '+' || *p == '-')) return 0.0;
  }
  double value = 0.0;
  const auto result = std::from_chars(p, end, value, std::chars_format::general);
  if (result.ec != std::errc()) {
    // Out of range reads as strtod reads it: infinity or zero.
    if (result.ec == std::errc::result_out_of_range) return negative ? -HUGE_VAL : HUGE_VAL;
    return 0.0;
  }
  return negative ? -value : value;
}

std::string scrambleMessageWithFactor(const std::string& text, double k, const ScramblerParameters& parameters) {
  std::string scrambled;
  scrambled.reserve(text.size() * 8 + 16);
  for (unsigned char byte : text) {
    // With k = 12.5 and multiplier 1000, "A" (byte 65) becomes "812.5 12500". An empty text leaves
    // only the closing number, without a space.
    scrambled += formatShortDouble(k * byte);
    scrambled += ' ';
  }
  scrambled += formatShortDouble(k * parameters.multiplier);
  return scrambled;
}

std::string scrambleMessage(const std::string& text, const ScramblerParameters& parameters) {
  // One generator per thread needs no lock.
  thread_local std::mt19937 generator{std::random_device{}()};
  const int range = parameters.range > 0 ? parameters.range : 1;
  std::uniform_int_distribution<int> term(0, range - 1);
  const int sum = term(generator) + term(generator) + term(generator) + parameters.offset;
  // With the default parameters the sum runs from 1000 to 3997, so k lies between 10 and 39.97.
  const double k = static_cast<double>(sum) / parameters.divisor;
  return scrambleMessageWithFactor(text, k, parameters);
}

std::string unscrambleMessage(const std::string& text, const ScramblerParameters& parameters) {
  const size_t lastSpace = text.rfind(' ');
  if (lastSpace == std::string::npos || parameters.multiplier <= 0) return std::string();
  const double k = parseLeadingDouble(text.substr(lastSpace + 1)) / parameters.multiplier;
  if (!std::isfinite(k) || k <= 0.0) return std::string();
  std::string plain;
  plain.reserve(lastSpace / 4 + 1);
  size_t start = 0;
  while (start <= lastSpace) {
    const size_t space = text.find(' ', start);  // never npos: lastSpace lies ahead
    // Adding 0.5 before the cut rounds to the nearest byte and absorbs what six digits lost: 812.5
    // / 12.5 + 0.5 = 65.5, which gives 65.
    const double rounded = parseLeadingDouble(text.substr(start, space - start)) / k + 0.5;
    // Truncation toward zero keeps (-1, 256) inside 0..255; anything else is
    // not a byte of this scrambler.
    if (!(rounded > -1.0 && rounded < 256.0)) return std::string();
    plain += static_cast<char>(static_cast<unsigned char>(static_cast<int>(rounded)));
    start = space + 1;
  }
  return plain;
}
