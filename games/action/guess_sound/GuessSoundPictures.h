#pragma once
// What a guess-the-sound category is made of: its row of the key table
// (particle pictures and spoken prompts), the pictures of its folder with
// their names and opacities, and the cross-fade between them.
//
// A category name comes from the options panel ("birds", "hot_animals"...).
// The first key of the table that occurs in it picks the row, so
// "hot_animals" takes the palm particles and the "first_soundA" prompts.
//
// Pictures: every entry of "games_data/GuessSound/categories/<category>/" in
// listing order that loads as an image. Entries that do not begin like a
// picture (notes, folders) are passed over without a word; a picture that
// cannot load is left out too, as it would never be uncovered. A picture's
// name is its file name (after the last '/' or '\') up to its first '.';
// the scene's sounds "<name>" and "<name>_end" belong to it.

#include <memory>
#include <string>
#include <vector>

class ofImage;

namespace action::guess_sound {

struct GuessSoundKey {
  const char* key;             // looked for in the category name
  const char* particles;       // folder of the particle pictures
  const char* firstSound;      // prompt name without its digit
  int firstSoundVariants;      // the digit is 0 .. variants - 1
};

// The row whose key occurs first in the table's order; null for none.
const GuessSoundKey* findGuessSoundKey(const std::string& categoryName);

// The picture's name from a listed path: after the last separator, up to
// the first '.'.
std::string guessSoundPictureName(const std::string& path);

// How far an opacity moves toward its target per frame at this frame rate:
// 5 x clamp(0.01 x clamp(60 / rate, 1, 6), 0, 1).
float guessSoundCrossFadeStep(float frameRate);

class GuessSoundPictures {
 public:
  GuessSoundPictures();
  ~GuessSoundPictures();
  GuessSoundPictures(const GuessSoundPictures&) = delete;
  GuessSoundPictures& operator=(const GuessSoundPictures&) = delete;

  // Drops the pictures held and loads those of the folder; the number
  // loaded.
  std::size_t load(const std::string& folder);
  void clear();

  std::size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }
  const std::string& name(std::size_t i) const { return names_[i]; }
  ofImage& picture(std::size_t i) { return *pictures_[i]; }
  float alpha(std::size_t i) const { return alpha_[i]; }
  float targetAlpha(std::size_t i) const { return target_[i]; }

  // The shown picture at full opacity at once (the first of a category).
  void showAtOnce(std::size_t current);
  // Every target 0 but the current picture's 255; each opacity moves by
  // `step` of the way to its target.
  void crossFade(std::size_t current, float step);
  // Whether an opacity still differs from its target by a visible amount.
  bool fading() const;

 private:
  std::vector<std::unique_ptr<ofImage>> pictures_;
  std::vector<std::string> names_;
  std::vector<float> alpha_, target_;
};

}  // namespace action::guess_sound
