#pragma once
// The bold face the action games draw their titles, numbers and labels in:
// the system's DejaVu Sans Bold, or its regular face where the bold one is
// missing. Throws when neither is installed.

#include "tools/content/ContentFolder.h"

#include <string>

// Copies the face to the data-relative `relative` (the file name the game
// reads, whatever face it once shipped).
void copyBoldFont(const ContentFolder& folder, const std::string& relative);
