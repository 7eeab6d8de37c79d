/*
 * Rasterises SVG files with librsvg and cairo, called through a table of library functions, and
 * draws the result as textures. load renders once at scale 1 and keeps the pixels and the resolved
 * path; rasterize opens that file again for other scales. The textures are made from the kept
 * pixels at the first draw that has a GL context, one in the picture's colours and one as a white
 * mask for tinting.
 */
#include "ofxSvg.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGraphics.h"
#include "ofLog.h"

#include "ofSvgLibrary.h"

#include <cmath>

namespace {

// Owns the librsvg handle and releases it on every way out of the callers. A copy would release
// the same handle twice, so pass it by reference.
struct SvgDocument {
  const ofSvgLibrary* lib = nullptr;
  RsvgHandle* handle = nullptr;
  double width = 0, height = 0;
  ~SvgDocument() {
    if (handle) lib->g_object_unref(handle);
  }
};

// Opens the file and works out its size in pixels: its declared width and
// height (units converted at 96 per inch), else its view box.
bool openDocument(const std::string& path, SvgDocument& doc, std::string& error) {
  doc.lib = ofSvgFunctions(error);
  if (doc.lib == nullptr) return false;
  const ofSvgLibrary& lib = *doc.lib;
  GError* err = nullptr;
  doc.handle = lib.rsvg_handle_new_from_file(path.c_str(), &err);
  if (!doc.handle) {
    error = err ? err->message : "cannot read";
    if (err) lib.g_error_free(err);
    return false;
  }
  // The resolution must be set before the size is asked for, since it converts physical units: a
  // width of 1in gives 96 pixels.
  lib.rsvg_handle_set_dpi(doc.handle, 96.0);
  // This fails when the size cannot be given in pixels, for instance when it is a percentage.
  if (!lib.rsvg_handle_get_intrinsic_size_in_pixels(doc.handle, &doc.width, &doc.height)) {
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    lib.rsvg_handle_get_intrinsic_dimensions(doc.handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox) {
      doc.width = viewBox.width;
      doc.height = viewBox.height;
    }
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(doc.width > 0) || !(doc.height > 0)) {
    error = "the picture has no size";
    return false;
  }
  return true;
}

bool render(const SvgDocument& doc, float scale, ofPixels& out) {
  // Rounding up keeps the last partial column: a width of 10.2 gets 11 pixels, while the viewport
  // below stays 10.2 wide so the picture is not stretched.
  const int w = int(std::ceil(doc.width * scale));
  const int h = int(std::ceil(doc.height * scale));
  if (w <= 0 || h <= 0) return false;
  const ofSvgLibrary& lib = *doc.lib;
  cairo_surface_t* surface = lib.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // On failure cairo returns a surface in an error state rather than null, and it is still handed
  // back to destroy.
  if (lib.cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    lib.cairo_surface_destroy(surface);
    return false;
  }
  cairo_t* cr = lib.cairo_create(surface);
  RsvgRectangle viewport{0, 0, doc.width * scale, doc.height * scale};
  GError* err = nullptr;
  bool ok = lib.rsvg_handle_render_document(doc.handle, cr, &viewport, &err);
  if (err) lib.g_error_free(err);
  lib.cairo_destroy(cr);
  // Cairo may hold back drawing, so it must be flushed before the bytes are read directly.
  lib.cairo_surface_flush(surface);
  if (ok) {
    // Cairo keeps premultiplied native-endian ARGB words; the toolkit wants
    // straight RGBA bytes.
    out.allocate(w, h, 4);
    const unsigned char* src = lib.cairo_image_surface_get_data(surface);
    const int stride = lib.cairo_image_surface_get_stride(surface);
    unsigned char* dst = out.getData();
    for (int y = 0; y < h; ++y) {
      // Rows are found by the stride, which may be larger than four bytes times the width.
      const uint32_t* row = reinterpret_cast<const uint32_t*>(src + size_t(y) * stride);
      for (int x = 0; x < w; ++x) {
        uint32_t argb = row[x];
        unsigned a = argb >> 24;
        unsigned r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
        // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored red of 64
        // gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, and alpha 255 needs no
        // change.
        if (a > 0 && a < 255) {
          r = (r * 255 + a / 2) / a;
          g = (g * 255 + a / 2) / a;
          b = (b * 255 + a / 2) / a;
        }
        unsigned char* p = dst + (size_t(y) * w + x) * 4;
        // A stored colour larger than its alpha would come out above 255 and wrap in a byte, so it
        // is capped.
        p[0] = (unsigned char)(r > 255 ? 255 : r);
        p[1] = (unsigned char)(g > 255 ? 255 : g);
        p[2] = (unsigned char)(b > 255 ? 255 : b);
        p[3] = (unsigned char)a;
      }
    }
  }
  lib.cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

void ofxSvg::clear() {
  path_.clear();
  loaded_ = false;
  width_ = height_ = 0;
  pixels_.clear();
  colourTexture_.clear();
  maskTexture_.clear();
  texturesMade_ = false;
}

bool ofxSvg::load(const std::string& path) {
  // Clearing first means a failed load leaves nothing of the previous picture.
  clear();
  const std::string resolved = ofToDataPath(path);
  SvgDocument doc;
  std::string error;
  if (!openDocument(resolved, doc, error) || !render(doc, 1.0f, pixels_)) {
    ofLogError("ofxSvg") << "could not load " << path << (error.empty() ? "" : ": " + error);
    pixels_.clear();
    return false;
  }
  path_ = resolved;
  // These keep the document's exact size, which can be slightly smaller than the rounded-up pixel
  // size.
  width_ = float(doc.width);
  height_ = float(doc.height);
  loaded_ = true;
  return true;
}

bool ofxSvg::rasterize(ofPixels& out, float scale) const {
  if (!loaded_ || !(scale > 0)) return false;
  SvgDocument doc;
  std::string error;
  // Reads the file again, so it fails if the file has gone since load, and shows any changes made
  // to it.
  return openDocument(path_, doc, error) && render(doc, scale, out);
}

ofPixels ofxSvg::getSilhouettePixels(const ofColor& color) const {
  ofPixels out;
  if (!loaded_) return out;
  out.allocate(pixels_.getWidth(), pixels_.getHeight(), 4);
  const unsigned char* src = pixels_.getData();
  unsigned char* dst = out.getData();
  const size_t n = size_t(pixels_.getWidth()) * pixels_.getHeight();
  for (size_t i = 0; i < n; ++i) {
    dst[4 * i] = color.r;
    dst[4 * i + 1] = color.g;
    dst[4 * i + 2] = color.b;
    // Scales coverage by the colour's alpha, rounding to nearest: 128 and 128 give (16384 + 127) /
    // 255 = 64.
    dst[4 * i + 3] = (unsigned char)((src[4 * i + 3] * unsigned(color.a) + 127) / 255);
  }
  return out;
}

void ofxSvg::makeTextures() const {
  // Without a GL context the flag stays false, so a later draw tries again.
  if (texturesMade_ || !loaded_ || !ofIsGLReady()) return;
  colourTexture_.allocate(pixels_);
  // White at full alpha is neutral under tinting, so one mask serves whatever colour drawInColor
  // is given.
  ofPixels mask = getSilhouettePixels(ofColor(255, 255, 255, 255));
  maskTexture_.allocate(mask);
  texturesMade_ = true;
}

void ofxSvg::draw() const {
  makeTextures();
  if (!texturesMade_) return;
  // The style is saved and restored so that the caller's current colour survives the draw.
  ofPushStyle();
  ofSetColor(255);  // its own colours, untinted
  colourTexture_.draw(0, 0);
  ofPopStyle();
}

void ofxSvg::drawInColor(const ofColor& color) const {
  makeTextures();
  if (!texturesMade_) return;
  ofPushStyle();
  ofSetColor(color);  // tints the white mask: rgb = colour, alpha = coverage x alpha
  maskTexture_.draw(0, 0);
  ofPopStyle();
}
