#pragma once
// Whether a placeholder picture of the sample content says a given word (an
// object's name, a game's type, a file's name): the picture is, pixel for
// pixel, the placeholder the writers draw at its size and fill with that
// word on it, in one of their shapes. The fill is read a quarter down the
// picture's middle, above its label; a sprite strip is drawn as the writers
// draw strips. Pictures are compared pixel by pixel rather than by their
// label's ink, so a JPEG (which keeps no pixel exactly black or white) is
// read as well as a PNG.

#include "tests/support/TempFolder.h"
#include "tests/tools/ScreenPictures.h"
#include "tools/content/Placeholder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace placeholder_words {

namespace fs = std::filesystem;
using screen_pictures::Picture;
using screen_pictures::PictureCache;

class WordCheck {
 public:
  explicit WordCheck(PictureCache& pictures) : pictures_(pictures), scratch_(folder_.path()), drawn_(scratch_) {}

  // `frame` is a sprite strip's frame width (0: a still picture).
  bool says(const std::string& file, const std::string& word, int frame = 0) {
    const Picture& p = pictures_.picture(file);
    const int w = frame > 0 ? frame : p.w;
    if (p.empty() || w <= 0 || p.w % w != 0) return false;
    const std::uint8_t* fill = p.at(w / 2, p.h / 4);
    const Rgba colour{fill[0], fill[1], fill[2], 255};
    const std::string extension = fs::path(file).extension().string();
    for (PlaceholderShape shape : {PlaceholderShape::Rounded, PlaceholderShape::Disc, PlaceholderShape::Rectangle}) {
      const std::string own = std::to_string(drawings_++) + extension;
      if (frame > 0) {
        if (shape != PlaceholderShape::Rounded) continue;
        writeSpriteStrip((scratch_ / own).string(), w, p.h, p.w / w, word, colour);
      } else {
        writePlaceholderImage((scratch_ / own).string(), p.w, p.h, word, colour, shape);
      }
      if (alike(p, drawn_.picture(own))) return true;
    }
    return false;
  }

 private:
  // Alike but for a few pixels of the encoding: another word, shape or
  // picture differs in hundreds at least.
  static bool alike(const Picture& a, const Picture& b) {
    if (a.w != b.w || a.h != b.h) return false;
    int differ = 0;
    for (int y = 0; y < a.h; ++y) {
      for (int x = 0; x < a.w; ++x) {
        const std::uint8_t *c = a.at(x, y), *d = b.at(x, y);
        int sum = 0;
        for (int i = 0; i < 4; ++i) sum += std::abs(c[i] - d[i]);
        differ += sum > 96;
      }
    }
    return differ < 50;
  }

  PictureCache& pictures_;
  TempFolder folder_;
  fs::path scratch_;
  PictureCache drawn_;
  int drawings_ = 0;
};

}  // namespace placeholder_words
