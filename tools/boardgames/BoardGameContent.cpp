/*
 * Writes the files behind the chess and checkers boards: piece and board models, one texture, sky
 * pictures, shaders and animations, then hands over to the helpers for the HUD, menu and loading
 * scene. Both entry points go through writeBoardScene3dContent, where a flag picks the piece
 * models and adds one animation for checkers; board, table, texture, sky and shaders are the same
 * for both. The plane and the table share one picture, squares in its left half and wood in its
 * right, so planeUv, woodUv and boardTextureTga must agree on that split.
 */
#include "tools/boardgames/BoardGameContent.h"

#include "tools/boardgames/BoardHudContent.h"
#include "tools/boardgames/BoardMenuContent.h"
#include "tools/boardgames/BoardScreenContent.h"
#include "tools/boardgames/ChessEngineContent.h"
#include "tools/boardgames/BoardShaders.h"
#include "tools/boardgames/ObjSolids.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace boardcontent {

namespace {

constexpr int kSegments = 24;

// Playing area of the board plane and its texture-coordinate rule (shared
// with the selection shader): u 0..0.5 across files a..h, v 0..1 from rank
// 1 (z +303) to rank 8 (z -305).
constexpr float kAreaMinX = -303, kAreaMaxX = 305, kAreaMinZ = -305, kAreaMaxZ = 303;

// One square is 608 / 8 = 76 units wide, which gives 0.0625 of u and 0.125 of v: 32 pixels each
// way in the 512 x 256 texture. The middle of the area, x = 1 and z = -1, maps to (0.25, 0.5).
std::pair<float, float> planeUv(const P3& p) {
  return {0.5f * (p.x - kAreaMinX) / (kAreaMaxX - kAreaMinX), (kAreaMaxZ - p.z) / (kAreaMaxZ - kAreaMinZ)};
}

using Profile = std::vector<std::pair<float, float>>;

// The profile runs from the foot upwards as (radius, height) pairs. Each one ends at radius 0,
// which brings the outline to the axis and closes the top.
struct PieceModel {
  const char* file;
  Profile profile;
  bool textureForm;  // "p/t/n" faces (untextured all the same: no texture path)
};

ObjSolid turned(const Profile& profile) {
  ObjSolid solid;
  solid.addTurned(profile, kSegments);
  return solid;
}

// Pieces that are a plain turned shape come from the table; the king and the knight need boxes
// added to the solid before its text is made, so they are built one by one.
void writeChessModels(const ContentFolder& folder, const std::string& dir) {
  const std::vector<PieceModel> pieces = {
      {"pion.obj", {{22, 0}, {22, 5}, {15, 8}, {9, 24}, {13, 28}, {12, 34}, {7, 38}, {0, 40}}, true},
      {"tour.obj", {{25, 0}, {25, 6}, {18, 10}, {16, 40}, {21, 44}, {21, 52}, {0, 52}}, false},
      {"fou.obj", {{24, 0}, {24, 6}, {15, 10}, {10, 40}, {15, 44}, {9, 48}, {12, 56}, {6, 63}, {0, 66}}, true},
      {"dame.obj", {{25, 0}, {25, 6}, {16, 10}, {10, 50}, {17, 56}, {12, 62}, {15, 68}, {6, 72}, {0, 74}}, false},
  };
  for (const PieceModel& piece : pieces) {
    folder.writeText(dir + piece.file, turned(piece.profile).objText(piece.file, piece.textureForm));
  }
  // The king: a turned body with a cross on top.
  ObjSolid king = turned({{25, 0}, {25, 6}, {17, 10}, {11, 54}, {18, 60}, {13, 66}, {8, 70}, {0, 72}});
  // The upright starts at 70, below the body's top at 72, so no gap shows between them. The bar
  // crosses it from 73 to 77.
  king.addBox({-3, 70, -3}, {3, 80, 3});
  king.addBox({-8, 73, -3}, {8, 77, 3});
  folder.writeText(dir + "roi.obj", king.objText("roi.obj", false));
  // The knight: a turned base with a head whose nose points to -z, so a
  // turned knight is told apart.
  ObjSolid knight = turned({{24, 0}, {24, 6}, {16, 10}, {14, 30}, {0, 30}});
  // The head sinks 2 units into the base, which ends at 30, and the nose box starts at z = -14,
  // exactly where the head's front face lies.
  knight.addBox({-10, 28, -14}, {10, 60, 8});
  knight.addBox({-8, 42, -30}, {8, 56, -14});
  folder.writeText(dir + "cavalier.obj", knight.objText("cavalier.obj", true));
}

void writeCheckersModels(const ContentFolder& folder, const std::string& dir) {
  folder.writeText(dir + "check.obj", turned({{30, 0}, {30, 10}, {26, 14}, {0, 14}}).objText("check.obj", false));
  // Two discs in one outline: the radius narrows to 26 at height 14 and widens again to 30 at 15,
  // leaving a groove between them. At 29 units it stands about twice as high as "check.obj".
  folder.writeText(
      dir + "pion.obj",
      turned({{30, 0}, {30, 10}, {26, 14}, {30, 15}, {30, 25}, {26, 29}, {0, 29}}).objText("pion.obj", true));
}

void writeBoardModels(const ContentFolder& folder, const std::string& dir) {
  ObjSolid plane;
  const P3 up{0, 1, 0};
  const P3 a{kAreaMinX, 0, kAreaMinZ}, b{kAreaMaxX, 0, kAreaMinZ}, c{kAreaMaxX, 0, kAreaMaxZ},
      d{kAreaMinX, 0, kAreaMaxZ};
  // Both triangles run anticlockwise seen from above, in line with the normal given. Swapping two
  // corners would turn the face downwards, and back-face culling would then hide it.
  plane.addTriangleWithNormal(a, c, b, up);
  plane.addTriangleWithNormal(a, d, c, up);
  folder.writeText(dir + "plane.obj", plane.objText("plane.obj", true, planeUv));

  // The table top and the raised block under the board, in file heights
  // (the scene adds 10): top at -44.63 + 10 = -34.63, block just under the
  // plane.
  ObjSolid table;
  table.addBox({-560, -84.63f, -420}, {560, -44.63f, 420});
  // Reaches 20 units past the playing area on each side, as a rim. Its top ends at -0.6 in the
  // scene, not at 0, because two faces at one height would flicker through each other.
  table.addBox({-323, -44.63f, -325}, {325, -10.6f, 323});
  // Keeps u within 0.52 to 0.98 and v within 0.02 to 0.98, so texture filtering at the edges
  // doesn't pick up colours of the squares. Height plays no part: on upright sides the colour
  // stays the same from top to bottom.
  auto woodUv = [](const P3& p) -> std::pair<float, float> {
    return {0.52f + 0.46f * (p.x + 560) / 1120, 0.02f + 0.96f * (p.z + 420) / 840};
  };
  folder.writeText(dir + "table.obj", table.objText("table.obj", true, woodUv));
}

void writeSky(const ContentFolder& folder, const std::string& dir) {
  const struct {
    const char* face;
    Rgba fill;
  } faces[] = {
      {"right", {120, 170, 220, 255}}, {"left", {110, 160, 215, 255}}, {"top", {150, 200, 240, 255}},
      {"bottom", {70, 90, 110, 255}},  {"back", {100, 150, 210, 255}}, {"front", {130, 180, 230, 255}},
  };
  for (const auto& f : faces) {
    // The sky around the table carries no words.
    writePlaceholderImage(folder.prepare(dir + "sky_" + f.face + ".jpg"), 256, 256, " ", f.fill,
                          PlaceholderShape::Rectangle);
  }
}

void writeShaders(const ContentFolder& folder, const std::string& dir) {
  int count = 0;
  // The call sets count, so it has to come before the loop.
  const ShaderFile* files = boardShaderFiles(count);
  for (int i = 0; i < count; ++i) folder.writeText(dir + files[i].name, files[i].text);
}

// Key points are (value, seconds). The two view animations mirror each other over the same 1.5 s,
// one rising as the other falls. Those flagged true end where they began, a full turn or back at
// 0, so a repeat shows no jump.
void writeAnimations(const ContentFolder& folder, const std::string& path, bool checkers) {
  std::vector<AnimationDesc> animations = {
      AnimationDesc("showGameView", {KeyPoint(0, 0, "EASE_IN_EASE_OUT"), KeyPoint(1, 1.5f)}),
      AnimationDesc("showBackgroundView", {KeyPoint(1, 0, "EASE_IN_EASE_OUT"), KeyPoint(0, 1.5f)}),
      AnimationDesc("rotationBackgroundView", {KeyPoint(0, 0), KeyPoint(360, 90)}, true),
      AnimationDesc("animRotateX", {KeyPoint(0, 0, "EASE_IN_EASE_OUT"), KeyPoint(1, 1.2f)}),
      AnimationDesc("animRotateY", {KeyPoint(0, 0, "EASE_IN_EASE_OUT"), KeyPoint(1, 1.0f)}),
      AnimationDesc("warningLightImpulse", {KeyPoint(0, 0), KeyPoint(1, 0.5f), KeyPoint(0, 1.0f)}, true),
  };
  if (checkers) {
    // Holds exactly 1.0 from 0.4 s to 0.8 s: the screen turns the board while
    // the view is black.
    animations.push_back(
        AnimationDesc("animBlackout", {KeyPoint(0, 0), KeyPoint(1, 0.4f), KeyPoint(1, 0.8f), KeyPoint(0, 1.2f)}));
  }
  writeAnimationFile(folder, path, animations);
}

}  // namespace

