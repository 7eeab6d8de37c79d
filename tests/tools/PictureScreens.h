#pragma once
// The screens of the picture games (construction set, colouring, puzzles) as
// the layout tests list them: objects of one or more scenes shown together,
// some placed where the game sends them (a knob on its stop, a pot on its
// slot) and pictures the game draws itself (a board, a strip of pictures).
//
// Every glob and every object named must find something in the sample
// content: a renamed object fails the test instead of dropping out of it.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace picture_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

class ScreenList {
 public:
  ScreenList(fs::path data, PictureCache& pictures) : data_(std::move(data)), pictures_(pictures) {}

  // A new screen of the scene's objects that match the globs, each glob
  // matching at least one. The reference holds until the next screen is added.
  Screen& add(const std::string& scene, const std::string& title, const std::vector<std::string>& globs) {
    screens_.push_back(screenOf(data_, pictures_, scene, title, globs));
    checkGlobs(scene, globs);
    return screens_.back();
  }

  // More objects of a scene (drawn after the screen's own, in the scene's
  // order), e.g. a panel of its own scene that the game draws over its own.
  void addFrom(Screen& screen, const std::string& scene, const std::vector<std::string>& globs) {
    const Screen more = screenOf(data_, pictures_, scene, "", globs);
    screen.objects.insert(screen.objects.end(), more.objects.begin(), more.objects.end());
    checkGlobs(scene, globs);
  }

  // The scene's object "layer/name" where the game sends it: its top left at
  // (x, y) (the layer's place included), at the scale, about its middle.
  void place(Screen& screen, const std::string& scene, const std::string& what, double x, double y, double scale = 1) {
    const SceneObject* o = find(scene, what);
    if (o == nullptr) return;
    SceneObject at = *o;
    at.x = x;
    at.y = y;
    at.scaleX = at.scaleY = scale;
    screen.objects.push_back(shownAt(at, pictures_));
  }

  // A picture file the game draws itself, its top left at (x, y), scaled
  // from its top left.
  void draw(Screen& screen, const std::string& what, const std::string& file, double x, double y, double scale = 1) {
    if (pictures_.picture(file).empty()) missing_ += "  no picture " + file + " for " + what + "\n";
    Shown s;
    s.what = what;
    s.file = file;
    s.x = x;
    s.y = y;
    s.scaleX = s.scaleY = scale;
    screen.objects.push_back(s);
  }

  // The scene's object "layer/name"; a missing one is noted.
  const SceneObject* find(const std::string& scene, const std::string& what) {
    auto cached = objects_.find(scene);
    if (cached == objects_.end()) cached = objects_.emplace(scene, pictureObjects(data_, scene)).first;
    for (const SceneObject& o : cached->second) {
      if (o.layer + "/" + o.name == what) return &o;
    }
    missing_ += "  " + scene + ": no object " + what + "\n";
    return nullptr;
  }

  const std::vector<Screen>& screens() const { return screens_; }
  // The globs and objects that found nothing, a line each.
  const std::string& missing() const { return missing_; }
  const fs::path& data() const { return data_; }
  PictureCache& pictures() { return pictures_; }

 private:
  void checkGlobs(const std::string& scene, const std::vector<std::string>& globs) {
    auto cached = objects_.find(scene);
    if (cached == objects_.end()) cached = objects_.emplace(scene, pictureObjects(data_, scene)).first;
    for (const std::string& glob : globs) {
      const bool found = std::any_of(cached->second.begin(), cached->second.end(), [&](const SceneObject& o) {
        return fnmatch(glob.c_str(), (o.layer + "/" + o.name).c_str(), 0) == 0;
      });
      if (!found) missing_ += "  " + scene + ": nothing matches " + glob + "\n";
    }
  }

  fs::path data_;
  PictureCache& pictures_;
  std::vector<Screen> screens_;
  std::map<std::string, std::vector<SceneObject>> objects_;
  std::string missing_;
};

// Lists a game's screens on the sample content and checks them: every glob
// and object found, the number of screens, three objects or more on each,
// more than `fewestLabels` labels in all, and no fault but the known ones.
inline void checkScreens(const std::function<void(ScreenList&)>& listScreens, std::size_t screenCount,
                         std::size_t fewestLabels, const std::vector<KnownFault>& known) {
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  ScreenList list(data, pictures);
  listScreens(list);
  EXPECT_TRUE(list.missing().empty()) << list.missing();
  const std::vector<Screen>& screens = list.screens();
  EXPECT_EQ(screens.size(), screenCount);
  for (const Screen& screen : screens) EXPECT_GE(screen.objects.size(), 3u) << screen.title;
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, known, labels);
  EXPECT_GT(labels, fewestLabels);
  EXPECT_TRUE(lines.empty()) << lines;
}

}  // namespace picture_screens
