#pragma once
// The bytes of a font file, read once and shared by every font made from it.
//
// A FreeType face opened from a path maps the whole file into the process,
// once per face: a screen with thirty texts of one font in a few sizes held
// thirty maps of the same file, each counted in its resident memory. Fonts
// open their faces from these bytes instead (FreeType's memory faces), so a
// file is held once while any font made from it lives.
//
//   std::shared_ptr<const ofFontFileBytes> bytes = ofReadFontFile(path);
//   if (bytes) FT_New_Memory_Face(library, bytes->data(), FT_Long(bytes->size()), 0, &face);
//   // keep `bytes` until the face is done
//
// A file changed on disk (another size or time) is read again; fonts made
// before keep the bytes they were made from. Safe to call from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using ofFontFileBytes = std::vector<unsigned char>;

// Files larger than this are not taken for fonts: a damaged or wrong file
// must not take the process's memory (the largest fonts are a few tens of MB).
constexpr std::uintmax_t kOfFontFileMaxBytes = 64u << 20;

// The file's bytes, shared while anyone holds them; null when the file
// cannot be read, is empty or is larger than kOfFontFileMaxBytes.
std::shared_ptr<const ofFontFileBytes> ofReadFontFile(const std::string& path);
