#include "tools/action/GoodiesContent.h"

#include <tinyxml.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/BoldFont.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ModelContent.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/ShadowMapShaders.h"
#include "tools/content/XmlFiles.h"

namespace goodies_content {
namespace {

const char* const kScene = "goodies/game.xml";
const char* const kEffect = "goodies_game";

const Rgba kButton{250, 190, 60, 255};
const Rgba kTitle{120, 60, 150, 255};

struct GluttonLook {
  const char* layer;
  Rgba colour;
  float mouthX, mouthY;    // where the mouth frames are centred
  float cornerX, cornerY;  // the table's corner it sits in
};

const GluttonLook kGluttons[] = {
    {"gluttonRed", {220, 60, 50, 255}, 1718, 208, 1920, 0},
    {"gluttonGreen", {70, 180, 70, 255}, 197, 874, 0, 1080},
    {"gluttonBlue", {60, 110, 230, 255}, 1717, 880, 1920, 1080},
    {"gluttonYellow", {240, 200, 40, 255}, 208, 212, 0, 0},
};

// The mouth frames are discs at most this wide, about the mouth point. The
// feet: their size, how far their middle stands aside from the mouth point
// toward the corner, and the gap they keep from the open mouth's rim.
constexpr int kMouthSize = 130;
constexpr int kFeetW = 180, kFeetH = 60;
constexpr float kFeetAside = 96, kFeetGap = 8;

Rgba darker(Rgba c, int percent) {
  return {static_cast<uint8_t>(c.r * percent / 100), static_cast<uint8_t>(c.g * percent / 100),
          static_cast<uint8_t>(c.b * percent / 100), c.a};
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "goodies/load.xml", kEffect, "Обжоры", kButton, kTitle);
}

LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  ObjectDesc field = backdropObject(kEffect);
  field.name = "field";
  field.label = " ";
  layer.objects.push_back(field);
  ObjectDesc cover = labelled(ObjectDesc::image("opacity", 0, 0, 1920, 1080, Rgba{255, 255, 255, 255}), " ",
                              PlaceholderShape::Rectangle);
  layer.objects.push_back(cover);
  return layer;
}

// The title above, the play button in the middle and the sound and exit
// buttons on either side, clear of the gluttons' corners.
LayerDesc menuLayer() {
  LayerDesc layer("menu");
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("menu", 560, 110, 800, 200, kTitle), "Обжоры")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("play", 810, 390, 300, 300, kButton), "Играть", PlaceholderShape::Disc)));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("sound", 560, 460, 160, 160, Rgba{90, 180, 230, 255}), "Звук")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("exit", 1200, 460, 160, 160, Rgba{230, 110, 90, 255}), "Выход")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("soundOff", 560, 460, 160, 160, Rgba{220, 60, 60, 200}), "X")));
  return layer;
}

// The game writes the match time from (1020, 860) in its 64-px font and the
// best time from (1100, 950) in its 42-px one, on their base lines. The
// panel stands in the middle across, around them; before each time it says
// what the time is, in words that end 20 px before the time and start as far
// left of the middle as a time of four characters ("0:42", about 205 and
// 134 px wide) ends right of it, so that each line is centred.
constexpr float kPanelX = 600, kPanelY = 735, kPanelW = 720, kPanelH = 280;
constexpr float kMatchX = 1020, kMatchY = 860, kMatchW = 205;
constexpr float kBestX = 1100, kBestY = 950, kBestW = 134;

PlaceholderLine lineBefore(const std::string& words, float timeX, float timeW, float baseline) {
  return {words, 1920 - (timeX + timeW) - kPanelX, timeX - 20 - kPanelX, baseline - kPanelY};
}

LayerDesc winLayer(const ContentFolder& folder) {
  LayerDesc layer("win");
  ObjectDesc panel = ObjectDesc::image("win", kPanelX, kPanelY, kPanelW, kPanelH, Rgba{255, 240, 170, 255});
  panel.fileName = "goodies/img/win.png";
  writePlaceholderPanel(folder.prepare(panel.fileName), kPanelW, kPanelH, panel.fill, PlaceholderShape::Rounded,
                        {lineBefore("Твоё время", kMatchX, kMatchW, kMatchY),
                         lineBefore("Лучшее время", kBestX, kBestW, kBestY)});
  layer.objects.push_back(hidden(panel));
  return layer;
}

LayerDesc shadowLayer() {
  LayerDesc layer("shadow");
  layer.objects.push_back(
      labelled(ObjectDesc::image("daintyShadow", 0, 0, 192, 192, Rgba{0, 0, 0, 60}), " ", PlaceholderShape::Disc));
  return layer;
}

