#pragma once
// Descriptions of scenes, layers and objects, written as the XML files the
// scene engine reads, together with their placeholder pictures and tones.
//
// A scene "<dir>/game.xml" gets its layers in "<dir>/layers/<layer>.xml", its
// objects in "<dir>/objects/<layer>/<object>.xml", pictures in
// "<dir>/img/<object>.png" and sounds in "<dir>/sounds/<object>.wav".

#include "tools/content/ContentFolder.h"
#include "tools/content/Placeholder.h"

#include <array>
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
  // "paintingColor" and "paintingNumberPos" (colouring pictures), written
  // only when hasPainting is set.
  bool hasPainting = false;
  Rgba paintingColour{0, 0, 0, 0};
  Vec3 paintingNumberPos;

  static ObjectDesc image(const std::string& name, float x, float y, int w, int h, Rgba fill);
  static ObjectDesc button(const std::string& name, float x, float y, int w, int h, Rgba fill);
  static ObjectDesc sound(const std::string& name, double hz, int ms);
};

struct LayerDesc {
  explicit LayerDesc(std::string layerName) : name(std::move(layerName)) {}
  std::string name;
  // The layer's file, data-relative; "<dir>/layers/<name>.xml" when empty. A
  // scene that shares its folder with another scene's layer of the same name
  // names its own.
  std::string file;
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

// Writes one object file "<sceneDir>/objects/<layer>/<name>.xml" with its
// resource (picture, tone, sprite strip) and returns the object file's
// data-relative path, as a layer lists it. For objects that a game adds to a
// layer at run time, or layers written by hand.
std::string writeObjectFile(const ContentFolder& folder, const std::string& sceneDir, const std::string& layer,
                            const ObjectDesc& object);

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

// Points of two- and three-axis sequences ("animationSeq2D", "animationSeq3D");
// one curve name for every axis of the point.
struct KeyPoint2D {
  KeyPoint2D(float t, float px, float py, std::string curve = "LINEAR")
      : time(t), x(px), y(py), interp(std::move(curve)) {}
  float time;  // seconds
  float x, y;
  std::string interp;
};

struct KeyPoint3D {
  KeyPoint3D(float t, float px, float py, float pz, std::string curve = "LINEAR")
      : time(t), x(px), y(py), z(pz), interp(std::move(curve)) {}
  float time;  // seconds
  float x, y, z;
  std::string interp;
};

struct AnimationDesc2D {
  AnimationDesc2D(std::string seqName, std::vector<KeyPoint2D> keyPoints, bool repeats = false)
      : name(std::move(seqName)), points(std::move(keyPoints)), repeat(repeats) {}
  std::string name;
  std::vector<KeyPoint2D> points;
  bool repeat = false;
  float speed = 1;
  float scale = 1;
};

struct AnimationDesc3D {
  AnimationDesc3D(std::string seqName, std::vector<KeyPoint3D> keyPoints, bool repeats = false)
      : name(std::move(seqName)), points(std::move(keyPoints)), repeat(repeats) {}
  std::string name;
  std::vector<KeyPoint3D> points;
  bool repeat = false;
  float speed = 1;
  float scale = 1;
};

// Writes a root-less animation file: one "animationSeq" entry per
// one-axis description, then the "animationSeq2D" and "animationSeq3D"
// entries, each kind in the given order.
void writeAnimationFile(const ContentFolder& folder, const std::string& path,
                        const std::vector<AnimationDesc>& animations,
                        const std::vector<AnimationDesc2D>& animations2D = {},
                        const std::vector<AnimationDesc3D>& animations3D = {});

// One camera of a cameras file (root "cameras", one "camera" per entry), as
// the scene's camera manager reads it.
struct CameraDesc {
  std::string name;
  std::string description;
  float fov = 70;
  Vec3 position{0, 0, 100};
  bool useQuaternion = false;                   // write "qOrientation" instead of "eOrientation"
  Vec3 euler;                                   // degrees about x, y, z
  std::array<float, 4> quaternion{0, 0, 0, 1};  // x, y, z, w
  float sensitivity = 0.55f, speed = 10, rollSpeed = 2;
  bool postFX = false;
  float focalDistance = 50, focalRange = 150, blurAmount = 1.5f;
};

void writeCameraFile(const ContentFolder& folder, const std::string& path, const std::vector<CameraDesc>& cameras);
