#pragma once
// Internal to the toolkit: the bridge between ofPixels and FreeImage.
// FreeImage's own header stays out of the public headers (it defines BYTE,
// BOOL and friends).
//
// FreeImage keeps no state per call, so these functions may run on any
// thread, several at once (the scene loader decodes on its own thread).

#include "ofPixels.h"

#include <string>
#include <vector>

// Decodes a whole encoded file held in memory. `nameHint` (a file name,
// may be empty) picks the format when the bytes alone do not tell (TGA).
// Results: grey for greyscale pictures, RGBA for pictures with transparency
// (alpha channel or transparent palette entry), RGB otherwise; 16-bit
// channels are reduced to 8 bits. On failure `error` says why.
bool ofFreeImageDecode(const unsigned char* data, std::size_t size, const std::string& nameHint, ofPixels& out,
                       std::string& error);

// FreeImage format ids for a file name's extension; -1 when unknown.
int ofFreeImageFormatFromFileName(const std::string& fileName);

// Encodes in the given FreeImage format id. JPEG stores no alpha (RGBA
// pixels are written as RGB). `jpegQuality` is FreeImage's JPEG flag value.
bool ofFreeImageEncode(const ofPixels& pixels, int format, int jpegQuality, std::vector<unsigned char>& out,
                       std::string& error);

// Resampling with FreeImage's filters (bilinear, bicubic).
bool ofFreeImageRescale(const ofPixels& in, int width, int height, bool bicubic, ofPixels& out);