// A glutton in its corner: the hatch (a large disc around the corner), the
// feet behind the mouth (toward the corner, clear of it), the apron on the
// table's side of the mouth, and the nine mouth frames around the mouth
// point, "1" wide open to "9" closed.
LayerDesc gluttonLayer(const ContentFolder& folder, const GluttonLook& look) {
  LayerDesc layer(look.layer);
  const auto picture = [&](ObjectDesc o, const std::string& label, PlaceholderShape shape) {
    o.fileName = std::string("goodies/img/") + look.layer + "_" + o.name + ".png";
    writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, label, o.fill, shape);
    return o;
  };
  const float toCornerX = look.cornerX - look.mouthX, toCornerY = look.cornerY - look.mouthY;
  const float hatchX = look.mouthX + toCornerX * 0.55f, hatchY = look.mouthY + toCornerY * 0.55f;
  layer.objects.push_back(hidden(picture(ObjectDesc::image("hatch", hatchX - 210, hatchY - 210, 420, 420,
                                                           darker(look.colour, 55)),
                                         " ", PlaceholderShape::Disc)));
  // The feet are drawn over the mouth: they stand beyond the open mouth's
  // rim toward the corner, so that no frame of the mouth is cut.
  const float toCornerSideX = toCornerX < 0 ? -1.0f : 1.0f, toCornerSideY = toCornerY < 0 ? -1.0f : 1.0f;
  const float feetX = look.mouthX + toCornerSideX * kFeetAside;
  const float feetY = look.mouthY + toCornerSideY * (kMouthSize / 2.0f + kFeetGap + kFeetH / 2.0f);
  layer.objects.push_back(hidden(picture(
      ObjectDesc::image("feet", feetX - kFeetW / 2.0f, feetY - kFeetH / 2.0f, kFeetW, kFeetH, darker(look.colour, 75)),
      " ", PlaceholderShape::Rounded)));
  const float apronX = look.mouthX - toCornerX * 0.12f, apronY = look.mouthY - toCornerY * 0.12f;
  layer.objects.push_back(hidden(picture(ObjectDesc::image("apron", apronX - 90, apronY - 45, 180, 90, look.colour),
                                         " ", PlaceholderShape::Rounded)));
  for (int frame = 1; frame <= 9; ++frame) {
    const int w = kMouthSize, h = std::max(14, kMouthSize * (10 - frame) / 9);
    ObjectDesc mouth = ObjectDesc::image(std::to_string(frame), look.mouthX - w / 2.0f, look.mouthY - h / 2.0f, w, h,
                                         Rgba{60, 20, 20, 255});
    mouth = picture(mouth, " ", PlaceholderShape::Disc);
    mouth.colour.a = frame == 9 ? 255 : 0;
    if (frame == 9) mouth.scale = {0, 0, 0};
    layer.objects.push_back(mouth);
  }
  return layer;
}

LayerDesc soundsLayer() {
  LayerDesc layer("sounds");
  const std::pair<const char*, std::pair<double, int>> tones[] = {
      {"startGame", {659, 300}},  {"fon", {196, 1500}},        {"button", {880, 80}},
      {"win", {1047, 600}},       {"daintyFall_1", {330, 90}}, {"dainty1", {1200, 40}},
      {"dainty2", {1300, 40}},    {"dainty3", {1400, 40}},     {"eating", {262, 300}},
      {"wrongDainty", {220, 250}}, {"showHatch", {523, 120}},  {"showGlutton", {587, 150}},
      {"gluttonHide", {392, 250}}};
  for (const auto& [name, tone] : tones) layer.objects.push_back(ObjectDesc::sound(name, tone.first, tone.second));
  return layer;
}

std::vector<AnimationDesc> animations() {
  const auto grow = popAnimation;
  return {
      grow("showMenuTitle", 0),
      grow("showMenuPlay", 0.1f),
      grow("showMenuSound", 0.15f),
      grow("showMenuExit", 0.2f),
      {"buttonPress", {{1, 0}, {1.2f, 0.1f}, {1, 0.25f}}},
      {"hideMenu", {{1, 0}, {0, 0.4f, "EASE_IN"}}},
      {"soundOffShow", {{0, 0}, {1, 0.25f}}},
      {"soundOffHide", {{1, 0}, {0, 0.25f}}},
      {"win", {{0, 0}, {1.1f, 0.4f, "EASE_OUT"}, {1, 0.5f}}},
      {"winHide", {{1, 0}, {0, 0.4f, "EASE_IN"}}},
      // A pill drops from high above, lands at 0.63 s (its landing sound),
      // bounces once and lies on the table.
      {"daintyFallZ", {{600, 0}, {40, 0.63f, "EASE_IN"}, {90, 0.72f, "EASE_OUT"}, {40, 0.8f, "EASE_IN"}}},
      {"daintyFallScale", {{0.5f, 0}, {1, 0.63f}}},
      {"daintyFallAlpha", {{0, 0}, {1, 0.3f}}},
      {"gluttonShow", {{0, 0}, {1.15f, 0.2f, "EASE_OUT"}, {1, 0.3f}}},
      {"gluttonHide", {{1, 0}, {1.1f, 0.08f}, {0, 0.25f, "EASE_IN"}}},
  };
}

