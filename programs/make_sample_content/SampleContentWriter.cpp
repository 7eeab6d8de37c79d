// The sample data folder as the generator writes it, game by game.

#include "ContentTable.h"
#include "tools/app_shell/AppShellContent.h"
#include "tools/launcher/LauncherContent.h"
#include "tools/lessons/LessonContent.h"

namespace tesmira {

void writeSampleContent(const std::string& folder, const std::set<std::string>* games) {
  const std::vector<ContentRow>& table = contentTable();
  auto chosen = [games](const std::string& type) { return games == nullptr || games->count(type) != 0; };
  ContentBuild build(folder);
  std::vector<EffectListEntry> entries;
  for (const ContentRow& row : table) {
    entries.push_back({row.effectType, row.settings, row.page == MenuPage::First});
  }
  writeAppShellContent(build, entries);
  writeLauncherContent(build.folder());
  for (const ContentRow& row : table) {
    if (row.writeContent != nullptr && chosen(row.effectType)) row.writeContent(build);
  }
  // The lessons live in the chess and checkers scenes.
  if (chosen("chess")) writeLessonContent(build, LessonGame::Chess);
  if (chosen("checkers")) writeLessonContent(build, LessonGame::Checkers);
  build.finish();
}

}  // namespace tesmira
