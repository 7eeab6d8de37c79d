#include "tools/action/FootBallContent.h"

#include <tinyxml.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ModelContent.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/ShadowMapShaders.h"
#include "tools/content/XmlFiles.h"

namespace foot_ball_content {
namespace {

const char* const kScene = "FootBall/game.xml";

const Rgba kRed{215, 50, 45, 255};
const Rgba kBlue{40, 90, 215, 255};
const Rgba kBoard{245, 245, 235, 255};
const Rgba kGoal{235, 235, 235, 200};

// The scoreboards and goals are drawn through the camera over the pitch,
// with the depth test: they stand a pixel above it.
ObjectDesc raised(ObjectDesc o) {
  o.pos.z = 1;
  return o;
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "FootBall/load.xml", "football_game", "Футбол", kBoard, kRed);
}

// The pitch fills the frame; the scoreboards stand above it at the top,
// clear of the goals; the banners at the bottom corners, clear of the goals
// and the corner flags.
LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  ObjectDesc field = backdropObject("football_game");
  field.name = "field";
  field.label = " ";
  field.blendMode = "None";  // opaque: drawn without blending, a cheaper full-frame pass
  layer.objects.push_back(field);
  layer.objects.push_back(raised(labelled(ObjectDesc::image("windowLeft", 700, 20, 200, 90, kBoard), " ")));
  layer.objects.push_back(raised(labelled(ObjectDesc::image("windowRight", 1020, 20, 200, 90, kBoard), " ")));
  layer.objects.push_back(
      raised(labelled(ObjectDesc::image("goalLeft", 0, 214, 110, 644, kGoal), " ", PlaceholderShape::Rectangle)));
  layer.objects.push_back(
      raised(labelled(ObjectDesc::image("goalRight", 1810, 214, 110, 644, kGoal), " ", PlaceholderShape::Rectangle)));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("team_red", 200, 960, 300, 90, kRed), "Красные")));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("team_blue", 1420, 960, 300, 90, kBlue), "Синие")));
  layer.objects.push_back(transparent(labelled(
      ObjectDesc::image("goal_win", 460, 306, 1000, 468, Rgba{250, 210, 40, 255}), "ГОЛ!", PlaceholderShape::Rounded)));
  // Tones: the start sound outlasts the camera flight by half.
  layer.objects.push_back(ObjectDesc::sound("background_sound", 147, 1500));
  layer.objects.push_back(ObjectDesc::sound("startGame_sound", 523, 1600));
  layer.objects.push_back(ObjectDesc::sound("whistle_sound", 1568, 300));
  layer.objects.push_back(ObjectDesc::sound("ball_sound", 220, 80));
  layer.objects.push_back(ObjectDesc::sound("strike1_sound", 330, 60));
  layer.objects.push_back(ObjectDesc::sound("strike2_sound", 392, 60));
  layer.objects.push_back(ObjectDesc::sound("commentor_goal1", 659, 900));
  layer.objects.push_back(ObjectDesc::sound("commentor_goal2", 698, 900));
  layer.objects.push_back(ObjectDesc::sound("fans_sound", 262, 1200));
  layer.objects.push_back(ObjectDesc::sound("score_sound", 784, 400));
  return layer;
}

// Every figure frame of a kind is one picture size; the frames differ in
// shade so the running shows.
LayerDesc playersLayer(const ContentFolder& folder) {
  LayerDesc layer("players");
  struct Kind {
    const char* prefix;
    int frames;
    Rgba colour;
    int w, h;
  };
  const Kind kinds[] = {{"Red_", 5, kRed, 90, 110},
                        {"Blue_", 5, kBlue, 90, 110},
                        {"goalkeeperRed_", 3, Rgba{240, 120, 40, 255}, 90, 130},
                        {"goalkeeperBlue_", 3, Rgba{40, 170, 220, 255}, 90, 130}};
  for (const Kind& kind : kinds) {
    for (int i = 1; i <= kind.frames; ++i) {
      Rgba fill = kind.colour;
      fill.r = static_cast<uint8_t>(fill.r * (12 - i) / 12);
      fill.g = static_cast<uint8_t>(fill.g * (12 - i) / 12);
      fill.b = static_cast<uint8_t>(fill.b * (12 - i) / 12);
      ObjectDesc figure = ObjectDesc::image(kind.prefix + std::to_string(i), 0, 0, kind.w, kind.h, fill);
      figure.fileName = std::string("FootBall/img/") + figure.name + ".png";
      writePlaceholderImage(folder.prepare(figure.fileName), figure.w, figure.h, "^", fill, PlaceholderShape::Rounded);
      layer.objects.push_back(figure);
    }
  }
  return layer;
}

LayerDesc commentatorLayer() {
  LayerDesc layer("randomSoundsCommentor");
  layer.objects.push_back(ObjectDesc::sound("shout1", 587, 300));
  layer.objects.push_back(ObjectDesc::sound("shout2", 622, 300));
  return layer;
}

// The camera looks straight down with a narrow field of view from high
// above, so the pitch is seen nearly flat: the ball, 70 pixels above the
// pitch, is drawn within a pixel or so of its place on it and stays whole on
// the screen when it lies against a wall (a wide view magnified it outward
// by the ratio of the heights, and at the bottom wall a third of it ran off
// the screen).
constexpr float kCameraFov = 4;
const float kCameraHeight = static_cast<float>(540 / std::tan(kCameraFov / 2 * 3.14159265358979 / 180));

