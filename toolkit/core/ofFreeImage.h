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

// Pictures are decoded only in the formats the content uses, PNG, JPEG and
// BMP, recognised by their first bytes (see ofFreeImageFormatFromBytes)
// before FreeImage sees them: pictures come from the shared working folder
// and caches, and FreeImage's readers of other formats (ICO, TIFF, GIF...)
// can be made to write past their buffers. Anything else fails with the
// error "not a PNG, JPEG or BMP picture". Windows BMPs are read by the
// toolkit's own reader (ofBmpReader.h), OS/2 ones by FreeImage.
//
// Decodes a whole encoded file held in memory. `nameHint` (a file name,
// may be empty) is kept for callers; the bytes alone pick the format.
// Results: grey for greyscale pictures, RGBA for pictures with transparency
// (alpha channel or transparent palette entry), RGB otherwise; 16-bit
// channels are reduced to 8 bits. On failure `error` says why. Pictures over
// the size limit (see ofFreeImageSetSizeLimit) are refused with an error that
// names both sizes, leaving `out` empty.
bool ofFreeImageDecode(const unsigned char* data, std::size_t size, const std::string& nameHint, ofPixels& out,
                       std::string& error);

// Reads a picture's width and height from its header without decoding the
// pixels, so a caller can refuse a picture from outside before paying for
// it. False when the bytes are no readable picture in an accepted format.
bool ofFreeImageProbeSize(const unsigned char* data, std::size_t size, const std::string& nameHint, int& width,
                          int& height);

// The largest picture ofFreeImageDecode accepts (both sides, in pixels;
// default 8192 x 8192). Larger ones are refused after the header has been read,
// before any pixels are decoded. Values <= 0 lift that side's limit.
void ofFreeImageSetSizeLimit(int maxWidth, int maxHeight);
void ofFreeImageGetSizeLimit(int& maxWidth, int& maxHeight);

// The FreeImage format id of PNG, JPEG or BMP bytes, by their signature;
// -1 for anything else (other formats included).
int ofFreeImageFormatFromBytes(const unsigned char* data, std::size_t size);

// FreeImage format ids for a file name's extension; -1 when unknown.
int ofFreeImageFormatFromFileName(const std::string& fileName);

// Encodes in the given FreeImage format id. JPEG stores no alpha (RGBA
// pixels are written as RGB). `jpegQuality` is FreeImage's JPEG flag value.
bool ofFreeImageEncode(const ofPixels& pixels, int format, int jpegQuality, std::vector<unsigned char>& out,
                       std::string& error);

// Resampling with FreeImage's filters (bilinear, bicubic).
bool ofFreeImageRescale(const ofPixels& in, int width, int height, bool bicubic, ofPixels& out);
