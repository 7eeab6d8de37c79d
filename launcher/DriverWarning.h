#pragma once
// The warning shown instead of the launcher when the graphics driver offers
// no OpenGL 2.0: what went wrong, what to do, where to get help, and what
// the installed driver reports of itself.

#include <string>

constexpr const char* kDriverWarningCaption = "Внимание";

// Whether a GL_VERSION string ("4.5 (Compatibility Profile) Mesa 22.3.6",
// "2.1 Mesa ...") names version 2.0 or later. The version string is what the
// context supports; the loader's version flags may report entry points that
// merely exist.
bool openGlVersionAtLeast2(const std::string& versionString);

std::string driverWarningText(const std::string& supportContact, const std::string& glVersion,
                              const std::string& glVendor, const std::string& glRenderer);
