#pragma once
// Internal to the toolkit: the reader of Windows BMP files, the kind image
// editors write. Their info header is 40 bytes (Windows 3), 52 or 56 (with
// masks), 108 (Windows 95) or 124 (Windows 98 and later, the usual one
// today); their pixels 1, 4, 8, 16, 24 or 32 bits, uncompressed, with
// bit-field masks (alpha included) or run-length encoded (8 and 4 bits),
// rows bottom-up or top-down.
//
// Files come from outside (a teacher's pictures): every offset, count and
// run is checked against the bytes there are before it is followed, runs that
// go past a row's end are cut at it (writers pad them to the row's stored
// width), and nothing is read or written out of bounds whatever the file
// says. OS/2 files (12- and 64-byte headers) are left to the image library.
//
// No state; any thread.

#include "ofPixels.h"

#include <cstddef>
#include <string>

enum class ofBmpHeader {
  Foreign,   // not a Windows BMP of the kinds above (another format, OS/2)
  Readable,  // width and height are set
  Broken,    // a Windows BMP that cannot be read; error says why
};

// Reads the file and info headers (and checks the masks and the palette lie
// within the bytes).
ofBmpHeader ofBmpReadHeader(const unsigned char* data, std::size_t size, int& width, int& height,
                            std::string& error);

// Decodes to top-down pixels: RGBA when the file holds an alpha that is not
// zero everywhere (a 32-bit file whose fourth bytes are all zero is opaque,
// as its writer meant), grey for 8 bits over the 256-step grey palette, RGB
// otherwise. Pixels a run-length file skips take the palette's first colour.
// False with `error` set (and `out` empty) for anything but a Readable file.
bool ofBmpDecode(const unsigned char* data, std::size_t size, ofPixels& out, std::string& error);
