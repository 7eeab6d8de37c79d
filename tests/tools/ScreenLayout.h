#pragma once
// A game's screen as the layout tests see it: the picture objects of a
// scene that the game shows together, placed as the game places them, and
// what is wrong on it: a label off its own picture or hidden by a picture
// drawn later, an object running into the frame of the screen's backdrop,
// a picture drawn on another (a cover's eye) showing off that one's shape.
//
// A screen's objects come from the scene's files (`screenOf`, by
// "layer/object" globs, with layer moves; `screenOfLooks`, with the places
// and scales the game gives them) or are placed by hand (`shownAt` with the
// offset the game adds; `pictureAt` for a picture the game draws itself).
// Every area's layout test lists
// the screens its games show and checks them with `screenFaults`.

#include "tests/tools/ScreenPictures.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace screen_layout {

namespace fs = std::filesystem;
using namespace screen_pictures;

// An object as a screen shows it: where its picture is drawn, at what scale
// and with what alpha (a see-through object hides nothing: what lies under
// it shows through).
struct Shown {
  std::string what;  // "layer/object"
  std::string file;
  double x = 0, y = 0, scaleX = 1, scaleY = 1;
  int alpha = 255;
  // The index in its screen of the object whose shape this one belongs on
  // (an eye on its cover), or -1: every pixel of it that shows lies on a
  // pixel of that one that shows.
  int on = -1;
};

struct Screen {
  std::string title;
  std::vector<Shown> objects;  // in drawing order
  int backdrop = -1;           // the full-frame picture under the rest, if any
};

inline Shown shownAt(const SceneObject& o, PictureCache& pictures, double dx = 0, double dy = 0) {
  const Picture& p = pictures.picture(o.file);
  Shown s;
  s.what = o.layer + "/" + o.name;
  s.file = o.file;
  s.scaleX = o.scaleX;
  s.scaleY = o.scaleY;
  s.x = o.x + dx + p.w * (1 - o.scaleX) / 2;
  s.y = o.y + dy + p.h * (1 - o.scaleY) / 2;
  return s;
}

// The objects of the scene whose "layer/object" matches one of the globs,
// in drawing order, each layer moved by `moves` (x), all at the scale they
// show at (hidden ones as they pop in). The first of them is the backdrop
// when it covers the frame.
inline Screen screenOf(const fs::path& data, PictureCache& pictures, const std::string& scene, const std::string& title,
                const std::vector<std::string>& globs, const std::map<std::string, double>& moves = {}) {
  Screen screen;
  screen.title = scene + ": " + title;
  for (const SceneObject& o : pictureObjects(data, scene)) {
    const std::string what = o.layer + "/" + o.name;
    if (std::none_of(globs.begin(), globs.end(),
                     [&](const std::string& g) { return fnmatch(g.c_str(), what.c_str(), 0) == 0; })) {
      continue;
    }
    const auto move = moves.find(o.layer);
    screen.objects.push_back(shownAt(o, pictures, move == moves.end() ? 0 : move->second));
  }
  if (!screen.objects.empty()) {
    const Shown& first = screen.objects.front();
    const Picture& p = pictures.picture(first.file);
    if (first.x <= 0 && first.y <= 0 && first.x + p.w * first.scaleX >= 1920 && first.y + p.h * first.scaleY >= 1080) {
      screen.backdrop = 0;
    }
  }
  return screen;
}

// A picture the game draws by hand (not an object of the screen's scene):
// its file's box with the top-left corner at (x, y), scaled about its middle.
inline Shown pictureAt(PictureCache& pictures, const std::string& what, const std::string& file, double x, double y,
                       double scale = 1) {
  const Picture& p = pictures.picture(file);
  Shown s;
  s.what = what;
  s.file = file;
  s.scaleX = s.scaleY = scale;
  s.x = x + p.w * (1 - scale) / 2;
  s.y = y + p.h * (1 - scale) / 2;
  return s;
}

