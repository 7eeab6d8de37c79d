// The 3D board sample content: deterministic, readable by outside tools
// (ImageMagick), and holding what the board scene needs from it.

#include "boardgames/scene3d/ObjModel.h"
#include "scene/AnimationFile.h"
#include "tests/support/TempFolder.h"
#include "tools/boardgames/BoardGameContent.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// Paths are keyed relative to `root`, so two runs in different temp folders can compare equal, and
// the map's sorted keys make the order in which the disk lists files irrelevant.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = readWholeFile(e.path().string());
  }
  return files;
}

// The first line an outside command prints.
std::string run(const std::string& command) {
  // Stays empty when the command can't be started or prints nothing. The exit status isn't looked
  // at, so a failed command shows up only as text that doesn't match.
  std::string out;
  if (std::FILE* p = popen(command.c_str(), "r")) {
    char line[512];
    if (std::fgets(line, sizeof line, p)) out = line;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// Each instance builds both games' content into a temp folder of its own. `folder` must exist
// before the constructor body hands its path to the build, and `finish()` comes after both
// writers.
struct Generated {
  TempFolder folder;
  Generated() {
    ContentBuild build(folder.path());
    writeChessBoardContent(build);
    writeCheckersBoardContent(build);
    build.finish();
  }
  std::string file(const std::string& relative) const { return folder.file(relative); }
};

}  // namespace

// Two separate builds must agree in file names and contents. The expected count below adds up to
// 357 files, so any file added to or dropped from the content has to be reflected there.
TEST(BoardContent, TwoRunsWriteTheSameBytes) {
  Generated a, b;
  const auto first = snapshot(a.folder.path()), second = snapshot(b.folder.path());
  // 3D board: 22 chess files, 18 checkers files. Players' panels: per game
  // the scene and its "small_board" layer, 22 / 14 objects, 17 / 9 pictures,
  // and the fonts (two in "Chess/content", one in "Checkers/content").
  // Menus: per game five layers, 68 objects and 35 pictures (in a folder per
  // layer), the six "Chess/<menu>_animations.xml" and two fonts. Screens:
  // per game the loading scene (scene, layer, 4 objects, 4 pictures) and
  // the start menu's title plate (object and picture).
  EXPECT_EQ(first.size(), 40u + 43u + 26u + 2 * (5u + 68u + 35u) + 6u + 2u + 2 * (10u + 2u));
  EXPECT_EQ(first, second);
}

TEST(BoardContent, OutsideDecodersReadTheBoardTextureWithA1Dark) {
  Generated g;
  for (const char* game : {"Chess", "Checkers"}) {
    SCOPED_TRACE(game);
    const std::string tga = g.file(std::string(game) + "/textures/board.tga");
    EXPECT_EQ(run("identify -format '%m %wx%h %z' '" + tga + "'"), "TGA 512x256 8");
    // stb_image honours the bottom-left origin and hands rows back top
    // first: a1 is the bottom-left cell, h1 the bottom-right one of the
    // board half, a8 the top-left one.
    int w = 0, h = 0, n = 0;
    // The last argument asks for three channels whatever the file holds, which is why the lookup
    // below steps by 3 and not by `n`.
    unsigned char* px = stbi_load(tga.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, 512);
    ASSERT_EQ(h, 256);
    auto at = [&](int x, int yFromTop) {
      const unsigned char* p = px + (std::size_t(yFromTop) * w + x) * 3;
      return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    };
    // The board is the left 256 pixels, so a cell is 32 wide and each probe hits a cell's middle.
    // (16, 240) is column 0, row 7 from the top, a1; (48, 208) is column 1, row 6, b2, on the same
    // dark diagonal.
    EXPECT_EQ(at(16, 240), "96,64,44") << "a1";
    EXPECT_EQ(at(240, 240), "232,212,172") << "h1";
    EXPECT_EQ(at(16, 16), "232,212,172") << "a8";
    EXPECT_EQ(at(48, 208), "96,64,44") << "b2";
    stbi_image_free(px);
  }
}

TEST(BoardContent, SkyFacesAreSquareAndOfOneSize) {
  Generated g;
  for (const char* game : {"Chess", "Checkers"}) {
    std::set<std::string> sizes;
    for (const char* face : {"right", "left", "top", "bottom", "back", "front"}) {
      sizes.insert(
          run("identify -format '%m %wx%h' '" + g.file(std::string(game) + "/textures/sky_" + face + ".jpg") + "'"));
    }
    // Equal answers collapse into one entry, so a single face with another size or format, or one
    // that can't be read, adds a second entry and fails the comparison.
    EXPECT_EQ(sizes, std::set<std::string>{"JPEG 256x256"}) << game;
  }
}

TEST(BoardContent, TheSkyAroundTheTableCarriesNoWords) {
  Generated g;
  for (const char* game : {"Chess", "Checkers"}) {
    for (const char* face : {"right", "left", "top", "bottom", "back", "front"}) {
      SCOPED_TRACE(std::string(game) + " " + face);
      int w = 0, h = 0, n = 0;
      unsigned char* px =
          stbi_load(g.file(std::string(game) + "/textures/sky_" + face + ".jpg").c_str(), &w, &h, &n, 3);
      ASSERT_NE(px, nullptr);
      ASSERT_EQ(w, 256);
      ASSERT_EQ(h, 256);
      // Inside the face's thin border, one colour (as far as the JPEG
      // coding keeps it): no letter stands on it.
      const unsigned char* fill = px + (std::size_t(20) * w + 20) * 3;
      // Counts colour channels, not pixels: one pixel can add up to 3. A channel may stray from
      // the fill by 24 either way; 25 counts.
      int differing = 0;
      for (int y = 16; y < h - 16; ++y) {
        for (int x = 16; x < w - 16; ++x) {
          const unsigned char* p = px + (std::size_t(y) * w + x) * 3;
          for (int c = 0; c < 3; ++c) differing += std::abs(int(p[c]) - int(fill[c])) > 24;
        }
      }
      EXPECT_EQ(differing, 0);
      stbi_image_free(px);
    }
  }
}

TEST(BoardContent, ModelsReadCleanlyInBothFaceFormsAndStandWhereTheSceneNeedsThem) {
  Generated g;
  const std::map<std::string, std::vector<std::string>> models = {
      {"Chess", {"roi", "dame", "tour", "fou", "cavalier", "pion", "plane", "table"}},
      {"Checkers", {"check", "pion", "plane", "table"}}};
  // Gathered over the models of both games: it is enough that one file writes faces as "v//vn" and
  // another as "v/vt/vn" with texture index 1.
  bool twoSlash = false, threeIndex = false;
  for (const auto& game : models) {
    std::set<int> pieceCounts;
    for (const std::string& name : game.second) {
      SCOPED_TRACE(game.first + "/" + name);
      const std::string path = g.file(game.first + "/models/" + name + ".obj");
      const std::string text = readWholeFile(path);
      twoSlash = twoSlash || text.find("//") != std::string::npos;
      threeIndex = threeIndex || text.find("/1/") != std::string::npos;
      const bool textured = name == "plane" || name == "table";
      const boardgames::ObjModelData data = boardgames::readObjModelFile(path, ofVec3f(0, 0, 0), textured);
      EXPECT_FALSE(data.parseError);
      EXPECT_EQ(data.refusedFaces, 0);
      EXPECT_GT(data.vertexCount, 0);
      EXPECT_EQ(data.textured, textured);
      // The bounds start inside out, so the first vertex replaces them all.
      float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f, minY = 1e9f, maxY = -1e9f;
      for (std::size_t i = 0; i < data.positions.size(); i += 3) {
        minX = std::min(minX, data.positions[i]), maxX = std::max(maxX, data.positions[i]);
        minY = std::min(minY, data.positions[i + 1]), maxY = std::max(maxY, data.positions[i + 1]);
        minZ = std::min(minZ, data.positions[i + 2]), maxZ = std::max(maxZ, data.positions[i + 2]);
      }
      if (name == "plane") {
        // The plane is 608 by 608 but sits one unit off centre, towards positive x and negative z.
        EXPECT_FLOAT_EQ(minX, -303);
        EXPECT_FLOAT_EQ(maxX, 305);
        EXPECT_FLOAT_EQ(minZ, -305);
        EXPECT_FLOAT_EQ(maxZ, 303);
        EXPECT_FLOAT_EQ(minY, 0);
        EXPECT_FLOAT_EQ(maxY, 0);
      } else if (name == "table") {
        EXPECT_LT(maxY + 10, 0) << "below the board once raised by 10";
        EXPECT_GT(maxX, 468 + 30) << "the captured pieces' spots stand on it";
        EXPECT_LT(minX, -468 - 30);
      } else {
        EXPECT_FLOAT_EQ(minY, 0) << "pieces stand on the board";
        EXPECT_LE(maxY, 80);
        // The farther of the two sides from x 0, so a lopsided piece is judged by its wider half.
        EXPECT_LE(std::max(maxX, -minX), 34) << "inside its cell";
        // Packs vertex count and whole height into one key: 120 vertices with a top at 45.7 give
        // 120045. Heights up to 80 can't spill into the count.
        pieceCounts.insert(data.vertexCount * 1000 + int(maxY));
      }
    }
    // The plane and the table are left out, so chess needs 6 different keys and checkers 2. Two
    // pieces sharing a shape would merge in the set.
    EXPECT_EQ(pieceCounts.size(), game.second.size() - 2) << "distinct solids";
  }
  EXPECT_TRUE(twoSlash);
  EXPECT_TRUE(threeIndex);
}

TEST(BoardContent, AnimationsHoldTheViewSequencesAndTheBlackoutHoldsOne) {
  Generated g;
  for (const char* game : {"Chess", "Checkers"}) {
    SCOPED_TRACE(game);
    AnimationFile file;
    ASSERT_TRUE(file.load(g.file(std::string(game) + "/animations.xml")));
    for (const char* name : {"showGameView", "showBackgroundView", "rotationBackgroundView", "animRotateX",
                             "animRotateY", "warningLightImpulse"}) {
      AnimationFileEntry entry;
      ASSERT_TRUE(file.readEntry(kAnimationSeqElement, name, 1, entry)) << name;
      EXPECT_GE(entry.axes[0].size(), 2u) << name;
      // Only these two sequences may loop; the other four must be stored as playing once.
      const bool repeats = std::string(name) == "rotationBackgroundView" || std::string(name) == "warningLightImpulse";
      EXPECT_EQ(entry.repeat, repeats) << name;
    }
    AnimationFileEntry blackout;
    const bool hasBlackout = file.readEntry(kAnimationSeqElement, "animBlackout", 1, blackout);
    // The entry must be absent for chess as well as present for checkers.
    EXPECT_EQ(hasBlackout, std::string(game) == "Checkers");
    if (hasBlackout) {
      const auto& keys = blackout.axes[0];
      int heldMillis = 0;
      for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Only spans with full value at both ends count, not the ramps. Keys 0 at 0, 1 at 200, 1
        // at 600 and 0 at 800 give 400.
        if (keys[i].value == 1.0f && keys[i + 1].value == 1.0f) heldMillis += keys[i + 1].time - keys[i].time;
      }
      EXPECT_GE(heldMillis, 300);
    }
  }
}
