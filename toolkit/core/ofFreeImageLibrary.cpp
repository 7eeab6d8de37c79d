/*
 * Fills a table of FreeImage function pointers from the shared library at run time, so the program
 * does not link against it. ofFreeImageFunctions hands the table type and prepareFreeImage to
 * ofOpenOnce; the preparation starts FreeImage and routes its messages to the log.
 */
#include "ofFreeImageLibrary.h"

#include "ofLog.h"
#include "ofSharedLibraries.h"

std::vector<std::string> ofFreeImageLibrary::installedLibraries() {
  // The major version comes from the header compiled against, so the library matches the declared
  // signatures: version 3 gives "libfreeimage.so.3".
  return {"libfreeimage.so." + std::to_string(FREEIMAGE_MAJOR_VERSION)};
}

bool ofFreeImageLibrary::load(const std::vector<std::string>& libraries, std::string& error) {
  ofSharedLibraries opened;
  if (!opened.open(libraries, error)) return false;
// One spelling serves as both the symbol to look up and the table member to fill. The first
// missing symbol ends load() with false.
#define OF_FREEIMAGE_FUNCTION(name) \
  if (!opened.find(#name, name, error)) return false;
  // A function added to the table needs a line here too, or load() leaves its pointer unfilled.
  OF_FREEIMAGE_FUNCTION(FreeImage_Initialise)
  OF_FREEIMAGE_FUNCTION(FreeImage_SetOutputMessage)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetFormatFromFIF)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetFIFFromFilename)
  OF_FREEIMAGE_FUNCTION(FreeImage_FIFSupportsWriting)
  OF_FREEIMAGE_FUNCTION(FreeImage_FIFSupportsExportBPP)
  OF_FREEIMAGE_FUNCTION(FreeImage_FIFSupportsNoPixels)
  OF_FREEIMAGE_FUNCTION(FreeImage_OpenMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_CloseMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_SeekMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_AcquireMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_LoadFromMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_SaveToMemory)
  OF_FREEIMAGE_FUNCTION(FreeImage_Allocate)
  OF_FREEIMAGE_FUNCTION(FreeImage_Unload)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetImageType)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetColorType)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetWidth)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetHeight)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetBPP)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetScanLine)
  OF_FREEIMAGE_FUNCTION(FreeImage_GetPalette)
  OF_FREEIMAGE_FUNCTION(FreeImage_IsTransparent)
  OF_FREEIMAGE_FUNCTION(FreeImage_ConvertTo8Bits)
  OF_FREEIMAGE_FUNCTION(FreeImage_ConvertTo24Bits)
  OF_FREEIMAGE_FUNCTION(FreeImage_ConvertTo32Bits)
  OF_FREEIMAGE_FUNCTION(FreeImage_ConvertToGreyscale)
  OF_FREEIMAGE_FUNCTION(FreeImage_ConvertToStandardType)
  OF_FREEIMAGE_FUNCTION(FreeImage_Rescale)
#undef OF_FREEIMAGE_FUNCTION
  return true;
}

namespace {

// FreeImage's message callback carries no user pointer, so the table is reached through this
// variable.
const ofFreeImageLibrary* loadedTable = nullptr;

void logFreeImageMessage(FREE_IMAGE_FORMAT format, const char* message) {
  // An unknown format has no name to ask for, so its message is logged without the bracketed part.
  const char* name = format == FIF_UNKNOWN ? nullptr : loadedTable->FreeImage_GetFormatFromFIF(format);
  ofLogWarning("ofImage") << "FreeImage" << (name ? std::string(" (") + name + ")" : std::string()) << ": "
                          << (message ? message : "");
}

// The library's messages are logged through the table, set before any
// message can come.
void prepareFreeImage(ofFreeImageLibrary& functions) {
  // Only the address is kept, so the table must outlive the message handler.
  loadedTable = &functions;
  functions.FreeImage_Initialise(FALSE);
  functions.FreeImage_SetOutputMessage(logFreeImageMessage);
}

}  // namespace

const ofFreeImageLibrary* ofFreeImageFunctions(std::string& error) {
  return ofOpenOnce<ofFreeImageLibrary>(error, prepareFreeImage);
}