// Builds the picture in memory as an 18-byte TGA header followed by 512 * 256 * 3 bytes of pixels,
// 393234 bytes in all. Header bytes not set here stay 0, which means no colour map, no image ID
// and a bottom-left origin.
std::string boardTextureTga() {
  constexpr int width = 512, height = 256, cell = 32;
  std::string bytes(18, '\0');
  bytes[2] = 2;  // uncompressed true colour
  // Sizes are stored low byte first: 512 becomes 0, 2 and 256 becomes 0, 1.
  bytes[12] = char(width & 0xff), bytes[13] = char(width >> 8);
  bytes[14] = char(height & 0xff), bytes[15] = char(height >> 8);
  bytes[16] = 24;
  bytes.reserve(bytes.size() + width * height * 3);
  for (int row = 0; row < height; ++row) {  // row 0 is the bottom: v = 0, rank 1
    for (int x = 0; x < width; ++x) {
      uint8_t r, g, b;
      if (x < width / 2) {
        // Both indices run from 0 to 7, as 256 / 32 = 8. Pixel x = 40 in row 0 gives file 1, rank
        // 0: an odd sum, so b1 is light.
        const int file = x / cell, rankIndex = row / cell;
        const bool dark = (file + rankIndex) % 2 == 0;  // a1 is dark
        if (dark) {
          r = 96, g = 64, b = 44;
        } else {
          r = 232, g = 212, b = 172;
        }
      } else {
        // The grain runs from 0 to 8, so the brightest wood is (164, 108, 64) and no channel
        // overflows its byte. At x = 256, row 0: 1792 / 5 = 358, and 358 % 9 = 7.
        const int grain = ((x * 7 + row * 3) / 5) % 9;  // light stripes of wood
        r = uint8_t(140 + grain * 3), g = uint8_t(92 + grain * 2), b = uint8_t(56 + grain);
      }
      // TGA stores the channels as blue, green, red.
      bytes += char(b);
      bytes += char(g);
      bytes += char(r);
    }
  }
  return bytes;
}