// How a screen shows the scene objects that match `glob`: at their file
// place moved by (dx, dy), or with x and/or y set by the game (the unscaled
// box's top-left corner); at their file scale or at `scale` about the pivot
// (pivotX, pivotY: fractions of the picture, the middle by default).
struct Look {
  std::string glob;  // "layer/object"
  double scale = -1;  // < 0: as in the file (scale 0 counts as 1)
  double dx = 0, dy = 0;
  double x = NAN, y = NAN;
  double pivotX = 0.5, pivotY = 0.5;
};

// The objects of the scene that a look matches (the first that matches each),
// in drawing order, placed as the look says. Every look that matches no
// object is added to `unmatched`.
inline Screen screenOfLooks(const fs::path& data, PictureCache& pictures, const std::string& scene,
                            const std::string& title, const std::vector<Look>& looks,
                            std::vector<std::string>& unmatched) {
  Screen screen;
  screen.title = scene + ": " + title;
  std::vector<bool> used(looks.size(), false);
  for (const SceneObject& o : pictureObjects(data, scene)) {
    const std::string what = o.layer + "/" + o.name;
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const Look& k = looks[i];
      if (fnmatch(k.glob.c_str(), what.c_str(), 0) != 0) continue;
      used[i] = true;
      const Picture& p = pictures.picture(o.file);
      Shown s;
      s.what = what;
      s.file = o.file;
      s.scaleX = k.scale < 0 ? o.scaleX : k.scale;
      s.scaleY = k.scale < 0 ? o.scaleY : k.scale;
      const double left = std::isnan(k.x) ? o.x + k.dx : k.x, top = std::isnan(k.y) ? o.y + k.dy : k.y;
      s.x = left + p.w * k.pivotX * (1 - s.scaleX);
      s.y = top + p.h * k.pivotY * (1 - s.scaleY);
      screen.objects.push_back(s);
      break;
    }
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (!used[i]) unmatched.push_back(screen.title + ": " + looks[i].glob);
  }
  return screen;
}

// Marks the screen's first object as its backdrop when it covers the frame.
inline void markBackdrop(Screen& screen, PictureCache& pictures) {
  screen.backdrop = -1;
  if (screen.objects.empty()) return;
  const Shown& first = screen.objects.front();
  const Picture& p = pictures.picture(first.file);
  if (first.x <= 0 && first.y <= 0 && first.x + p.w * first.scaleX >= 1920 && first.y + p.h * first.scaleY >= 1080) {
    screen.backdrop = 0;
  }
}

// The pictures that more than one object of the scenes names, a line each
// with the objects ("" when every object has a picture of its own): the
// writers name a picture after its object, so two objects of one name would
// share one picture, the one written last.
inline std::string picturesNamedTwice(const fs::path& data, const std::vector<std::string>& scenes) {
  std::map<std::string, std::vector<std::string>> users;
  for (const std::string& scene : scenes) {
    for (const SceneObject& o : pictureObjects(data, scene)) users[o.file].push_back(scene + ": " + o.layer + "/" + o.name);
  }
  std::string lines;
  for (const auto& [file, names] : users) {
    if (names.size() < 2) continue;
    lines += "  " + file + ":";
    for (const std::string& n : names) lines += " " + n + ";";
    lines += "\n";
  }
  return lines;
}

// What keeps a game's scenes from showing each object's own picture and its
// loading screen (the first scene, its first object) from showing the
// game's title, a line each ("" when nothing does).
inline std::string ownPicturesAndTitleFaults(const fs::path& data, const std::vector<std::string>& scenes) {
  std::string lines = picturesNamedTwice(data, scenes);
  if (!lines.empty()) lines = "pictures shared by several objects:\n" + lines;
  const std::vector<SceneObject> loading = pictureObjects(data, scenes.front());
  PictureCache pictures(data);
  if (loading.empty()) {
    lines += scenes.front() + " shows nothing\n";
  } else if (pictures.ink(loading.front().file).empty()) {
    lines += loading.front().file + " shows no title\n";
  }
  return lines;
}

// Whether the shown object's picture covers the screen point (at its own
// alpha, whatever the object is drawn with).
inline bool covers(const Shown& o, PictureCache& pictures, double x, double y) {
  const Picture& p = pictures.picture(o.file);
  const double u = (x - o.x) / o.scaleX, v = (y - o.y) / o.scaleY;
  if (u < 0 || v < 0 || u >= p.w || v >= p.h) return false;
  return p.alpha(static_cast<int>(u), static_cast<int>(v)) >= kOpaqueAlpha;
}

