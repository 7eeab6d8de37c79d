// ofDrawBitmapString: small fixed-width text for labels and diagnostics.
//
// GLUT's bitmap fonts draw with glBitmap, which ignores the transform and
// would come out upside down in frame buffers; so the text is drawn with the
// FreeType font instead, in a monospaced face from the system's fonts,
// without anti-aliasing, about the size of an 8x13 bitmap font.

#include "ofGraphics.h"
#include "ofLog.h"
#include "ofTrueTypeFont.h"

#include <memory>

namespace {

const char* const kBitmapFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

ofTrueTypeFont* bitmapFont() {
  static std::unique_ptr<ofTrueTypeFont> font;
  static bool tried = false;
  if (!tried) {
    tried = true;
    font = std::make_unique<ofTrueTypeFont>();
    if (!font->load(kBitmapFontPath, 10, false, false, false, 0, 96)) {
      ofLogWarning("ofDrawBitmapString") << "no monospaced font at " << kBitmapFontPath
                                         << "; bitmap strings are not drawn";
      font.reset();
    }
  }
  return font.get();
}

}  // namespace

void ofDrawBitmapString(const std::string& text, float x, float y) {
  if (ofTrueTypeFont* font = bitmapFont()) font->drawString(text, x, y);
}
