#pragma once
// The one table of the program's games and effects, by effect type.
//
// Each row says how the type is created, which tracker slot it gets, whether
// the application shows the pause button for it, the settings text of its
// "settings_fx.xml" entry (for most games the path of their settings file)
// the writer of its sample content and the files the game needs in the
// working folder before its first start. The program's registry and the
// sample content generator both read this table, so a game joins the
// program by filling in its row in GameTable.cpp; nothing else is edited.
//
// Rows whose `create` is null are not built yet: the generator still writes
// their effect-list entry and menu button, and a tap on it answers
// "ERROR: Unknown effect. Ignoring.". "lab" is no class at all: the
// application starts the outside laboratory program for it.

#include "app/effects/EffectFactory.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/WorkFolderSeed.h"

#include <memory>
#include <vector>

namespace tesmira {

enum class MenuPage { First, Second };

struct GameRow {
  const char* effectType;
  MenuPage page = MenuPage::Second;
  EffectFactory::Attachment attachment = EffectFactory::Attachment::First;
  bool showsPause = false;
  const char* settings = "";  // the entry's "settings" text
  std::unique_ptr<InteractiveEffect> (*create)() = nullptr;
  ContentWriter writeContent = nullptr;  // the game's own content files; null: none
  bool outsideProgram = false;           // started as a program of its own ("lab")
  // Sample files copied into the working folder while their folder there is
  // empty (make-sample-content --seed-work-folder); none when `from` is null.
  WorkFiles workFiles{};
};

// The rows' working-folder files, for seedWorkFolder.
std::vector<WorkFiles> workFilesOf(const std::vector<GameRow>& rows);

// For a row's `create`: `&createEffect<chess::ChessGame>`.
template <class Effect>
std::unique_ptr<InteractiveEffect> createEffect() {
  return std::unique_ptr<InteractiveEffect>(new Effect());
}

// Every row, first-page entries first, in menu order.
const std::vector<GameRow>& gameTable();

// Registers every built row with the factory. A type registered twice throws
// (the factory refuses it), so two rows of one type cannot go unnoticed.
void registerGames(EffectFactory& factory, const std::vector<GameRow>& rows = gameTable());

}  // namespace tesmira
