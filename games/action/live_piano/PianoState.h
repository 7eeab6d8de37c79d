#pragma once
// The stages of the live piano: waiting for the first frame after loading,
// the zoom onto the piano, the intro song (lights, the cow and the pig sing
// once), then free play. Keys and pads answer only in free play.
//
//   Waiting --FirstFrame--> Zoom --ZoomEnded--> Song --SongEnded--> Play
//
// Any other event leaves the state as it is.

#include <string>

#include "scene/StateTable.h"

namespace action::live_piano {

enum class PianoState { Waiting, Zoom, Song, Play };
enum class PianoEvent { FirstFrame, ZoomEnded, SongEnded };

const scene::StateTable<PianoState, PianoEvent>& pianoStates();
inline PianoState nextPianoState(PianoState state, PianoEvent event) { return pianoStates().next(state, event); }
inline std::string pianoStateName(PianoState state) { return pianoStates().name(state); }

}  // namespace action::live_piano
