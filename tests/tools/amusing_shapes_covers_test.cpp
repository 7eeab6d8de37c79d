// The amusing shapes covers show what a child sorts them by: a cover named
// "<shape>-<shape>-<colour>_<item>" goes into both shapes' boxes, its
// colour's box and its item's box, so its picture shows both shapes (one
// inside the other), in the colour of its colour's box, with the word of
// its item's box.
//
// The pictures are read back from their PNG files and their shapes told by
// pixel coverage at the points that set the shapes apart, each in the
// bounding box of what is drawn: a square's corners, a disc's clear corners
// and its full edge middles, a triangle's apex, base corners and clear
// sides, a star's five points and the notches between them.

#include "tests/support/TempFolder.h"
#include "tests/tools/ScreenPictures.h"
#include "tools/content/Placeholder.h"
#include "tools/shapes/AmusingShapesContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace amusing_shapes_covers {
namespace {

namespace fs = std::filesystem;
using namespace screen_pictures;

// Where a shape shows and where it leaves its bounding box clear, as
// fractions of that box from its top-left corner.
struct ShapePoints {
  std::string name;
  std::vector<std::pair<double, double>> shown, clear;
};

const ShapePoints kShapePoints[] = {
    {"square", {{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}, {0.5, 0.5}}, {}},
    {"circle",
     {{0.5, 0.5}, {0.08, 0.5}, {0.92, 0.5}, {0.5, 0.08}, {0.5, 0.92}},
     {{0.08, 0.08}, {0.92, 0.08}, {0.08, 0.92}, {0.92, 0.92}}},
    // Pointing up.
    {"triangle",
     {{0.5, 0.15}, {0.15, 0.9}, {0.85, 0.9}, {0.5, 0.6}},
     {{0.15, 0.15}, {0.85, 0.15}, {0.1, 0.5}, {0.9, 0.5}}},
    // Five points, one up: the top point, the side points, the bottom
    // points; clear between the top point and the side ones, between the
    // bottom ones and in the box's top corners.
    {"star",
     {{0.5, 0.15}, {0.15, 0.44}, {0.85, 0.44}, {0.32, 0.85}, {0.68, 0.85}, {0.5, 0.55}},
     {{0.32, 0.2}, {0.68, 0.2}, {0.5, 0.95}, {0.1, 0.1}, {0.9, 0.1}}},
};

// Which pixels of a square of the picture (its top-left w x w) something
// covers.
using Covers = std::function<bool(int x, int y)>;

// The names of the shapes whose points the covered pixels match, in the
// covered pixels' bounding box (none when nothing is covered).
std::vector<std::string> shapesOf(int w, const Covers& covers) {
  int left = w, top = w, right = -1, bottom = -1;
  for (int y = 0; y < w; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!covers(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  std::vector<std::string> names;
  if (right < 0) return names;
  auto at = [&](const std::pair<double, double>& p) {
    return covers(static_cast<int>(left + p.first * (right - left) + 0.5),
                  static_cast<int>(top + p.second * (bottom - top) + 0.5));
  };
  for (const ShapePoints& s : kShapePoints) {
    if (std::all_of(s.shown.begin(), s.shown.end(), at) && std::none_of(s.clear.begin(), s.clear.end(), at)) {
      names.push_back(s.name);
    }
  }
  return names;
}

std::uint32_t colourOf(const std::uint8_t* c) {
  return (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2];
}

int distance(std::uint32_t a, std::uint32_t b) {
  return std::abs(int(a >> 16) - int(b >> 16)) + std::abs(int((a >> 8) & 255) - int((b >> 8) & 255)) +
         std::abs(int(a & 255) - int(b & 255));
}

// The colour most opaque pixels of the top-left w x w show, among those
// `counts` takes (0 when none).
std::uint32_t mostShown(const Picture& p, int w, const std::function<bool(std::uint32_t)>& counts) {
  std::map<std::uint32_t, int> seen;
  for (int y = 0; y < w && y < p.h; ++y) {
    for (int x = 0; x < w && x < p.w; ++x) {
      if (p.alpha(x, y) >= kOpaqueAlpha && counts(colourOf(p.at(x, y)))) ++seen[colourOf(p.at(x, y))];
    }
  }
  std::uint32_t most = 0;
  int count = 0;
  for (const auto& [colour, n] : seen) {
    if (n > count) {
      most = colour;
      count = n;
    }
  }
  return most;
}

// The largest set of pixels of the top-left w x w that `takes` and that
// touch one another, side by side or one above the other: a shape drawn in
// one colour, without the stray edge pixels of other shapes that blend to
// a colour like it.
std::vector<bool> largestPatch(int w, const Covers& takes) {
  std::vector<int> patch(static_cast<std::size_t>(w) * w, -1);
  std::vector<std::size_t> sizes;
  for (int start = 0; start < w * w; ++start) {
    if (patch[start] >= 0 || !takes(start % w, start / w)) continue;
    const int id = static_cast<int>(sizes.size());
    std::size_t size = 0;
    std::vector<int> open = {start};
    patch[start] = id;
    while (!open.empty()) {
      const int at = open.back();
      open.pop_back();
      ++size;
      const int x = at % w, y = at / w;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= w || patch[ny * w + nx] >= 0 || !takes(nx, ny)) continue;
        patch[ny * w + nx] = id;
        open.push_back(ny * w + nx);
      }
    }
    sizes.push_back(size);
  }
  std::vector<bool> largest(patch.size(), false);
  if (sizes.empty()) return largest;
  const int id = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  for (std::size_t i = 0; i < patch.size(); ++i) largest[i] = patch[i] == id;
  return largest;
}

// What a picture shows in its top-left w x w: the shape of all it covers,
// its fill (the colour most of it shows), and the shape drawn inside in
// another colour: the colour most of the rest shows away from the edge of
// what the picture covers (where the outer shape's border lies).
struct TwoShapes {
  std::vector<std::string> outer, inner;
  std::uint32_t fill = 0;
};

TwoShapes twoShapesOf(const Picture& p, int w) {
  TwoShapes seen;
  if (p.empty() || p.w < w || p.h < w) return seen;
  auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < w && p.alpha(x, y) >= kOpaqueAlpha; };
  seen.outer = shapesOf(w, opaque);
  seen.fill = mostShown(p, w, [](std::uint32_t) { return true; });
  constexpr int kEdge = 6;
  auto inward = [&](int x, int y) {
    for (int dy = -kEdge; dy <= kEdge; ++dy) {
      for (int dx = -kEdge; dx <= kEdge; ++dx) {
        if (dx * dx + dy * dy <= kEdge * kEdge && !opaque(x + dx, y + dy)) return false;
      }
    }
    return true;
  };
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < w; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = colourOf(p.at(x, y));
      if (distance(c, seen.fill) > 60 && inward(x, y)) ++counts[c];
    }
  }
  if (counts.empty()) return seen;
  const std::uint32_t other = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                              })->first;
  const std::vector<bool> inner =
      largestPatch(w, [&](int x, int y) { return opaque(x, y) && distance(colourOf(p.at(x, y)), other) <= 24; });
  seen.inner = shapesOf(w, [&](int x, int y) { return inner[static_cast<std::size_t>(y) * w + x]; });
  return seen;
}

