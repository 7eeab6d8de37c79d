/*
 * Converts between text and numbers, and splits, joins, trims, replaces and counts strings. The
 * decimal parsers share one stream-based template that turns failure into zero, so callers cannot
 * tell bad input from a real 0. Trimming underlies the bool, hex and splitting functions, and uses
 * a fixed set of whitespace characters.
 */
#include "ofStringUtils.h"

#include <cctype>
#include <cstdlib>

namespace {

template <class T>
T parseLeading(const std::string& text) {
  std::istringstream in(text);
  // The classic locale keeps the decimal point a dot whatever the global locale is.
  in.imbue(std::locale::classic());
  T value{};
  in >> value;
  // Only the leading part must parse: "12px" as int gives 12. An out-of-range number fails and
  // gives 0, not the clamped value the stream stores.
  return in.fail() ? T{} : value;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int ofToInt(const std::string& text) { return parseLeading<int>(text); }
int64_t ofToInt64(const std::string& text) { return parseLeading<int64_t>(text); }
float ofToFloat(const std::string& text) { return parseLeading<float>(text); }
double ofToDouble(const std::string& text) { return parseLeading<double>(text); }

bool ofToBool(const std::string& text) {
  const std::string t = ofTrim(text);
  if (t.size() == 4) {
    std::string lower;
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char c : t) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
  }
  // Other words fail to parse and count as false; "0.5" is true.
  return ofToDouble(t) != 0;
}

char ofToChar(const std::string& text) { return text.empty() ? '\0' : text[0]; }

std::string ofToHex(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 2);
  // Bytes are read as unsigned so that the shift yields an index from 0 to 15; 'J' (0x4A) becomes
  // "4A".
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 0x0f];
  }
  return out;
}

std::string ofToHex(const char* text) { return ofToHex(std::string(text ? text : "")); }

int ofHexToInt(const std::string& hex) {
  const std::string t = ofTrim(hex);
  char* end = nullptr;
  const unsigned long v = std::strtoul(t.c_str(), &end, 16);
  // end still at the start means no hex digits were found.
  if (end == t.c_str()) return 0;
  // Going through unsigned int keeps the low 32 bits, so "FFFFFFFF" gives -1.
  return int(static_cast<unsigned int>(v));
}

std::vector<std::string> ofSplitString(const std::string& source, const std::string& delimiter, bool ignoreEmpty,
                                       bool trim) {
  std::vector<std::string> pieces;
  auto add = [&](std::string piece) {
    // Trimming comes before the emptiness test, so a piece of blanks is dropped when both flags
    // are set.
    if (trim) piece = ofTrim(piece);
    if (!(ignoreEmpty && piece.empty())) pieces.push_back(std::move(piece));
  };
  // An empty delimiter matches at every position without advancing start, which would loop
  // forever.
  if (delimiter.empty()) {
    add(source);
    return pieces;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t pos = source.find(delimiter, start);
    if (pos == std::string::npos) {
      // The rest is added even when empty: "a,,b," gives "a", "", "b", "" unless empty pieces are
      // ignored.
      add(source.substr(start));
      break;
    }
    add(source.substr(start, pos - start));
    start = pos + delimiter.size();
  }
  return pieces;
}

std::string ofJoinString(const std::vector<std::string>& values, const std::string& delimiter) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += delimiter;
    out += values[i];
  }
  return out;
}

std::string ofTrimFront(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  // For all-blank text i equals the size, which substr accepts and answers with an empty string.
  return text.substr(i);
}

std::string ofTrimBack(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && isSpace(text[n - 1])) --n;
  return text.substr(0, n);
}

std::string ofTrim(const std::string& text) { return ofTrimFront(ofTrimBack(text)); }

void ofStringReplace(std::string& input, const std::string& search, const std::string& replace) {
  if (search.empty()) return;
  std::size_t pos = 0;
  while ((pos = input.find(search, pos)) != std::string::npos) {
    input.replace(pos, search.size(), replace);
    // Skipping past the inserted text keeps it from being searched again; replacing "a" with "aa"
    // would otherwise not end.
    pos += replace.size();
  }
}

bool ofIsStringInString(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

std::size_t ofStringTimesInString(const std::string& haystack, const std::string& needle) {
  if (needle.empty()) return 0;
  std::size_t count = 0;
  // Matches do not overlap: "aa" occurs twice in "aaaa".
  for (std::size_t pos = haystack.find(needle); pos != std::string::npos;
       pos = haystack.find(needle, pos + needle.size()))
    ++count;
  return count;
}
