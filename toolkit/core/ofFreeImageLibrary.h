#pragma once
// The image library's functions, opened with the first picture decoded or
// written instead of at start: it pulls in some twenty format libraries
// (TIFF, OpenEXR, JPEG 2000, camera raw, WebP, ...) which a program or test
// that never touches a picture would otherwise map at every start.

#include <FreeImage.h>

#include <string>
#include <vector>

struct ofFreeImageLibrary {
  decltype(&::FreeImage_Initialise) FreeImage_Initialise = nullptr;
  decltype(&::FreeImage_SetOutputMessage) FreeImage_SetOutputMessage = nullptr;
  decltype(&::FreeImage_GetFormatFromFIF) FreeImage_GetFormatFromFIF = nullptr;
  decltype(&::FreeImage_GetFIFFromFilename) FreeImage_GetFIFFromFilename = nullptr;
  decltype(&::FreeImage_FIFSupportsWriting) FreeImage_FIFSupportsWriting = nullptr;
  decltype(&::FreeImage_FIFSupportsExportBPP) FreeImage_FIFSupportsExportBPP = nullptr;
  decltype(&::FreeImage_FIFSupportsNoPixels) FreeImage_FIFSupportsNoPixels = nullptr;
  decltype(&::FreeImage_OpenMemory) FreeImage_OpenMemory = nullptr;
  decltype(&::FreeImage_CloseMemory) FreeImage_CloseMemory = nullptr;
  decltype(&::FreeImage_SeekMemory) FreeImage_SeekMemory = nullptr;
  decltype(&::FreeImage_AcquireMemory) FreeImage_AcquireMemory = nullptr;
  decltype(&::FreeImage_LoadFromMemory) FreeImage_LoadFromMemory = nullptr;
  decltype(&::FreeImage_SaveToMemory) FreeImage_SaveToMemory = nullptr;
  decltype(&::FreeImage_Allocate) FreeImage_Allocate = nullptr;
  decltype(&::FreeImage_Unload) FreeImage_Unload = nullptr;
  decltype(&::FreeImage_GetImageType) FreeImage_GetImageType = nullptr;
  decltype(&::FreeImage_GetColorType) FreeImage_GetColorType = nullptr;
  decltype(&::FreeImage_GetWidth) FreeImage_GetWidth = nullptr;
  decltype(&::FreeImage_GetHeight) FreeImage_GetHeight = nullptr;
  decltype(&::FreeImage_GetBPP) FreeImage_GetBPP = nullptr;
  decltype(&::FreeImage_GetScanLine) FreeImage_GetScanLine = nullptr;
  decltype(&::FreeImage_GetPalette) FreeImage_GetPalette = nullptr;
  decltype(&::FreeImage_IsTransparent) FreeImage_IsTransparent = nullptr;
  decltype(&::FreeImage_ConvertTo8Bits) FreeImage_ConvertTo8Bits = nullptr;
  decltype(&::FreeImage_ConvertTo24Bits) FreeImage_ConvertTo24Bits = nullptr;
  decltype(&::FreeImage_ConvertTo32Bits) FreeImage_ConvertTo32Bits = nullptr;
  decltype(&::FreeImage_ConvertToGreyscale) FreeImage_ConvertToGreyscale = nullptr;
  decltype(&::FreeImage_ConvertToStandardType) FreeImage_ConvertToStandardType = nullptr;
  decltype(&::FreeImage_Rescale) FreeImage_Rescale = nullptr;

  // Opens the libraries and looks up every function; false, with what was
  // missing in `error`, leaving the table unusable.
  bool load(const std::vector<std::string>& libraries, std::string& error);

  // The library of the version the toolkit was built against.
  static std::vector<std::string> installedLibraries();
};

// The functions, loaded and the library initialised on the first call (from
// any thread); null when it cannot be opened, with the reason in `error` (the
// same on every call).
const ofFreeImageLibrary* ofFreeImageFunctions(std::string& error);