// The names, as one text ("" for none, "circle+star" for two).
std::string named(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : "+") + n;
  return text;
}

const std::map<PlaceholderShape, std::string> kShapeNames = {{PlaceholderShape::Rectangle, "square"},
                                                             {PlaceholderShape::Disc, "circle"},
                                                             {PlaceholderShape::Triangle, "triangle"},
                                                             {PlaceholderShape::Star, "star"}};

}  // namespace
}  // namespace amusing_shapes_covers

using namespace amusing_shapes_covers;

// The reader tells each of the placeholder writer's shapes from the others,
// alone and with each other shape inside it.
TEST(AmusingShapesCovers, EveryShapeOfThePlaceholderWriterIsToldByItsPoints) {
  TempFolder folder;
  const Rgba fills[] = {{220, 50, 50, 255}, {250, 250, 250, 255}, {40, 40, 40, 255}, {240, 210, 40, 255}};
  int n = 0;
  for (const auto& [outer, outerName] : kShapeNames) {
    const Rgba fill = fills[n++ % 4];
    const std::string alone = folder.file(outerName + ".png");
    writePlaceholderImage(alone, 120, 120, " ", fill, outer);
    EXPECT_EQ(named(twoShapesOf(readPicture(alone), 120).outer), outerName);
    for (const auto& [inner, innerName] : kShapeNames) {
      if (inner == outer) continue;
      const std::string file = folder.file(outerName + "-" + innerName + ".png");
      writeShapeInShapeImage(file, 120, 150, "Кошка", fill, outer, inner);
      const TwoShapes seen = twoShapesOf(readPicture(file), 120);
      EXPECT_EQ(named(seen.inner) + " in " + named(seen.outer), innerName + " in " + outerName);
    }
  }
}

