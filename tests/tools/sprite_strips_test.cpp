// Every sprite strip of the sample content (the robot game's robots and its
// star, the lessons' toys) plays in front of a child: every frame shows the
// same words, with no frame number changing on them, while the frames still
// differ in their drawing so the motion shows. Read from the written
// pictures, frame by frame.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace sprite_strips {

namespace fs = std::filesystem;
using namespace screen_pictures;

// Pixels of two frames that a child tells apart.
int differingPixels(const Picture& a, const Picture& b) {
  int differ = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      int sum = 0;
      for (int c = 0; c < 4; ++c) sum += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
      differ += sum > 96;
    }
  }
  return differ;
}

}  // namespace sprite_strips

TEST(SpriteStrips, EveryFrameShowsTheSameWordsAndTheFramesDiffer) {
  using namespace sprite_strips;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::set<std::string> strips;
  std::string faults;
  for (const fs::path& file : filesUnder(data, ".xml")) {
    TiXmlDocument doc;
    if (!doc.LoadFile(file.string().c_str()) || doc.RootElement() == nullptr) continue;
    const TiXmlElement* o = doc.RootElement();
    if (childText(o, "type_resource") != "animation_sprite") continue;
    const std::string what = fs::relative(file, data).string(), picture = childText(o, "fileName");
    const int frameWidth = std::atoi(childText(o, "frame_size").c_str());
    const Picture& strip = pictures.picture(picture);
    if (strip.empty() || frameWidth <= 0 || strip.w % frameWidth != 0 || strip.w / frameWidth < 2) {
      faults += "  " + what + ": " + picture + " is no strip of frames " + std::to_string(frameWidth) + " wide\n";
      continue;
    }
    strips.insert(picture);
    const Picture first = spriteFrame(strip, frameWidth, 0);
    const Ink firstInk = labelInk(first);
    if (firstInk.empty()) faults += "  " + what + ": its first frame shows no words\n";
    Picture previous = first;
    for (int frame = 1; frame < strip.w / frameWidth; ++frame) {
      const Picture now = spriteFrame(strip, frameWidth, frame);
      const Ink ink = labelInk(now);
      if (ink.pixels != firstInk.pixels) {
        faults += "  " + what + ": frame " + std::to_string(frame + 1) + "'s words (" +
                  std::to_string(ink.pixels.size()) + " ink pixels) differ from the first frame's (" +
                  std::to_string(firstInk.pixels.size()) + ")\n";
      }
      if (differingPixels(previous, now) < 20) {
        faults += "  " + what + ": frame " + std::to_string(frame + 1) + " looks like the frame before it\n";
      }
      previous = now;
    }
  }
  // The robot game's two robots and its star, the lessons' five toys.
  EXPECT_GE(strips.size(), 8u);
  EXPECT_TRUE(faults.empty()) << faults;
}
