#pragma once
// Number <-> text conversions and small string helpers. Numbers are written
// and read in the classic "C" form (a '.' decimal point) whatever the
// process locale.

#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// The default stream form: 45.0f -> "45", 45.5f -> "45.5", 1e-7 -> "1e-07"
// (six significant digits).
template <class T>
std::string ofToString(const T& value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// Fixed notation with the given digits after the point: (3.14159, 2) -> "3.14".
template <class T>
std::string ofToString(const T& value, int precision) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(precision) << value;
  return out.str();
}

// Right-aligned in a field of the given width: (7, 3, '0') -> "007".
template <class T>
std::string ofToString(const T& value, int width, char fill) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::setfill(fill) << std::setw(width) << value;
  return out.str();
}

template <class T>
std::string ofToString(const T& value, int precision, int width, char fill) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setfill(fill) << std::setw(width) << std::setprecision(precision) << value;
  return out.str();
}

// "{a, b, c}".
template <class T>
std::string ofToString(const std::vector<T>& values) {
  std::string s = "{";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) s += ", ";
    s += ofToString(values[i]);
  }
  return s + "}";
}

// The leading number of the text (after leading white space); 0 when there is none.
int ofToInt(const std::string& text);
int64_t ofToInt64(const std::string& text);
float ofToFloat(const std::string& text);
double ofToDouble(const std::string& text);
// "true" (any case) or a non-zero number -> true.
bool ofToBool(const std::string& text);
char ofToChar(const std::string& text);

// Upper-case hexadecimal, two digits per byte of the value: ofToHex(255) -> "000000FF".
template <class T>
std::string ofToHex(const T& value) {
  std::ostringstream out;
  out << std::hex << std::uppercase << std::setfill('0') << std::setw(int(sizeof(T)) * 2)
      << static_cast<unsigned long long>(value);
  std::string s = out.str();
  // Negative values: keep only the value's own bytes.
  if (s.size() > sizeof(T) * 2) s = s.substr(s.size() - sizeof(T) * 2);
  return s;
}
// The bytes of a text, two hex digits each: "AB" -> "4142".
std::string ofToHex(const std::string& text);
std::string ofToHex(const char* text);
// "FF" or "0xff" -> 255; 0 when the text is not hexadecimal.
int ofHexToInt(const std::string& hex);

// Splits at every occurrence of delimiter. With ignoreEmpty, empty pieces are
// dropped; with trim, pieces are trimmed first. An empty delimiter gives the
// whole text as one piece.
std::vector<std::string> ofSplitString(const std::string& source, const std::string& delimiter,
                                       bool ignoreEmpty = false, bool trim = false);
std::string ofJoinString(const std::vector<std::string>& values, const std::string& delimiter);

// Without leading / trailing ASCII white space (space, \t, \n, \v, \f, \r).
std::string ofTrimFront(const std::string& text);
std::string ofTrimBack(const std::string& text);
std::string ofTrim(const std::string& text);

// Replaces every occurrence of search in input (nothing for an empty search).
void ofStringReplace(std::string& input, const std::string& search, const std::string& replace);
bool ofIsStringInString(const std::string& haystack, const std::string& needle);
std::size_t ofStringTimesInString(const std::string& haystack, const std::string& needle);
