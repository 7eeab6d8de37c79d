#pragma once
// Descriptions of scenes, layers and objects, written as the XML files the
// scene engine reads, together with their placeholder pictures and tones.
//
// A scene "<dir>/game.xml" gets its layers in "<dir>/layers/<layer>.xml", its
// objects in "<dir>/objects/<layer>/<object>.xml", pictures in
// "<dir>/img/<object>.png" and sounds in "<dir>/sounds/<object>.wav".

#include "tools/content/ContentFolder.h"
#include "tools/content/Placeholder.h"

#include <map>
#include <string>
#include <vector>

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct ObjectDesc {
  std::string name;
  std::string type = "image";  // the "type_resource" text
  Vec3 pos;
  Vec3 scale{1, 1, 1};
  Vec3 rotate;
  int w = 100, h = 100;             // picture size in pixels
  Rgba colour{255, 255, 255, 255};  // the object's "color" (alpha 255: visible)
  Rgba fill{200, 200, 200, 255};    // the placeholder picture's own colour
  PlaceholderShape shape = PlaceholderShape::Rounded;
  std::string label;  // text on the picture; the name when empty
  std::string blendMode = "Alpha";
  int speedLerpAnimation = 150;
  double toneHz = 660;  // sounds: the generated tone
  int toneMs = 150;
  int frameSize = 0;  // animation_sprite: frame width (and frame count below)
  int frames = 4;
  int frameDuration = 100;
  std::string fontFile;  // font: the data-relative font
  int fontSize = 24;
  std::string text;      // font: the text
  std::string fileName;  // explicit resource file (otherwise generated)

  static ObjectDesc image(const std::string& name, float x, float y, int w, int h, Rgba fill);
  static ObjectDesc button(const std::string& name, float x, float y, int w, int h, Rgba fill);
  static ObjectDesc sound(const std::string& name, double hz, int ms);
};

struct LayerDesc {
  explicit LayerDesc(std::string layerName) : name(std::move(layerName)) {}
  std::string name;
  std::vector<ObjectDesc> objects;
  Vec3 pos;
  int speedLerpAnimation = 150;
};

struct SceneDesc {
  std::string xmlPath;  // data-relative, e.g. "mainMenuZR/game.xml"
  int width = 1920, height = 1080;
  std::vector<LayerDesc> layers;
};

// Writes the scene, its layers, objects and resources, and removes the
// scene's zip cache so the programs read the new files.
void writeScene(const ContentFolder& folder, const SceneDesc& scene);

struct KeyPoint {
  KeyPoint(float v, float t, std::string curve = "LINEAR") : value(v), time(t), interp(std::move(curve)) {}
  float value;
  float time;  // seconds
  std::string interp;
};

struct AnimationDesc {
  AnimationDesc(std::string seqName, std::vector<KeyPoint> keyPoints, bool repeats = false)
      : name(std::move(seqName)), points(std::move(keyPoints)), repeat(repeats) {}
  std::string name;
  std::vector<KeyPoint> points;
  bool repeat = false;
  float speed = 1;
  float scale = 1;
};

// Writes a root-less animation file with one "animationSeq" entry per description.
void writeAnimationFile(const ContentFolder& folder, const std::string& path,
                        const std::vector<AnimationDesc>& animations);
