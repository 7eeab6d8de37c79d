#pragma once
// The vector-picture functions the SVG loader calls, opened with the first
// picture instead of at start: the SVG library pulls in some thirty more
// (text layout, Unicode tables, the object system), which every program and
// every test process would otherwise map whether it reads an SVG or not.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>
#include <vector>

struct ofSvgLibrary {
  decltype(&::g_object_unref) g_object_unref = nullptr;
  decltype(&::g_error_free) g_error_free = nullptr;
  decltype(&::rsvg_handle_new_from_file) rsvg_handle_new_from_file = nullptr;
  decltype(&::rsvg_handle_set_dpi) rsvg_handle_set_dpi = nullptr;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels = nullptr;
  decltype(&::rsvg_handle_get_intrinsic_dimensions) rsvg_handle_get_intrinsic_dimensions = nullptr;
  decltype(&::rsvg_handle_render_document) rsvg_handle_render_document = nullptr;
  decltype(&::cairo_image_surface_create) cairo_image_surface_create = nullptr;
  decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data = nullptr;
  decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride = nullptr;
  decltype(&::cairo_surface_status) cairo_surface_status = nullptr;
  decltype(&::cairo_surface_flush) cairo_surface_flush = nullptr;
  decltype(&::cairo_surface_destroy) cairo_surface_destroy = nullptr;
  decltype(&::cairo_create) cairo_create = nullptr;
  decltype(&::cairo_destroy) cairo_destroy = nullptr;

  // Opens the libraries and looks up every function; false, with what was
  // missing in `error`, leaving the table unusable.
  bool load(const std::vector<std::string>& libraries, std::string& error);

  // The libraries of the versions the toolkit was built against, each after
  // the ones it needs.
  static std::vector<std::string> installedLibraries();
};

// The functions, loaded on the first call (from any thread); null when the
// libraries cannot be opened, with the reason in `error` (the same every call).
const ofSvgLibrary* ofSvgFunctions(std::string& error);
