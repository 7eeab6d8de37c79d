#pragma once
// Text conversions shared by every program (main program, launcher, tools).
//
// Strings travel as UTF-8 in std::string; captions, labels, dialog paths and
// font texts travel as std::wstring. wchar_t is 32 bits here, so a wide
// string holds one Unicode code point per element (no surrogate pairs).
//
// Malformed input never throws and never stops a conversion: every maximal
// ill-formed UTF-8 subsequence (stray continuation bytes, truncated or overlong
// sequences, encoded surrogates, values above U+10FFFF) becomes one U+FFFD
// replacement character, as the usual system converters do by default.

#include <string>

// UTF-8 -> wide (one element per code point). A null pointer gives "".
std::wstring utf8ToWide(const std::string& text);
std::wstring utf8ToWide(const char* text);

// Wide -> UTF-8. A surrogate pair found in the wide text (text built from
// UTF-16 units) is joined into its code point; a lone surrogate or a value
// above U+10FFFF becomes U+FFFD. A null pointer gives "".
std::string wideToUtf8(const std::wstring& text);
std::string wideToUtf8(const wchar_t* text);

// Windows-1251 (the Russian ANSI code page) -> wide, one character per byte.
// The one byte the code page leaves undefined (0x98) maps to U+0098, as the
// Windows converter does.
wchar_t cp1251ToWide(unsigned char byte);
std::wstring cp1251ToWide(const std::string& bytes);
// Wide -> Windows-1251; a character the code page cannot hold becomes '?'.
std::string wideToCp1251(const std::wstring& text);

// Convenience: Windows-1251 bytes straight to UTF-8.
std::string cp1251ToUtf8(const std::string& bytes);
