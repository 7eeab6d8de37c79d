#pragma once
// The sample-content generator's table of games, by effect type: the menu
// page of each type's button, the settings text of its "settings_fx.xml"
// entry (for most games the path of their settings file), the writer of its
// sample content and the files the game needs in the working folder before
// its first start. It names the same types in the same order as the
// program's table of games (programs/tesmira/GameTable.h); a game joins the
// generator by its row in ContentTable.cpp.

#include "tools/content/ContentBuild.h"
#include "tools/content/WorkFolderSeed.h"

#include <set>
#include <string>
#include <vector>

namespace tesmira {

enum class MenuPage { First, Second };

struct ContentRow {
  const char* effectType;
  ContentWriter writeContent = nullptr;  // the game's own content files; null: none
  MenuPage page = MenuPage::Second;
  const char* settings = "";  // the entry's "settings" text
  // Sample files copied into the working folder while their folder there is
  // empty (make-sample-content --seed-work-folder); none when `from` is null.
  WorkFiles workFiles{};

  // Named settings for the rows that differ from the usual game.
  ContentRow& onFirstPage() {
    page = MenuPage::First;
    return *this;
  }
  ContentRow& withSettings(const char* text) {
    settings = text;
    return *this;
  }
  ContentRow& seeding(const WorkFiles& files) {
    workFiles = files;
    return *this;
  }
};

// Every row, first-page entries first, in menu order.
const std::vector<ContentRow>& contentTable();

// Writes the sample data folder: the shell, the launcher's screen and, of
// the table's games, those named in `games` (every game when it is null),
// with their lessons. Throws when a file cannot be written.
void writeSampleContent(const std::string& folder, const std::set<std::string>* games);

// The rows' working-folder files, for seedWorkFolder.
std::vector<WorkFiles> workFilesOf(const std::vector<ContentRow>& rows);

}  // namespace tesmira