// A capsule along x: a cylinder of radius r and length len between two half
// spheres, with smooth normals.
MeshDesc capsuleMesh(const std::string& name, float r, float len, std::array<float, 3> colour) {
  MeshDesc mesh;
  mesh.name = name;
  mesh.diffuse = colour;
  const int rings = 8, segments = 20;  // rings per half sphere, points around
  const float pi = 3.14159265f;
  // Rows from the left pole to the right pole: the left half sphere, then the right one.
  std::vector<std::pair<float, float>> rows;  // (angle from the left pole, x of the centre)
  for (int i = 0; i <= rings; ++i) rows.push_back({pi / 2 * i / rings, -len / 2});
  for (int i = 0; i <= rings; ++i) rows.push_back({pi / 2 + pi / 2 * i / rings, len / 2});
  for (const auto& [angle, centreX] : rows) {
    const float nx = -std::cos(angle), ring = std::sin(angle);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * pi * s / segments;
      const float ny = ring * std::cos(a), nz = ring * std::sin(a);
      mesh.vertices.push_back({centreX + r * nx, r * ny, r * nz});
      mesh.normals.push_back({nx, ny, nz});
    }
  }
  const unsigned columns = segments + 1;
  for (unsigned row = 0; row + 1 < rows.size(); ++row) {
    for (unsigned s = 0; s < static_cast<unsigned>(segments); ++s) {
      const unsigned a = row * columns + s, b = a + 1, c = a + columns, d = c + 1;
      // At the poles a row is one point: one triangle per segment there.
      if (row != 0) mesh.triangles.insert(mesh.triangles.end(), {a, c, b});
      if (row + 2 != rows.size()) mesh.triangles.insert(mesh.triangles.end(), {b, c, d});
    }
  }
  return mesh;
}

void writePills(const ContentFolder& folder) {
  const std::pair<const char*, std::array<float, 3>> pills[] = {{"red", {0.9f, 0.15f, 0.12f}},
                                                                {"green", {0.2f, 0.75f, 0.25f}},
                                                                {"blue", {0.15f, 0.35f, 0.9f}},
                                                                {"yellow", {0.95f, 0.85f, 0.15f}}};
  for (const auto& [colour, rgb] : pills) {
    writeModel(folder, std::string("goodies/content/pill_") + colour + ".DAE",
               {capsuleMesh(std::string("pill_") + colour, 0.55f, 0.9f, rgb)});
  }
}

// The camera looks down narrowly from far above: a pill lies 40 above the
// table, and a wide view magnified it outward by the ratio of the heights,
// so that a pill stopped by a wall at the frame's edge ran up to 60 pixels
// off the window. At one degree that spread is under a pixel and a pill
// against any wall shows whole.
constexpr float kCameraFov = 1;

void writeCameras(const ContentFolder& folder) {
  // Square above the middle of the table, looking down (its up is +y; the
  // game mirrors the table's rows, which run down, inside the camera), at
  // the distance where z = 0 fills the frame one to one.
  CameraDesc master;
  master.name = "master";
  master.description = "the table from above";
  master.fov = kCameraFov;
  master.position = {960, 540, static_cast<float>(540 / std::tan(kCameraFov / 2 * 3.14159265358979 / 180))};
  writeCameraFile(folder, "goodies/cameras.xml", {master});
  writeDepthOfFieldShaders(folder);
}

void writeSettings(const ContentFolder& folder) {
  writeIntSettings(folder, "goodies/settings.xml", "goodiesSettings",
                   {{"animationDelay", 25},   {"animationSpewDelay", 25}, {"devourDelay", 500},
                    {"spewPower", 3000},      {"eatingRadius", 50},       {"gudiesCountMultipler", 1},
                    {"showResultTime", 4000}, {"clashDelay", 100},        {"appearSoundDelay", 630}});
}

}  // namespace
}  // namespace goodies_content

void writeGoodiesContent(ContentBuild& build) {
  using namespace goodies_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  SceneBuilder& scenes = build.scenes();
  int order = 0;
  scenes.addLayer(kScene, order += 10, backgroundLayer());
  for (const GluttonLook& look : kGluttons) scenes.addLayer(kScene, order += 10, gluttonLayer(folder, look));
  scenes.addLayer(kScene, order += 10, shadowLayer());
  scenes.addLayer(kScene, order += 10, menuLayer());
  scenes.addLayer(kScene, order += 10, winLayer(folder));
  scenes.addLayer(kScene, order += 10, soundsLayer());
  writeAnimationFile(folder, "goodies/animations.xml", animations());
  writeCameras(folder);
  writeSettings(folder);
  writePills(folder);
  copyBoldFont(folder, "goodies/content/BeeskneesCTT.ttf");
}
