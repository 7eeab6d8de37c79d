#pragma once
// The one table of the program's games and effects, by effect type: how each
// type is created, which tracker slot it gets and whether the application
// shows the pause button for it. The program registers its rows with the
// effect factory; a game joins the program by its row in GameTable.cpp.
//
// The sample content of each game is written by the generator's own table
// (programs/make_sample_content/ContentTable.h), which names the same types
// in the same order; the program holds no content writer.
//
// Rows whose `create` is null are not built yet: a tap on their menu button
// answers "ERROR: Unknown effect. Ignoring.". "lab" is no class at all: the
// application starts the outside laboratory program for it.

#include "app/effects/EffectFactory.h"

#include <memory>
#include <vector>

namespace tesmira {

struct GameRow {
  const char* effectType;
  std::unique_ptr<InteractiveEffect> (*create)() = nullptr;
  EffectFactory::Attachment attachment = EffectFactory::Attachment::First;
  bool showsPause = false;
  bool outsideProgram = false;  // started as a program of its own ("lab")
  bool takesTouchPresses = false;  // see EffectFactory::Registration

  // Named settings for the rows that differ from the usual game.
  GameRow& secondTrackerOnly() {
    attachment = EffectFactory::Attachment::SecondOnly;
    return *this;
  }
  GameRow& showingPause() {
    showsPause = true;
    return *this;
  }
  GameRow& takingTouchPresses() {
    takesTouchPresses = true;
    return *this;
  }
};

// Makes a screen of class Effect: a row's `create`.
template <class Effect>
std::unique_ptr<InteractiveEffect> createEffect() {
  return std::unique_ptr<InteractiveEffect>(new Effect());
}

// A row for a game screen of class Effect.
template <class Effect>
GameRow screen(const char* effectType) {
  return GameRow{effectType, &createEffect<Effect>};
}

// The row of a type the application starts as an outside program.
inline GameRow outsideProgram(const char* effectType) {
  GameRow row{effectType};
  row.outsideProgram = true;
  return row;
}

// Every row, first-page entries first, in menu order.
const std::vector<GameRow>& gameTable();

// Registers every built row with the factory. A type registered twice throws
// (the factory refuses it), so two rows of one type cannot go unnoticed.
void registerGames(EffectFactory& factory, const std::vector<GameRow>& rows = gameTable());

}  // namespace tesmira
