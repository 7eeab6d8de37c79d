#pragma once
// Content of the launcher's screen, in the launcher's data folder: the
// background, the progress bar, the skip button in its two looks and the
// font of the texts.

#include "tools/content/ContentFolder.h"

void writeLauncherContent(const ContentFolder& folder);
