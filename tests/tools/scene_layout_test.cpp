// Every object that a scene of the sample content draws lies inside its
// scene's native frame (1920 x 1080 for the games): read from the files the
// generator writes, as an outside reader would, without the scene loader.
// An object's box is its layer's and its own position with its picture's
// size (the PNG header; a sprite strip's frame), scaled about its middle;
// an object scaled to nothing waits for an animation to pop it in at scale
// 1, so it counts at scale 1. Objects whose alpha starts at 0 count as well:
// they fade in where they stand. Sounds draw nothing; a text (font) counts
// by its anchor point.
//
// Objects that stand outside the frame by design are listed in kOffScreen
// with the reason.

#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scene_layout {

namespace fs = std::filesystem;

struct OffScreen {
  const char* scene;   // data-relative scene file (a glob)
  const char* layer;   // layer name (a glob)
  const char* object;  // object name (a glob)
  const char* why;
};

// Objects that lie outside their frame on purpose.
const OffScreen kOffScreen[] = {
    // By design:
    {"Robby/game.xml", "instruction_menu", "[2-5]", "instruction pages stand a screen apart and slide in"},
    {"mainMenuZR/game.xml", "buttons", "button_game_*", "the second page of the menu slides in from the right"},
    {"mainMenuZR/game.xml", "buttons", "head_text", "the heading slides down from above the screen"},
    {"mainMenuZR/game.xml", "pause", "pause_*", "the pause halves slide in from the side edges"},
    {"mainMenuZR/game.xml", "main", "mainBackground", "the backdrop's border lies past the edges, so the version label stands on its fill"},
    {"microbesGame/game.xml", "background", "background", "the backdrop drifts 10 pixels each way"},
    {"goodies/game.xml", "glutton*", "hatch", "a glutton's hatch is a disc around its corner"},
    {"AmusingShapes/game.xml", "box_*", "*", "boxes wait off the screen until the game deals them"},
    {"AmusingShapes/game.xml", "covers", "*", "covers wait below the screen until the game deals them"},
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Found {
  std::string scene, layer, object;
  Box box;
  int frameW = 0, frameH = 0;
};

TiXmlElement* rootOf(TiXmlDocument& doc, const fs::path& file) {
  if (!doc.LoadFile(file.string().c_str())) return nullptr;
  return doc.RootElement();
}

double attribute(const TiXmlElement* e, const char* name, double fallback) {
  double value = fallback;
  if (e != nullptr) e->QueryDoubleAttribute(name, &value);
  return value;
}

std::string textOf(const TiXmlElement* parent, const char* child) {
  const TiXmlElement* e = parent->FirstChildElement(child);
  return e != nullptr && e->GetText() != nullptr ? e->GetText() : "";
}

// Width and height from a PNG file's header; false when it is no PNG.
bool pngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return false;
  auto number = [&](int at) {
    return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                            (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
  };
  w = number(16);
  h = number(20);
  return true;
}

// The object's own drawn size; false when it draws no picture of a known
// size (sounds, texts, videos).
bool drawnSize(const TiXmlElement* object, const fs::path& data, const std::string& type, double& w, double& h) {
  static const char* const kPictures[] = {"image", "button", "opacity_button", "rotation_button", "animation_sprite"};
  if (std::find_if(std::begin(kPictures), std::end(kPictures), [&](const char* t) { return type == t; }) ==
      std::end(kPictures)) {
    return false;
  }
  int pw = 0, ph = 0;
  if (!pngSize(data / textOf(object, "fileName"), pw, ph)) return false;
  w = pw;
  h = ph;
  if (type == "animation_sprite") w = std::atof(textOf(object, "frame_size").c_str());
  return true;
}

bool draws(const std::string& type) { return type != "sound" && type != "music" && !type.empty(); }

// Every drawn object of one scene file whose box leaves the scene's frame.
void checkScene(const fs::path& data, const fs::path& sceneFile, std::vector<Found>& outside, int& objects) {
  TiXmlDocument sceneDoc;
  TiXmlElement* scene = rootOf(sceneDoc, sceneFile);
  if (scene == nullptr || std::string(scene->Value()) != "ofxInteractive") return;
  const std::string scenePath = fs::relative(sceneFile, data).string();
  const int frameW = static_cast<int>(attribute(scene->FirstChildElement("native_resolution"), "w", 1024));
  const int frameH = static_cast<int>(attribute(scene->FirstChildElement("native_resolution"), "h", 768));
  const TiXmlElement* sceneAt = scene->FirstChildElement("currentPos");
  const double sx = attribute(sceneAt, "x", 0), sy = attribute(sceneAt, "y", 0);
  const TiXmlElement* layers = scene->FirstChildElement("layers");
  if (layers == nullptr) return;
  for (const TiXmlElement* l = layers->FirstChildElement("layer"); l; l = l->NextSiblingElement("layer")) {
    if (l->GetText() == nullptr) continue;
    TiXmlDocument layerDoc;
    TiXmlElement* layer = rootOf(layerDoc, data / l->GetText());
    if (layer == nullptr) continue;
    // A layer drawn in 3D places its objects in the board's space, not on the screen.
    if (attribute(layer->FirstChildElement("depthTest"), "active", 0) != 0) continue;
    const std::string layerName = textOf(layer, "name");
    const TiXmlElement* layerAt = layer->FirstChildElement("currentPos");
    const double lx = sx + attribute(layerAt, "x", 0), ly = sy + attribute(layerAt, "y", 0);
    const TiXmlElement* list = layer->FirstChildElement("objects");
    if (list == nullptr) continue;
    for (const TiXmlElement* o = list->FirstChildElement("obj"); o; o = o->NextSiblingElement("obj")) {
      if (o->GetText() == nullptr) continue;
      TiXmlDocument objectDoc;
      TiXmlElement* object = rootOf(objectDoc, data / o->GetText());
      if (object == nullptr) continue;
      const std::string type = textOf(object, "type_resource");
      if (!draws(type)) continue;
      ++objects;
      const TiXmlElement* at = object->FirstChildElement("currentPos");
      const TiXmlElement* scale = object->FirstChildElement("currentScale");
      double scaleX = std::fabs(attribute(scale, "x", 1)), scaleY = std::fabs(attribute(scale, "y", 1));
      if (scaleX == 0 || scaleY == 0) scaleX = scaleY = 1;  // popped in later
      double w = 0, h = 0;
      drawnSize(object, data, type, w, h);
      Box box;
      box.x = lx + attribute(at, "x", 0) + w * (1 - scaleX) / 2;
      box.y = ly + attribute(at, "y", 0) + h * (1 - scaleY) / 2;
      box.w = w * scaleX;
      box.h = h * scaleY;
      constexpr double kSlack = 0.5;
      if (box.x < -kSlack || box.y < -kSlack || box.x + box.w > frameW + kSlack || box.y + box.h > frameH + kSlack) {
        outside.push_back({scenePath, layerName, textOf(object, "name"), box, frameW, frameH});
      }
    }
  }
}

bool excused(const Found& f) {
  for (const OffScreen& e : kOffScreen) {
    if (fnmatch(e.scene, f.scene.c_str(), 0) == 0 && fnmatch(e.layer, f.layer.c_str(), 0) == 0 &&
        fnmatch(e.object, f.object.c_str(), 0) == 0) {
      return true;
    }
  }
  return false;
}

std::vector<Found> outsideObjects(const fs::path& data, int& scenes, int& objects) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(data)) {
    if (e.is_regular_file() && e.path().extension() == ".xml") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Found> outside;
  for (const fs::path& file : files) {
    const int before = objects;
    checkScene(data, file, outside, objects);
    if (objects != before) ++scenes;
  }
  return outside;
}

