#pragma once
// Sample content of the live piano ("LivePianoGame/"):
//
//   LivePianoGame/load.xml        loading scene: layer "load" with "progress", "right"
//   LivePianoGame/game.xml        "background" (backdrop and title),
//                                 "piano_body" (the case, the keys "do" to
//                                 "si" as opacity buttons with their pressed
//                                 pictures "<key>_active", the five lights,
//                                 the sounds "appear" and "start"),
//                                 "piano_cover" ("cover" over the keys' upper
//                                 part), then "cow", "pig" and "piano" (five
//                                 frames each, "pad", "selection" and one
//                                 tone per note at its pitch: the cow an
//                                 octave below the piano, the pig one above;
//                                 the piano's "la" is 440 Hz)
//   LivePianoGame/animations.xml  the lights' on and off sequences and the
//                                 zoom "scalePiano"

#include "tools/content/ContentBuild.h"

// The pitch of a note ("do" ... "si") in the piano's octave (the one of
// 440 Hz), 0 for another name.
double livePianoPitch(const char* note);

void writeLivePianoContent(ContentBuild& build);
