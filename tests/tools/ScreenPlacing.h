#pragma once
// Screens put together in the order a game draws them, which need not be
// its scene's order: globs taken one after the other, and figures the game
// places by their middle (players on a pitch). A glob or a name that finds
// nothing is reported, so a screen cannot quietly lose what it should show.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace screen_placing {

using namespace screen_layout;

// The scene's objects matching each glob in turn (within a glob in the
// scene's order). Each glob that matches nothing is added to `missing`.
inline Screen screenInOrder(const fs::path& data, PictureCache& pictures, const std::string& scene,
                            const std::string& title, const std::vector<std::string>& globs,
                            std::vector<std::string>& missing) {
  Screen screen;
  screen.title = scene + ": " + title;
  for (const std::string& glob : globs) {
    const Screen part = screenOf(data, pictures, scene, title, {glob});
    if (part.objects.empty()) missing.push_back(screen.title + ": " + glob);
    if (screen.objects.empty() && part.backdrop == 0) screen.backdrop = 0;
    screen.objects.insert(screen.objects.end(), part.objects.begin(), part.objects.end());
  }
  return screen;
}

// Adds the scene's object "layer/object" to the screen with its picture's
// middle at (x, y); a name the scene lacks is added to `missing`.
inline void placeByMiddle(Screen& screen, const fs::path& data, PictureCache& pictures, const std::string& scene,
                          const std::string& what, double x, double y, std::vector<std::string>& missing) {
  for (const SceneObject& o : pictureObjects(data, scene)) {
    if (o.layer + "/" + o.name != what) continue;
    const Picture& p = pictures.picture(o.file);
    screen.objects.push_back(shownAt(o, pictures, x - p.w / 2.0 - o.x, y - p.h / 2.0 - o.y));
    return;
  }
  missing.push_back(screen.title + ": " + what);
}

// A game's screens checked: how many there are, how many objects with a
// label they show, and what is wrong with them, a line each ("" when all
// hold): what a screen misses, then every fault not listed as known.
struct ScreensChecked {
  std::size_t screens = 0, labels = 0;
  std::string faults;
};

using ScreenList = std::function<std::vector<Screen>(const fs::path&, PictureCache&, std::vector<std::string>&)>;

// The screens of the shared sample content.
inline ScreensChecked checkScreens(const ScreenList& list, const std::vector<KnownFault>& known) {
  ScreensChecked checked;
  const fs::path data = test_support::sharedSampleContent();
  if (data.empty()) {
    checked.faults = "make-sample-content failed";
    return checked;
  }
  PictureCache pictures(data);
  std::vector<std::string> missing;
  const std::vector<Screen> screens = list(data, pictures, missing);
  checked.screens = screens.size();
  for (const std::string& m : missing) checked.faults += "  " + m + ": nothing of the scene to show\n";
  checked.faults += screenFaults(screens, pictures, known, checked.labels);
  return checked;
}

}  // namespace screen_placing