std::string describe(const Found& f) {
  std::ostringstream s;
  s << f.scene << " " << f.layer << "/" << f.object << ": (" << f.box.x << ", " << f.box.y << ") " << f.box.w << " x "
    << f.box.h << " in " << f.frameW << " x " << f.frameH;
  return s.str();
}

}  // namespace scene_layout

TEST(SceneLayout, EveryDrawnObjectOfTheSampleScenesLiesInsideItsFrame) {
  using namespace scene_layout;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  int scenes = 0, objects = 0;
  std::string lines;
  for (const Found& f : outsideObjects(data, scenes, objects)) {
    if (!excused(f)) lines += "  " + describe(f) + "\n";
  }
  EXPECT_GT(scenes, 20);
  EXPECT_GT(objects, 500);
  EXPECT_TRUE(lines.empty()) << "objects outside their frame:\n" << lines;
}

// The reader sees what leaves the frame: a scene written by the content
// writers with objects over each edge, one touching the corner, one popped
// in from scale 0 over the bottom, one shrunk about its middle, a sound far
// away, and a moved layer.
TEST(SceneLayout, FindsWhatLeavesTheFrameOverEachEdge) {
  using namespace scene_layout;
  TempFolder folder;
  const ContentFolder content(folder.path());
  SceneDesc scene;
  scene.xmlPath = "Test/game.xml";
  LayerDesc layer("still");
  const Rgba grey{120, 120, 120, 255};
  layer.objects.push_back(ObjectDesc::image("left", -1, 100, 50, 50, grey));
  layer.objects.push_back(ObjectDesc::image("top", 100, -2, 50, 50, grey));
  layer.objects.push_back(ObjectDesc::button("right", 1880, 100, 50, 50, grey));
  layer.objects.push_back(ObjectDesc::image("bottom", 100, 1040, 50, 50, grey));
  layer.objects.push_back(ObjectDesc::image("corner", 1870, 1030, 50, 50, grey));
  ObjectDesc popped = ObjectDesc::image("popped", 300, 1036, 230, 50, grey);
  popped.scale = {0, 0, 1};
  layer.objects.push_back(popped);
  ObjectDesc shrunk = ObjectDesc::image("shrunk", 1800, 100, 200, 50, grey);
  shrunk.scale = {0.5f, 0.5f, 1};  // 1850 to 1950 before, 1875 to 1925 drawn
  layer.objects.push_back(shrunk);
  ObjectDesc sound = ObjectDesc::sound("far", 440, 50);
  sound.pos = {5000, 5000, 0};
  layer.objects.push_back(sound);
  LayerDesc moved("moved");
  moved.pos = {100, 0, 0};
  moved.objects.push_back(ObjectDesc::image("pushed", 1800, 500, 50, 50, grey));
  moved.objects.push_back(ObjectDesc::image("kept", 1700, 500, 50, 50, grey));
  scene.layers = {layer, moved};
  writeScene(content, scene);

  int scenes = 0, objects = 0;
  std::vector<std::string> names;
  for (const Found& f : outsideObjects(folder.path(), scenes, objects)) names.push_back(f.layer + "/" + f.object);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(objects, 9);
  EXPECT_EQ(names, (std::vector<std::string>{"still/left", "still/top", "still/right", "still/bottom", "still/popped",
                                             "still/shrunk", "moved/pushed"}));
}
