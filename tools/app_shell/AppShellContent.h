#pragma once
// Content of the application shell: the effect list, the main menu with its
// mascot, the options panels, the button sounds, the loading screen and the
// fonts the shell uses.

#include "tools/content/ContentFolder.h"

void writeAppShellContent(const ContentFolder& folder);
