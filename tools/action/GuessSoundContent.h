#pragma once
// Sample content of guess-the-sound ("games_data/GuessSound/"):
//
//   layers.xml                  "background" (backdrop "background1", black
//                               cover "background2"), "sounds" (a tone per
//                               category, the prompts "first_soundA0"-"A2" and
//                               "first_soundT0"-"T3", "<name>" and
//                               "<name>_end" per picture), "playing_sound_layer"
//                               (indicator, its backing, win sprite, rays,
//                               "win_sound")
//   animations.xml              the twelve sequences the game plays
//   settings_particles.xml      the flee particles (returns blocked)
//   particles_sprite/<set>/     three small pictures per particle set
//   categories/<category>/      labelled full-frame pictures in colours of
//                               their own; "tools" holds one picture
//   games_data/loader/layers_guess_sound.xml   its loading screen
//   GUI/Franklin.ttf            a Debian font

#include <string>
#include <vector>

#include "tools/content/ContentBuild.h"

struct GuessSoundSamplePicture {
  const char* category;
  const char* name;  // the file and the sound
  Rgba colour;
  const char* label;  // the words on the picture
};

struct GuessSoundSampleCategory {
  const char* name;   // the folder, the spoken sound, the button "btn_category_<name>"
  const char* label;  // the words on the panel's button
};

// The nine categories in the order of the options panel's buttons.
const std::vector<GuessSoundSampleCategory>& guessSoundSampleCategories();

// The sample pictures, in category order.
const std::vector<GuessSoundSamplePicture>& guessSoundSamplePictures();

void writeGuessSoundContent(ContentBuild& build);