// gameFolder comes without a trailing slash. Both games have a "pion.obj" of a different shape, so
// each needs a folder of its own.
void writeBoardScene3dContent(const ContentFolder& folder, const std::string& gameFolder, bool checkers) {
  const std::string root = gameFolder + "/";
  if (checkers) {
    writeCheckersModels(folder, root + "models/");
  } else {
    writeChessModels(folder, root + "models/");
  }
  writeBoardModels(folder, root + "models/");
  folder.writeText(root + "textures/board.tga", boardTextureTga());
  writeSky(folder, root + "textures/");
  writeShaders(folder, root + "shaders/");
  writeAnimations(folder, root + "animations.xml", checkers);
}

}  // namespace boardcontent

// The folder name and the false flags must both mean chess: a mismatch would put one game's pieces
// or HUD into the other's folder.
void writeChessBoardContent(ContentBuild& build) {
  boardcontent::writeBoardScene3dContent(build.folder(), "Chess", false);
  boardcontent::writeBoardHudContent(build, false);
  boardcontent::writeBoardMenuContent(build, "Chess");
  boardcontent::writeBoardLoadScene(build.folder(), "Chess");
  // The engine's settings and opening book go beside the data folder.
  boardcontent::writeChessEngineFiles(boardcontent::programFolderOf(build.folder().root()));
}

void writeCheckersBoardContent(ContentBuild& build) {
  boardcontent::writeBoardScene3dContent(build.folder(), "Checkers", true);
  boardcontent::writeBoardHudContent(build, true);
  boardcontent::writeBoardMenuContent(build, "Checkers");
  boardcontent::writeBoardLoadScene(build.folder(), "Checkers");
}
