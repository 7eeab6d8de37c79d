#pragma once
// Where the guess-the-sound game stands, and what moves it on.
//
//   Loading --Loaded--> Panel --CategoryStarted--> Entering --BlackShown--> Playing
//   Playing --Leave--> Leaving --BlackShown--> Panel
//   Panel --Close--> Closing
//
// Entering: the spoken category plays, then the black cover fades over the
// panel. Playing: the turns of the category. Leaving: the black cover fades
// over the turn (the last picture was named, or "exit" came), and at its end
// the panel is back. Closing: the panel's close button faded everything to
// black; "exit" follows. Events a stage has no row for change nothing (a
// second fade ending on the panel does not start a category).

#include <string>

#include "scene/StateTable.h"

namespace action::guess_sound {

enum class GuessSoundStage { Loading, Panel, Entering, Playing, Leaving, Closing };
enum class GuessSoundEvent { Loaded, CategoryStarted, BlackShown, Leave, Close };

const scene::StateTable<GuessSoundStage, GuessSoundEvent>& guessSoundStages();
inline GuessSoundStage nextGuessSoundStage(GuessSoundStage stage, GuessSoundEvent event) {
  return guessSoundStages().next(stage, event);
}
inline const char* guessSoundStageName(GuessSoundStage stage) { return guessSoundStages().name(stage); }

}  // namespace action::guess_sound