// Whether the shown object hides the screen point: covers it, drawn opaque.
inline bool hides(const Shown& o, PictureCache& pictures, double x, double y) {
  return o.alpha >= 255 && covers(o, pictures, x, y);
}

// How wide the backdrop's frame is on each side: from each edge, along the
// middle row and column, the pixels that differ from the picture's fill (the
// colour most of its middle row shows: a title may lie on its middle).
struct Frame {
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline Frame frameOf(const Shown& backdrop, PictureCache& pictures) {
  const Picture& p = pictures.picture(backdrop.file);
  // The fill: the colour most of the middle row shows.
  std::map<std::uint32_t, int> counts;
  const std::uint8_t* fill = p.at(p.w / 2, p.h / 2);
  int most = 0;
  for (int x = 0; x < p.w; ++x) {
    const std::uint8_t* c = p.at(x, p.h / 2);
    const int n = ++counts[(std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2]];
    if (n > most) {
      most = n;
      fill = c;
    }
  }
  auto differs = [&](int x, int y) {
    const std::uint8_t* c = p.at(x, y);
    return std::abs(c[0] - fill[0]) + std::abs(c[1] - fill[1]) + std::abs(c[2] - fill[2]) > 12;
  };
  Frame f;
  int n = 0;
  for (n = 0; n < p.w / 2 && differs(n, p.h / 2); ++n) {}
  f.left = backdrop.x + n * backdrop.scaleX;
  for (n = 0; n < p.w / 2 && differs(p.w - 1 - n, p.h / 2); ++n) {}
  f.right = backdrop.x + (p.w - n) * backdrop.scaleX;
  for (n = 0; n < p.h / 2 && differs(p.w / 2, n); ++n) {}
  f.top = backdrop.y + n * backdrop.scaleY;
  for (n = 0; n < p.h / 2 && differs(p.w / 2, p.h - 1 - n); ++n) {}
  f.bottom = backdrop.y + (p.h - n) * backdrop.scaleY;
  return f;
}

// How many of the pixels of `o`'s picture that show lie off the shape of
// `under` (where nothing of `under` shows), and how many show at all.
inline std::pair<std::size_t, std::size_t> pixelsOff(const Shown& o, const Shown& under, PictureCache& pictures) {
  const Picture& p = pictures.picture(o.file);
  std::size_t off = 0, shown = 0;
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      if (p.alpha(x, y) < kOpaqueAlpha) continue;
      ++shown;
      off += !hides(under, pictures, o.x + (x + 0.5) * o.scaleX, o.y + (y + 0.5) * o.scaleY);
    }
  }
  return {off, shown};
}

