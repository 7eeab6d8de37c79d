/*
 * Fills a table of GLib, cairo and librsvg function pointers from libraries opened at run time.
 * load() opens the libraries first, then looks up one function after another and stops at the
 * first that is missing. ofSvgFunctions() hands out the table through ofOpenOnce.
 */
#include "ofSvgLibrary.h"

#include "ofSharedLibraries.h"

std::vector<std::string> ofSvgLibrary::installedLibraries() {
  // The sonames of GLib 2, cairo 1 and librsvg 2, the versions the headers
  // above belong to.
  return {"libglib-2.0.so.0", "libgobject-2.0.so.0", "libcairo.so.2", "librsvg-2.so.2"};
}

bool ofSvgLibrary::load(const std::vector<std::string>& libraries, std::string& error) {
  ofSharedLibraries opened;
  if (!opened.open(libraries, error)) return false;
// The name serves twice, as the string to look up and as the member that takes the address. A
// further function needs a member and a line here.
#define OF_SVG_FUNCTION(name) \
  if (!opened.find(#name, name, error)) return false;
  OF_SVG_FUNCTION(g_object_unref)
  OF_SVG_FUNCTION(g_error_free)
  OF_SVG_FUNCTION(rsvg_handle_new_from_file)
  OF_SVG_FUNCTION(rsvg_handle_set_dpi)
  OF_SVG_FUNCTION(rsvg_handle_get_intrinsic_size_in_pixels)
  OF_SVG_FUNCTION(rsvg_handle_get_intrinsic_dimensions)
  OF_SVG_FUNCTION(rsvg_handle_render_document)
  OF_SVG_FUNCTION(cairo_image_surface_create)
  OF_SVG_FUNCTION(cairo_image_surface_get_data)
  OF_SVG_FUNCTION(cairo_image_surface_get_stride)
  OF_SVG_FUNCTION(cairo_surface_status)
  OF_SVG_FUNCTION(cairo_surface_flush)
  OF_SVG_FUNCTION(cairo_surface_destroy)
  OF_SVG_FUNCTION(cairo_create)
  OF_SVG_FUNCTION(cairo_destroy)
#undef OF_SVG_FUNCTION
  return true;
}

const ofSvgLibrary* ofSvgFunctions(std::string& error) { return ofOpenOnce<ofSvgLibrary>(error); }
