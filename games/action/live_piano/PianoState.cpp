/*
 * Builds the table of stage changes and stage names once, on the first call; later calls return a
 * reference to the same table.
 */
#include "games/action/live_piano/PianoState.h"

namespace action::live_piano {

const scene::StateTable<PianoState, PianoEvent>& pianoStates() {
  using S = PianoState;
  using E = PianoEvent;
  static const scene::StateTable<S, E> table{
      {
          {S::Waiting, E::FirstFrame, S::Zoom},
          {S::Zoom, E::ZoomEnded, S::Song},
          {S::Song, E::SongEnded, S::Play},
      },
      {{S::Waiting, "waiting"}, {S::Zoom, "zoom"}, {S::Song, "song"}, {S::Play, "play"}}};
  return table;
}

}  // namespace action::live_piano