// What is wrong on the screen, one line each: labels off their own picture,
// hidden by a later picture or showing through a see-through one that no
// opaque picture hides, objects over the backdrop's frame, pictures off the
// shape they belong on.
inline std::vector<std::string> faultsOf(const Screen& screen, PictureCache& pictures) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < screen.objects.size(); ++i) {
    const Shown& o = screen.objects[i];
    const Picture& p = pictures.picture(o.file);
    if (p.empty()) continue;
    if (o.on >= 0 && static_cast<std::size_t>(o.on) < screen.objects.size()) {
      const Shown& under = screen.objects[static_cast<std::size_t>(o.on)];
      const auto [off, shown] = pixelsOff(o, under, pictures);
      if (off > 0) {
        std::ostringstream line;
        line << o.what << " at (" << o.x << ", " << o.y << "): " << off << " of its " << shown
             << " pixels lie off the shape of " << under.what;
        faults.push_back(line.str());
      }
    }
    const double right = o.x + p.w * o.scaleX, bottom = o.y + p.h * o.scaleY;
    const bool wholeFrame = o.x <= 0 && o.y <= 0 && right >= 1920 && bottom >= 1080;  // a backdrop of its own
    if (screen.backdrop >= 0 && !wholeFrame) {
      const Frame f = frameOf(screen.objects[static_cast<std::size_t>(screen.backdrop)], pictures);
      if (o.x < f.left || o.y < f.top || right > f.right || bottom > f.bottom) {
        std::ostringstream line;
        line << o.what << " (" << o.x << ", " << o.y << ") to (" << right << ", " << bottom
             << ") runs into the backdrop's frame, whose inside is (" << f.left << ", " << f.top << ") to (" << f.right
             << ", " << f.bottom << ")";
        faults.push_back(line.str());
      }
    }
    const Ink& ink = pictures.ink(o.file);
    if (ink.empty()) continue;
    const std::pair<int, int> corners[] = {
        {ink.left, ink.top}, {ink.right, ink.top}, {ink.left, ink.bottom}, {ink.right, ink.bottom}};
    for (const auto& [x, y] : corners) {
      if (p.alpha(x, y) < kOpaqueAlpha) {
        faults.push_back(o.what + ": its label runs off its picture at (" + std::to_string(x) + ", " +
                         std::to_string(y) + ")");
        break;
      }
    }
    std::vector<bool> hiddenAt(ink.pixels.size(), false);
    for (std::size_t j = i + 1; j < screen.objects.size(); ++j) {
      const Shown& later = screen.objects[j];
      std::size_t hidden = 0;
      for (std::size_t k = 0; k < ink.pixels.size(); ++k) {
        const auto& [x, y] = ink.pixels[k];
        if (!hides(later, pictures, o.x + (x + 0.5) * o.scaleX, o.y + (y + 0.5) * o.scaleY)) continue;
        ++hidden;
        hiddenAt[k] = true;
      }
      if (hidden > 0) {
        faults.push_back(o.what + ": " + std::to_string(hidden) + " of its label's " +
                         std::to_string(ink.pixels.size()) + " ink pixels hidden by " + later.what);
      }
    }
    for (std::size_t j = i + 1; j < screen.objects.size(); ++j) {
      const Shown& later = screen.objects[j];
      if (later.alpha >= 255) continue;
      std::size_t through = 0;
      for (std::size_t k = 0; k < ink.pixels.size(); ++k) {
        const auto& [x, y] = ink.pixels[k];
        through += !hiddenAt[k] && covers(later, pictures, o.x + (x + 0.5) * o.scaleX, o.y + (y + 0.5) * o.scaleY);
      }
      if (through > 0) {
        faults.push_back(o.what + ": " + std::to_string(through) + " of its label's " +
                         std::to_string(ink.pixels.size()) + " ink pixels show through " + later.what +
                         ", drawn at alpha " + std::to_string(later.alpha));
      }
    }
  }
  return faults;
}

// A fault a screen shows on purpose, with the reason.
struct KnownFault {
  const char* screen;  // the screen's title (a glob)
  const char* fault;   // the fault's line (a glob)
  const char* why;
};

// Faults every screen may show.
inline const KnownFault kEveryScreensKnownFaults[] = {
    {"*", "*sound_off*", "the sound-off mark is drawn over the sound button while the sound is off, on purpose"},
};

inline bool matchesKnown(const std::vector<KnownFault>& known, const Screen& screen, const std::string& fault) {
  auto matches = [&](const KnownFault& k) {
    return fnmatch(k.screen, screen.title.c_str(), 0) == 0 && fnmatch(k.fault, fault.c_str(), 0) == 0;
  };
  return std::any_of(known.begin(), known.end(), matches) ||
         std::any_of(std::begin(kEveryScreensKnownFaults), std::end(kEveryScreensKnownFaults), matches);
}

// Every fault of the screens not listed as known, a line each ("" when all
// hold), and how many objects with a label the screens show.
inline std::string screenFaults(const std::vector<Screen>& screens, PictureCache& pictures,
                                const std::vector<KnownFault>& known, std::size_t& labels) {
  std::string lines;
  labels = 0;
  for (const Screen& screen : screens) {
    for (const Shown& o : screen.objects) labels += !pictures.ink(o.file).empty();
    for (const std::string& fault : faultsOf(screen, pictures)) {
      if (!matchesKnown(known, screen, fault)) lines += "  " + screen.title + ": " + fault + "\n";
    }
  }
  return lines;
}

}  // namespace screen_layout
