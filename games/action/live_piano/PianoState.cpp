#include "games/action/live_piano/PianoState.h"

namespace action {

namespace {

struct Transition {
  PianoState from;
  PianoEvent event;
  PianoState to;
};

const Transition kTransitions[] = {
    {PianoState::Waiting, PianoEvent::FirstFrame, PianoState::Zoom},
    {PianoState::Zoom, PianoEvent::ZoomEnded, PianoState::Song},
    {PianoState::Song, PianoEvent::SongEnded, PianoState::Play},
};

}  // namespace

PianoState nextPianoState(PianoState state, PianoEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string pianoStateName(PianoState state) {
  switch (state) {
    case PianoState::Waiting:
      return "waiting";
    case PianoState::Zoom:
      return "zoom";
    case PianoState::Song:
      return "song";
    case PianoState::Play:
      return "play";
  }
  return "";
}

}  // namespace action