// Every counted cover of the sample content shows both shapes of its name,
// one round the other, in its colour box's fill, with its item box's word.
TEST(AmusingShapesCovers, EachCoverShowsTheShapesItsNameHoldsInItsColourWithItsWord) {
  TempFolder folder;
  const fs::path data = folder.path();
  std::map<std::string, std::set<std::string>> labels;
  const PlaceholderLabelWatcher before = watchPlaceholderLabels([&](const std::string& path, const std::string& label) {
    labels[fs::path(path).lexically_relative(data).string()].insert(label);
  });
  ContentBuild build(data.string());
  writeAmusingShapesContent(build);
  watchPlaceholderLabels(before);

  std::map<std::string, const SceneObject*> boxes;
  const std::vector<SceneObject> objects = pictureObjects(data, "AmusingShapes/game.xml");
  for (const SceneObject& o : objects) boxes[o.layer + "/" + o.name] = &o;
  auto labelOf = [&](const SceneObject* o) {
    const auto found = o == nullptr ? labels.end() : labels.find(o->file);
    return found == labels.end() || found->second.size() != 1 ? std::string("?") : *found->second.begin();
  };

  int counted = 0;
  for (const SceneObject& cover : objects) {
    const std::size_t underscore = cover.name.find('_');
    if (cover.layer != "covers" || underscore == std::string::npos) continue;
    ++counted;
    // "<shape>-<shape>-<colour>_<item>"
    const std::string head = cover.name.substr(0, underscore), item = cover.name.substr(underscore + 1);
    const std::size_t first = head.find('-'), second = head.find('-', first + 1);
    ASSERT_NE(second, std::string::npos) << cover.name;
    const std::set<std::string> named = {head.substr(0, first), head.substr(first + 1, second - first - 1)};
    const std::string colour = head.substr(second + 1);

    const Picture p = readPicture(data / cover.file);
    ASSERT_FALSE(p.empty()) << cover.file;
    const TwoShapes seen = twoShapesOf(p, p.w);
    ASSERT_EQ(seen.outer.size(), 1u) << cover.name << " shows no one shape round the rest";
    ASSERT_EQ(seen.inner.size(), 1u) << cover.name << " shows no one shape inside";
    EXPECT_EQ((std::set<std::string>{seen.outer[0], seen.inner[0]}), named)
        << cover.name << " shows a " << seen.inner[0] << " in a " << seen.outer[0];

    const SceneObject* colourBox = boxes["box_color/" + colour];
    ASSERT_NE(colourBox, nullptr) << cover.name;
    const Picture box = readPicture(data / colourBox->file);
    EXPECT_LE(distance(seen.fill, mostShown(box, std::min(box.w, box.h), [](std::uint32_t) { return true; })), 6)
        << cover.name << " is not in the colour of " << colourBox->name;
    EXPECT_EQ(labelOf(&cover), labelOf(boxes["box_items/" + item])) << cover.name;
  }
  EXPECT_EQ(counted, 24);
}
