#pragma once
// The scrambler shared with the update server: every byte of a text becomes
// the decimal number k x byte, and k x multiplier closes the line, k being
// drawn anew for every message. The request travels scrambled (after the
// cipher), the reply comes back scrambled only.
//
// Numbers are written and read in the C library's "%g" form with a decimal
// point, whatever the process locale.

#include <string>

struct ScramblerParameters {
  int range = 1000;       // each of the three random terms is drawn from 0 to range - 1
  int offset = 1000;      // added to the three terms
  int divisor = 100;      // k = (terms + offset) / divisor
  int multiplier = 1000;  // k x multiplier ends the text

  bool valid() const { return range > 0 && offset > 0 && divisor > 0 && multiplier > 0; }
};

// Scrambles every byte of the text (taken unsigned, 0 to 255) with a fresh k.
std::string scrambleMessage(const std::string& text, const ScramblerParameters& parameters = {});

// The same with a given k (tests and the update server's side).
std::string scrambleMessageWithFactor(const std::string& text, double k, const ScramblerParameters& parameters = {});

// Reverses scrambleMessage. A text without any space gives an empty result;
// so does one whose factor k is not a positive finite number or that holds a
// value which does not round to a byte 0..255: such a reply is unusable.
std::string unscrambleMessage(const std::string& text, const ScramblerParameters& parameters = {});

// "%g" of the C locale: 6 significant digits, trailing zeros dropped.
std::string formatShortDouble(double value);
// The leading decimal number of the text, as strtod reads it in the C locale
// (leading white space skipped); 0 when the text does not start with one.
double parseLeadingDouble(const std::string& text);
