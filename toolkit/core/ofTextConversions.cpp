/*
 * Converts text between UTF-8, wide strings and Windows-1251, with the wide form as the hub:
 * Windows-1251 bytes are widened through a table first and encoded as UTF-8 afterwards. The public
 * UTF-8 overloads only settle pointer and length, then hand over to one decoder and one encoder,
 * which substitute a character for malformed input instead of failing. No state is kept between
 * calls; the data shared by the functions is constant.
 */
#include "ofTextConversions.h"

#include <cstring>
#include <cwchar>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends the UTF-8 form of a valid code point.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // The lead byte carries the top bits, the next byte the low six. U+0416 gives 0xC0 | 0x10 =
    // 0xD0, then 0x80 | 0x16 = 0x96.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

std::wstring decodeUtf8(const unsigned char* s, std::size_t n) {
  std::wstring out;
  // Every round below consumes at least one byte and appends exactly one element, so n elements
  // are enough.
  out.reserve(n);
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    // Sequence length and the allowed range of the second byte (which rules
    // out overlong forms, encoded surrogates and values above U+10FFFF).
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which have a
    // one-byte form.
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      cp = b & 0x0F;
      // After 0xE0, a second byte below 0xA0 would encode a value below U+0800; after 0xED, one
      // above 0x9F would land in the surrogates.
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      out += static_cast<wchar_t>(kReplacement);  // stray continuation or invalid lead
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 1; k < length; ++k, ++j) {
      const unsigned char lower = (k == 1) ? lo : 0x80;
      const unsigned char upper = (k == 1) ? hi : 0xBF;
      if (j >= n || s[j] < lower || s[j] > upper) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: for E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (s[j] & 0x3F);
    }
    // On failure the bytes read so far form one maximal ill-formed subpart;
    // the byte that broke the sequence starts the next round.
    out += static_cast<wchar_t>(ok ? cp : kReplacement);
    // j is at least i + 1, so the loop advances even after a failure. E2 82 41 gives one U+FFFD,
    // then 0x41 is decoded by itself as 'A'.
    i = j;
  }
  return out;
}

std::string encodeUtf8(const wchar_t* s, std::size_t n) {
  std::string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    char32_t cp = static_cast<char32_t>(s[i]);
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n) {
      const char32_t low = static_cast<char32_t>(s[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // Must follow the joining step, or the first half of a valid pair would be replaced too.
    // appendUtf8 does no checking of its own and relies on this line.
    if (isSurrogate(cp) || cp > 0x10FFFF) cp = kReplacement;
    appendUtf8(out, cp);
  }
  return out;
}

// Windows-1251, bytes 0x80..0xFF.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

}  // namespace

std::wstring utf8ToWide(const std::string& text) {
  return decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::wstring utf8ToWide(const char* text) {
  // std::strlen must not be given a null pointer, so this test has to come first.
  if (text == nullptr) return std::wstring();
  return decodeUtf8(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

std::string wideToUtf8(const std::wstring& text) { return encodeUtf8(text.data(), text.size()); }

std::string wideToUtf8(const wchar_t* text) {
  if (text == nullptr) return std::string();
  return encodeUtf8(text, std::wcslen(text));
}

wchar_t cp1251ToWide(unsigned char byte) {
  if (byte < 0x80) return static_cast<wchar_t>(byte);
  return static_cast<wchar_t>(kCp1251High[byte - 0x80]);
}

std::wstring cp1251ToWide(const std::string& bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (char c : bytes) out += cp1251ToWide(static_cast<unsigned char>(c));
  return out;
}

std::string wideToCp1251(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    const char32_t cp = static_cast<char32_t>(wc);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    // The table is indexed by byte, so the reverse direction is a linear search: a match at index
    // i means byte 0x80 + i. No match leaves the '?'.
    for (int i = 0; i < 128; ++i) {
      if (static_cast<char32_t>(kCp1251High[i]) == cp) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    }
    out += mapped;
  }
  return out;
}

std::string cp1251ToUtf8(const std::string& bytes) { return wideToUtf8(cp1251ToWide(bytes)); }
