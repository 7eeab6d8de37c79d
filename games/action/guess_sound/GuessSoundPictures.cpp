/*
 * Matches a category name to its table row and holds the pictures of a folder for cross-fading.
 * Loading fills four parallel vectors, in which one index means the same picture throughout. The
 * opacities start at 0; showAtOnce lifts one picture directly, while repeated crossFade calls move
 * all of them gradually and fading tells when that has settled.
 */
#include "games/action/guess_sound/GuessSoundPictures.h"

#include <algorithm>
#include <cmath>

#include "app/helpers/fileNameFromPath.h"
#include "ofDirectory.h"
#include "ofImage.h"

namespace action::guess_sound {

namespace {

// Row order matters, because the search stops at the first key contained in the name: "wild_birds"
// would take the "birds" row, which stands before "wild".
const GuessSoundKey kKeys[] = {
    {"birds", "games_data/GuessSound/particles_sprite/pero", "first_soundA", 3},
    {"domestic", "games_data/GuessSound/particles_sprite/leaves", "first_soundA", 3},
    {"toys", "games_data/GuessSound/particles_sprite/lents", "first_soundT", 4},
    {"music", "games_data/GuessSound/particles_sprite/notes", "first_soundT", 4},
    {"wild", "games_data/GuessSound/particles_sprite/el", "first_soundA", 3},
    {"hot", "games_data/GuessSound/particles_sprite/palm", "first_soundA", 3},
    {"house", "games_data/GuessSound/particles_sprite/bitovie_pribori", "first_soundT", 4},
    {"transport", "games_data/GuessSound/particles_sprite/car_particles", "first_soundT", 4},
    {"tools", "games_data/GuessSound/particles_sprite/tools", "first_soundT", 4},
};

}  // namespace

const GuessSoundKey* findGuessSoundKey(const std::string& categoryName) {
  for (const GuessSoundKey& k : kKeys) {
    if (categoryName.find(k.key) != std::string::npos) return &k;
  }
  return nullptr;
}

std::string guessSoundPictureName(const std::string& path) {
  const std::string file = tesmira::fileNameFromPath(path);
  // "cat.big.png" gives "cat". Without a dot, find returns npos and substr keeps the whole name.
  return file.substr(0, file.find('.'));
}

float guessSoundCrossFadeStep(float frameRate) {
  // At 60 frames per second or more the ratio is 1 and the step 0.05; at 30 it is 2 and 0.1; at 10
  // or less, or for a rate of zero, it is 6 and 0.3. The step stays below 1, so an opacity cannot
  // overshoot its target.
  const float ratio = frameRate > 0 ? std::clamp(60.0f / frameRate, 1.0f, 6.0f) : 6.0f;
  return 5 * std::clamp(0.01f * ratio, 0.0f, 1.0f);
}

GuessSoundPictures::GuessSoundPictures() = default;
GuessSoundPictures::~GuessSoundPictures() = default;

void GuessSoundPictures::clear() {
  pictures_.clear();
  names_.clear();
  alpha_.clear();
  target_.clear();
}

std::size_t GuessSoundPictures::load(const std::string& folder) {
  clear();
  ofDirectory dir;
  dir.listDir(folder);
  for (std::size_t i = 0; i < dir.size(); ++i) {
    // A note or a folder beside the pictures is passed over without a word.
    if (!ofIsPictureFile(dir.getPath(i))) continue;
    auto picture = std::make_unique<ofImage>();
    // Skipped before anything is pushed, so the four vectors keep equal lengths.
    if (!picture->loadImage(dir.getPath(i))) continue;
    pictures_.push_back(std::move(picture));
    names_.push_back(guessSoundPictureName(dir.getPath(i)));
    alpha_.push_back(0);
    target_.push_back(0);
  }
  return names_.size();
}

void GuessSoundPictures::showAtOnce(std::size_t current) {
  // Also covers an empty folder, where even index 0 is out of range.
  if (current >= size()) return;
  alpha_[current] = target_[current] = 255;
}

void GuessSoundPictures::crossFade(std::size_t current, float step) {
  for (std::size_t i = 0; i < size(); ++i) {
    target_[i] = i == current ? 255.0f : 0.0f;
    // With step 0.1 a picture at 0 goes to 25.5, then 48.45: each frame covers a share of what is
    // left.
    alpha_[i] += (target_[i] - alpha_[i]) * step;
  }
}

bool GuessSoundPictures::fading() const {
  for (std::size_t i = 0; i < size(); ++i) {
    // The remaining gap shrinks by a share each time and need not reach zero, so less than half a
    // level counts as settled.
    if (std::fabs(alpha_[i] - target_[i]) >= 0.5f) return true;
  }
  return false;
}

}  // namespace action::guess_sound
