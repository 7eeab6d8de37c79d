#pragma once
// Content of the application shell: the effect list, the main menu with its
// mascot, the options panels, the button sounds, the loading screen and the
// fonts the shell uses.

#include "tools/content/ContentBuild.h"

#include <string>
#include <vector>

// One entry of "settings_fx.xml" and its menu button "button_game_<type>".
struct EffectListEntry {
  std::string effectType;
  std::string settings;    // the entry's "settings" text
  bool firstPage = false;  // the menu's first page holds its button (chess, checkers, robby, lab)
};

// Writes the effect list in the given order (button name = effect type) and
// a second-page menu button for every entry not on the first page.
void writeAppShellContent(ContentBuild& build, const std::vector<EffectListEntry>& entries);
