#pragma once
// The warning shown instead of the launcher when the graphics driver offers
// no OpenGL 2.0: what went wrong, what to do, where to get help, and what
// the installed driver reports of itself.

#include <string>

constexpr const char* kDriverWarningCaption = "Внимание";

std::string driverWarningText(const std::string& supportContact, const std::string& glVersion,
                              const std::string& glVendor, const std::string& glRenderer);