// The camera flies from high above down to the height at which the pitch
// fills the frame; the ball drops from 600 and bounces three times, in the
// windows where the game plays its bounce.
std::vector<AnimationDesc> animations() {
  return {
      {"cameraShow", {{kCameraHeight * 2.5f, 0, "EASE_OUT"}, {kCameraHeight, 1.0f}}},
      {"ballFallPosition",
       {{600, 0, "EASE_IN"}, {70, 0.5f, "EASE_OUT"}, {250, 0.75f, "EASE_IN"}, {70, 1.0f, "EASE_OUT"},
        {120, 1.12f, "EASE_IN"}, {70, 1.25f}, {70, 1.5f}}},
      {"ballFallScale", {{1, 0}, {1, 1.5f}}},
      {"ballFallAlpha", {{0, 0}, {1, 0.3f}, {1, 1.5f}}},
  };
}

CameraDesc masterCamera() {
  CameraDesc camera;
  camera.name = "master";
  camera.description = "over the pitch";
  camera.fov = kCameraFov;
  camera.position = {960, 540, kCameraHeight};
  // Straight down onto the pitch (the game flips its camera for the pitch's
  // y-down pixels).
  return camera;
}

void writeSettings(const ContentFolder& folder) {
  writeIntSettings(folder, "FootBall/settings.xml", "footBallSettings",
                   {
                       {"sizeBall", 70},
                       {"strikePowerR", 100},
                       {"triangulateQ", 40},
                       {"isDrawDebug", 0},
                       {"massBall", 30},
                       {"frictionBall", 10},
                       {"bouncyBall", 25},
                       {"timeScreamCommentatorMin", 1000},
                       {"timeScreamCommentatorMax", 2000},
                       {"thresholdSpeedForScreamCommentor", 8},
                       {"timeBallInGoal", 500},
                       {"powerStrikeGoalKeeper", 40},
                       {"clearStatePlayers", 0},
                   });
}

struct Player {
  int team, goalkeeper, rotate, x, y;
  int goalY = 0, goalH = 0;
};

// Red (team 0) defends the left goal and faces right; blue the right goal,
// facing left.
void writePlayers(const ContentFolder& folder) {
  const Player players[] = {
      {0, 1, 90, 160, 540, 300, 480}, {0, 0, 90, 460, 340},  {0, 0, 90, 460, 740},  {0, 0, 90, 1260, 250},
      {0, 0, 90, 1260, 830},          {1, 1, -90, 1760, 540, 300, 480},             {1, 0, -90, 1460, 340},
      {1, 0, -90, 1460, 740},         {1, 0, -90, 660, 250}, {1, 0, -90, 660, 830},
  };
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (const Player& p : players) {
    auto* e = new TiXmlElement("player");
    e->SetAttribute("teamID", p.team);
    e->SetAttribute("goalkeeper", p.goalkeeper);
    e->SetAttribute("rotate", p.rotate);
    e->SetAttribute("pos.x", p.x);
    e->SetAttribute("pos.y", p.y);
    if (p.goalkeeper != 0) {
      e->SetAttribute("goal.x", p.x);
      e->SetAttribute("goal.y", p.goalY);
      e->SetAttribute("goal.w", 0);
      e->SetAttribute("goal.h", p.goalH);
    }
    doc.LinkEndChild(e);
  }
  saveXml(doc, folder, "FootBall/players.xml");
}

// A white ball of radius 1 with six dark patches, so its rolling shows.
void writeBall(const ContentFolder& folder) {
  MeshDesc ball = sphereMesh("ball", {0, 0, 0}, 1.0f);
  ball.diffuse = {0.95f, 0.95f, 0.95f};
  std::vector<MeshDesc> patches;
  const Vec3 at[] = {{0.9f, 0, 0}, {-0.9f, 0, 0}, {0, 0.9f, 0}, {0, -0.9f, 0}, {0, 0, 0.9f}, {0, 0, -0.9f}};
  MeshDesc patch;
  patch.name = "patches";
  patch.diffuse = {0.1f, 0.1f, 0.1f};
  for (const Vec3& p : at) {
    const bool x = p.x != 0, y = p.y != 0;
    MeshDesc box = boxMesh("patch", p, {x ? 0.25f : 0.6f, y ? 0.25f : 0.6f, (!x && !y) ? 0.25f : 0.6f});
    const unsigned first = static_cast<unsigned>(patch.vertices.size());
    patch.vertices.insert(patch.vertices.end(), box.vertices.begin(), box.vertices.end());
    patch.normals.insert(patch.normals.end(), box.normals.begin(), box.normals.end());
    patch.uvs.insert(patch.uvs.end(), box.uvs.begin(), box.uvs.end());
    for (unsigned i : box.triangles) patch.triangles.push_back(first + i);
  }
  writeModel(folder, "FootBall/content/ball.DAE", {ball, patch});
}

}  // namespace
}  // namespace foot_ball_content

void writeFootBallContent(ContentBuild& build) {
  using namespace foot_ball_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  SceneBuilder& scenes = build.scenes();
  int order = 0;
  scenes.addLayer(kScene, order += 10, backgroundLayer());
  scenes.addLayer(kScene, order += 10, playersLayer(folder));
  scenes.addLayer(kScene, order += 10, commentatorLayer());
  writeAnimationFile(folder, "FootBall/animations.xml", animations());
  writeCameraFile(folder, "FootBall/cameras.xml", {masterCamera()});
  writeDepthOfFieldShaders(folder);
  writeSettings(folder);
  writePlayers(folder);
  writeBall(folder);
  folder.copyFirstExisting("FootBall/fonts/HelveticaNeueCyr-Medium.otf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  folder.copyFirstExisting("FootBall/fonts/BeeskneesCTT.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                                                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  writeShadowMapShaders(folder);
}
