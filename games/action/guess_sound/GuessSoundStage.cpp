/*
 * Keeps the stage machine as data: one list of rows made of stage, event and next stage, and one
 * list of stage names, both read through the inline helpers of the header. BlackShown appears in
 * two rows, so the current stage decides whether it leads to Playing or back to Panel. No row
 * starts from Closing, which makes it final.
 */
#include "games/action/guess_sound/GuessSoundStage.h"

namespace action::guess_sound {

const scene::StateTable<GuessSoundStage, GuessSoundEvent>& guessSoundStages() {
  using S = GuessSoundStage;
  using E = GuessSoundEvent;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A new stage needs its name in the second list as well as its rows in the first.
  static const scene::StateTable<S, E> table{{
                                                 {S::Loading, E::Loaded, S::Panel},
                                                 {S::Panel, E::CategoryStarted, S::Entering},
                                                 {S::Entering, E::BlackShown, S::Playing},
                                                 {S::Playing, E::Leave, S::Leaving},
                                                 {S::Leaving, E::BlackShown, S::Panel},
                                                 {S::Panel, E::Close, S::Closing},
                                             },
                                             {
                                                 {S::Loading, "loading"},
                                                 {S::Panel, "panel"},
                                                 {S::Entering, "entering"},
                                                 {S::Playing, "playing"},
                                                 {S::Leaving, "leaving"},
                                                 {S::Closing, "closing"},
                                             }};
  return table;
}

}  // namespace action::guess_sound
