/*
 * Binds each effect type to the screen class that plays it and hands these bindings to the effect
 * factory. The table is built once, on the first call of gameTable, and is constant afterwards.
 * registerGames walks the rows it is given and registers those that have a create function.
 */
#include "GameTable.h"

#include "boardgames/screens/CheckersGame.h"
#include "boardgames/screens/ChessGame.h"
#include "effects/fish/FishEffect.h"
#include "effects/paint/PaintEffect.h"
#include "effects/particles_demo/ParticlesDemo.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "games/pictures/coloring/ColoringGame.h"
#include "games/pictures/puzzles/Puzzles.h"
#include "games/action/frogs/FrogsGame.h"
#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "games/shapes/buttons/Buttons.h"
#include "games/shapes/right_place/RightPlace.h"
#include "games/action/football/FootBall.h"
#include "games/action/seasons/SeasonsGame.h"
#include "games/action/balloons/FunnyBalloonsGame.h"
#include "games/action/microbes/MicrobesGame.h"
#include "games/action/live_piano/LivePianoGame.h"
#include "games/action/goodies/Goodies.h"
#include "robot_game/screen/Robby.h"
#include "games/action/guess_sound/GuessSoundGame.h"

namespace tesmira {

namespace {

// A game joins by including its header above and adding its row.
std::vector<GameRow> makeTable() {
  // The string is the key under which the factory knows the game, so it must match the type used
  // in the effect list exactly. Two keys may share a class: "particlesDemo" and "color_paint" both
  // use ParticlesDemo. Types and order match the sample-content generator's table, so a row added,
  // moved or renamed here needs the same change there.
  return {
      screen<chess::ChessGame>("chess"),
      screen<boardgames::CheckersGame>("checkers"),
      screen<robot_game::Robby>("robby"),
      outsideProgram("lab"),
      screen<effects::FishEffect>("fish"),
      screen<effects::PaintEffect>("paint").secondTrackerOnly(),
      screen<effects::ParticlesDemo>("particlesDemo").showingPause(),
      screen<effects::ParticlesDemo>("color_paint").showingPause(),
      screen<action::microbes::MicrobesGame>("germs_game").takingTouchPresses(),
      screen<action::live_piano::LivePianoGame>("live_piano_game"),
      screen<action::football::FootBall>("football_game"),
      screen<action::balloons::FunnyBalloonsGame>("funny_balloons_game"),
      screen<action::goodies::Goodies>("goodies_game"),
      screen<action::seasons::SeasonsGame>("seasons_game"),
      screen<shapes::right_place::RightPlace>("right_place_game"),
      screen<pictures::construction_set::ConstructionSet>("construction_set"),
      screen<shapes::amusing_shapes::AmusingShapes>("amusing_shapes"),
      screen<pictures::puzzles::Puzzles>("puzzles"),
      screen<action::frogs::FrogsGame>("frogs"),
      screen<shapes::buttons::Buttons>("buttons"),
      screen<pictures::coloring::ColoringGame>("coloring"),
      screen<action::guess_sound::GuessSoundGame>("guess_sound"),
  };
}

}  // namespace

// Built on first use and then shared, so references to its rows stay valid until the program
// exits.
const std::vector<GameRow>& gameTable() {
  static const std::vector<GameRow> table = makeTable();
  return table;
}

void registerGames(EffectFactory& factory, const std::vector<GameRow>& rows) {
  for (const GameRow& row : rows) {
    // A row without a create function stays in the table for its other readers, but the factory
    // never learns its type.
    if (row.create == nullptr) continue;
    // The braces fill the factory's entry by position, so the order of these four values matters;
    // the last two are easily swapped unnoticed.
    factory.registerType(row.effectType, {row.create, row.attachment, row.showsPause, row.takesTouchPresses});
  }
}

}  // namespace tesmira
