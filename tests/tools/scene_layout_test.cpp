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
//
// The games' screens (tests/tools/ScreenPictures.h reads their pictures):
// on each screen a game shows, an object's label lies on its own picture
// and no picture drawn later hides any of it, and everything stands inside
// the frame of the screen's backdrop. A screen is a set of a scene's objects
// shown together, placed as the game places them (offsets and eyes from the
// game's own files). Every picture that is a shape (its corners clear) lies
// whole within its file.

#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
    {"mainMenuZR/game.xml", "main", "mainBackground",
     "the backdrop's border lies past the edges, so the version label stands on its fill"},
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
  const std::vector<fs::path> files = screen_pictures::filesUnder(data, ".xml");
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

// ---- the games' screens ------------------------------------------------------

namespace screen_layout {

// Every PNG under the folder whose shape shows on its file's edge, with the
// number of edge pixels that show.
std::vector<std::pair<std::string, int>> cutPictures(const fs::path& data, int& shapes) {
  std::vector<std::pair<std::string, int>> cut;
  const std::vector<fs::path> files = screen_pictures::filesUnder(data, ".png");
  for (const fs::path& file : files) {
    const Picture picture = readPicture(file);
    if (!isShape(picture)) continue;
    ++shapes;
    if (const int shown = shownEdgePixels(picture)) cut.emplace_back(fs::relative(file, data).string(), shown);
  }
  return cut;
}


// The pump layers that a race with `players` uses (the first of the scene's
// layers named "pump..."), each moved by its offset from offsets.xml.
std::map<std::string, double> balloonOffsets(const fs::path& data, int players, std::vector<std::string>& layers) {
  std::map<std::string, double> moves;
  TiXmlDocument doc;
  doc.LoadFile((data / "FunnyBalloonsGame/offsets.xml").string().c_str());
  for (const SceneObject& o : pictureObjects(data, "FunnyBalloonsGame/game.xml")) {
    if (o.layer.rfind("pump", 0) != 0 || moves.count(o.layer) != 0) continue;
    if (static_cast<int>(moves.size()) == players) break;
    double offset = 0;
    if (const TiXmlElement* e = doc.FirstChildElement(o.layer.c_str())) {
      const TiXmlElement* value = e->FirstChildElement("offset");
      for (int i = 1; value != nullptr && i < players; ++i) value = value->NextSiblingElement("offset");
      if (value != nullptr && value->GetText() != nullptr) offset = std::atof(value->GetText());
    }
    moves[o.layer] = offset;
    layers.push_back(o.layer + "/*");
  }
  return moves;
}

// A cover with its eyes as the amusing-shapes game draws them: the cover,
// then its eye picture at each eye's place from eyes.xml, on the cover's
// shape.
std::vector<Screen> coversWithEyes(const fs::path& data, PictureCache& pictures) {
  std::vector<Screen> screens;
  const std::vector<SceneObject> objects = pictureObjects(data, "AmusingShapes/game.xml");
  auto find = [&](const std::string& layer, const std::string& name) -> const SceneObject* {
    for (const SceneObject& o : objects) {
      if (o.layer == layer && o.name == name) return &o;
    }
    return nullptr;
  };
  TiXmlDocument doc;
  doc.LoadFile((data / "AmusingShapes/eyes.xml").string().c_str());
  for (const TiXmlElement* e = doc.FirstChildElement(); e; e = e->NextSiblingElement()) {
    const SceneObject* cover = find("covers", e->Value());
    const SceneObject* eye = find("eyes", std::string(e->Value()) + "_eye");
    if (cover == nullptr || eye == nullptr) continue;
    Screen screen;
    screen.title = std::string("AmusingShapes/game.xml: the cover ") + e->Value() + " with its eyes";
    SceneObject at = *cover;
    at.x = at.y = 0;
    at.scaleX = at.scaleY = 1;
    screen.objects.push_back(shownAt(at, pictures));
    for (const char* side : {"left", "right"}) {
      SceneObject drawn = *eye;
      drawn.x = attributeOf(e, (std::string(side) + "_x").c_str(), 0);
      drawn.y = attributeOf(e, (std::string(side) + "_y").c_str(), 0);
      drawn.scaleX = drawn.scaleY = 1;
      screen.objects.push_back(shownAt(drawn, pictures));
      screen.objects.back().on = 0;
    }
    screens.push_back(screen);
  }
  return screens;
}

std::vector<Screen> sampleScreens(const fs::path& data, PictureCache& pictures) {
  std::vector<Screen> screens;
  screens.push_back(screenOf(data, pictures, "FunnyBalloonsGame/game.xml", "menu", {"menu/*"}));
  for (int players = 1; players <= 4; ++players) {
    std::vector<std::string> globs;
    const std::map<std::string, double> moves = balloonOffsets(data, players, globs);
    std::vector<std::string> shown;
    for (const std::string& g : globs) {
      shown.push_back(g.substr(0, g.find('/')) + "/pump1");
      shown.push_back(g.substr(0, g.find('/')) + "/balloon");
    }
    shown.push_back(players == 1 ? "overlay/well_done_one" : "overlay/well_done");
    screens.push_back(screenOf(data, pictures, "FunnyBalloonsGame/game.xml",
                               "well done with " + std::to_string(players) + " players", shown, moves));
  }
  screens.push_back(screenOf(data, pictures, "Frogs/game.xml", "menu", {"menu/*"}));
  screens.push_back(screenOf(data, pictures, "RightPlace/game.xml", "menu over the first level's places",
                             {"background/background0", "places/*", "menu/*"}));
  screens.push_back(screenOf(data, pictures, "AmusingShapes/game.xml", "menu", {"background/background", "menu/*"}));
  for (Screen& s : coversWithEyes(data, pictures)) screens.push_back(std::move(s));
  screens.push_back(screenOf(data, pictures, "ConstructionSet/game.xml", "menu", {"backdrop/*", "menu/*"}));
  return screens;
}

}  // namespace screen_layout

TEST(SceneLayout, EveryShapedPictureOfTheSampleContentLiesWholeInItsFile) {
  using namespace screen_layout;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  int shapes = 0;
  std::string lines;
  for (const auto& [file, shown] : cutPictures(data, shapes)) {
    lines += "  " + file + ": " + std::to_string(shown) + " edge pixels show\n";
  }
  EXPECT_GT(shapes, 500);
  EXPECT_TRUE(lines.empty()) << "shapes cut by their file's edge:\n" << lines;
}

// The reader tells a whole shape from a cut one: the writers' disc, rounded
// panel, triangle, star and rectangle, a disc larger than its file, a glow
// that fades out before the edge and one that does not.
TEST(SceneLayout, FindsAShapeCutByItsFilesEdge) {
  using namespace screen_layout;
  TempFolder folder;
  const fs::path at = folder.path();
  const Rgba grey{120, 120, 120, 255};
  writePlaceholderImage((at / "disc.png").string(), 300, 300, "Играть", grey, PlaceholderShape::Disc);
  writePlaceholderImage((at / "panel.png").string(), 800, 200, "Молодцы!", grey, PlaceholderShape::Rounded);
  writePlaceholderImage((at / "rectangle.png").string(), 200, 100, "", grey, PlaceholderShape::Rectangle);
  writePlaceholderImage((at / "triangle.png").string(), 120, 100, "", grey, PlaceholderShape::Triangle);
  writePlaceholderImage((at / "star.png").string(), 100, 120, "", grey, PlaceholderShape::Star);
  auto drawn = [&](const std::string& name, int size, const std::function<int(double)>& alphaAt) {
    ofPixels pixels;
    pixels.allocate(size, size, 4);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const double r = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
        unsigned char* c = pixels.getData() + (static_cast<std::size_t>(y) * size + x) * 4;
        c[0] = c[1] = c[2] = 255;
        c[3] = static_cast<unsigned char>(std::clamp(alphaAt(r), 0, 255));
      }
    }
    ASSERT_TRUE(ofSaveImage(pixels, (at / name).string()));
  };
  drawn("big_disc.png", 40, [](double r) { return r <= 21 ? 255 : 0; });
  drawn("soft_glow.png", 40, [](double r) { return static_cast<int>(255 * (1 - r / 20)); });
  drawn("hard_glow.png", 40, [](double r) { return static_cast<int>(255 * (1 - r / 26)) * (r < 27); });
  int shapes = 0;
  std::vector<std::string> cut;
  for (const auto& [file, shown] : cutPictures(at, shapes)) cut.push_back(file);
  EXPECT_EQ(shapes, 7);  // the rectangle is none
  EXPECT_EQ(cut, (std::vector<std::string>{"big_disc.png", "hard_glow.png"}));
}

// A picture drawn on another's shape (an eye on its cover) shows off it
// when any of its pixels lies where that one shows nothing: an eye inside
// a disc holds, one over the disc's rim or wholly beside it does not, nor
// does one on the clear corner of the disc's square file.
TEST(SceneLayout, FindsAnEyeOffItsCoversShape) {
  using namespace screen_layout;
  TempFolder folder;
  const fs::path at = folder.path();
  writePlaceholderImage((at / "cover.png").string(), 110, 110, " ", Rgba{220, 50, 50, 255}, PlaceholderShape::Disc);
  writePlaceholderImage((at / "eye.png").string(), 22, 22, " ", Rgba{20, 20, 20, 255}, PlaceholderShape::Disc);
  PictureCache pictures(at);
  Screen screen;
  screen.title = "a cover with eyes";
  screen.objects.push_back(pictureAt(pictures, "covers/cover", "cover.png", 500, 300));
  const std::pair<std::string, std::pair<double, double>> eyes[] = {{"inside", {528, 330}},
                                                                    {"near the rim inside", {545, 306}},
                                                                    {"over the rim", {545, 292}},
                                                                    {"beside", {620, 340}},
                                                                    {"in the corner", {500, 300}}};
  for (const auto& [name, place] : eyes) {
    screen.objects.push_back(pictureAt(pictures, "eyes/" + name, "eye.png", place.first, place.second));
    screen.objects.back().on = 0;
  }
  std::vector<std::string> off;
  for (const std::string& fault : faultsOf(screen, pictures)) off.push_back(fault.substr(0, fault.find(" at (")));
  EXPECT_EQ(off, (std::vector<std::string>{"eyes/over the rim", "eyes/beside", "eyes/in the corner"}));
}

TEST(SceneLayout, OnEachScreenLabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace screen_layout;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  const std::vector<Screen> screens = sampleScreens(data, pictures);
  for (const Screen& screen : screens) EXPECT_GE(screen.objects.size(), 3u) << screen.title;
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_EQ(screens.size(), 15u);
  EXPECT_GT(labels, 40u);
  EXPECT_TRUE(lines.empty()) << lines;
}

namespace screen_layout {

// The first point's value of a sequence in a root-less animation file: its
// value before it is played.
double restingValue(const fs::path& file, const std::string& name, double fallback) {
  TiXmlDocument doc;
  if (!doc.LoadFile(file.string().c_str())) return fallback;
  for (const TiXmlElement* seq = doc.FirstChildElement("animationSeq"); seq;
       seq = seq->NextSiblingElement("animationSeq")) {
    if (seq->Attribute("name") == nullptr || seq->Attribute("name") != name) continue;
    return attributeOf(seq->FirstChildElement("point"), "value", fallback);
  }
  return fallback;
}

}  // namespace screen_layout

// The frogs' finish (the "last" point of each zone in resps.xml) has no leaf:
// the game draws its ripple and, over it, the last step's label. The ripple
// at rest (the "wave" picture at the first values of "waveSeq" and
// "waveHideSeq") must show under the whole label, a square of the largest
// label size of tasks.xml about the point, at a quarter's opacity or more.
TEST(SceneLayout, EachFrogsFinishShowsItsStepOnItsRipple) {
  using namespace screen_layout;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  const SceneObject* wave = nullptr;
  const std::vector<SceneObject> objects = pictureObjects(data, "Frogs/game.xml");
  for (const SceneObject& o : objects) {
    if (o.layer == "objects" && o.name == "wave") wave = &o;
  }
  ASSERT_NE(wave, nullptr);
  const Picture& ripple = pictures.picture(wave->file);
  ASSERT_FALSE(ripple.empty());
  const double scale = restingValue(data / "Frogs/animations.xml", "waveSeq", 0);
  const double opacity = restingValue(data / "Frogs/animations.xml", "waveHideSeq", 0);
  int labelSize = 0;
  TiXmlDocument tasks;
  ASSERT_TRUE(tasks.LoadFile((data / "Frogs/tasks.xml").string().c_str()));
  for (const TiXmlElement* t = tasks.FirstChildElement("task"); t; t = t->NextSiblingElement("task")) {
    labelSize = std::max(labelSize, static_cast<int>(attributeOf(t, "size", 32)));
  }
  TiXmlDocument zones;
  ASSERT_TRUE(zones.LoadFile((data / "Frogs/resps.xml").string().c_str()));
  int finishes = 0;
  std::string lines;
  for (const TiXmlElement* zone = zones.FirstChildElement(); zone; zone = zone->NextSiblingElement()) {
    const TiXmlElement* last = zone->FirstChildElement("last");
    ASSERT_NE(last, nullptr) << zone->Value();
    ++finishes;
    const double cx = attributeOf(last, "x", 0), cy = attributeOf(last, "y", 0);
    int faint = 0;
    for (int dy = -labelSize / 2; dy <= labelSize / 2; ++dy) {
      for (int dx = -labelSize / 2; dx <= labelSize / 2; ++dx) {
        // The ripple is centred on the point and scaled about its middle.
        const double u = ripple.w / 2.0 + dx / std::max(scale, 1e-6), v = ripple.h / 2.0 + dy / std::max(scale, 1e-6);
        const bool inside = scale > 0 && u >= 0 && v >= 0 && u < ripple.w && v < ripple.h;
        const double shown = inside ? ripple.alpha(static_cast<int>(u), static_cast<int>(v)) * opacity : 0;
        faint += shown < 64;
      }
    }
    if (faint > 0) {
      lines += "  " + std::string(zone->Value()) + " finish at (" + std::to_string(static_cast<int>(cx)) + ", " +
               std::to_string(static_cast<int>(cy)) + "): " + std::to_string(faint) +
               " pixels of its label stand on open water\n";
    }
  }
  EXPECT_EQ(finishes, 7);
  EXPECT_GT(labelSize, 0);
  EXPECT_TRUE(lines.empty()) << lines;
}

namespace screen_layout {

// A menu whose buttons pop in (scale 0 or alpha 0 in their files) answers
// their taps once it is shown. A lone button of such a layer that shows from
// the start stands on the screen before its menu: it must be one that the
// game answers then, listed here with the reason.
struct ShownAlone {
  const char* scene;
  const char* button;  // "layer/object"
  const char* why;
};
const ShownAlone kShownAlone[] = {
    {"Robby/game.xml", "add_menu/add_robot_button", "the button opens the add-robot menu, whose other buttons pop in"},
};

bool isButton(const SceneObject& o) { return o.type != "image"; }

// "scene: layer/object" of every lone button shown at the start of a layer
// whose other buttons all pop in.
std::vector<std::string> buttonsShownAlone(const fs::path& data, int& menus) {
  std::vector<std::string> found;
  const std::vector<fs::path> files = screen_pictures::filesUnder(data, ".xml");
  for (const fs::path& file : files) {
    const std::string scene = fs::relative(file, data).string();
    std::map<std::string, std::vector<const SceneObject*>> layers;
    const std::vector<SceneObject> objects = pictureObjects(data, scene);
    for (const SceneObject& o : objects) {
      if (isButton(o)) layers[o.layer].push_back(&o);
    }
    for (const auto& [layer, buttons] : layers) {
      std::vector<const SceneObject*> shown;
      for (const SceneObject* b : buttons) {
        if (!b->hidden && b->alpha != 0) shown.push_back(b);
      }
      if (shown.size() == buttons.size()) continue;
      ++menus;
      if (shown.size() == 1) found.push_back(scene + ": " + layer + "/" + shown.front()->name);
    }
  }
  return found;
}

}  // namespace screen_layout

TEST(SceneLayout, AMenuThatPopsInShowsNoButtonBeforeItUnlessTheButtonWorksThen) {
  using namespace screen_layout;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  int menus = 0;
  std::string lines;
  for (const std::string& found : buttonsShownAlone(data, menus)) {
    const bool listed = std::any_of(std::begin(kShownAlone), std::end(kShownAlone), [&](const ShownAlone& s) {
      return found == std::string(s.scene) + ": " + s.button;
    });
    if (!listed) lines += "  " + found + "\n";
  }
  EXPECT_GT(menus, 20);
  EXPECT_TRUE(lines.empty()) << "buttons shown before their menu:\n" << lines;
}

// The reader finds the lone shown button of a menu that pops in, and no
// button of a menu shown whole or hidden whole.
TEST(SceneLayout, FindsAButtonShownBeforeItsMenu) {
  using namespace screen_layout;
  TempFolder folder;
  const ContentFolder content(folder.path());
  SceneDesc scene;
  scene.xmlPath = "Test/game.xml";
  const Rgba grey{120, 120, 120, 255};
  auto popIn = [](ObjectDesc o) {
    o.scale = {0, 0, 0};
    return o;
  };
  LayerDesc early("early"), hiddenWhole("hidden"), shownWhole("shown"), faded("faded");
  early.objects = {
      ObjectDesc::button("back", 20, 20, 100, 60, grey), popIn(ObjectDesc::button("one", 300, 300, 100, 60, grey)),
      popIn(ObjectDesc::button("two", 500, 300, 100, 60, grey)), ObjectDesc::image("title", 300, 100, 300, 80, grey)};
  hiddenWhole.objects = {popIn(ObjectDesc::button("a", 0, 0, 50, 50, grey)),
                         popIn(ObjectDesc::button("b", 0, 0, 50, 50, grey))};
  shownWhole.objects = {ObjectDesc::button("c", 0, 0, 50, 50, grey), ObjectDesc::button("d", 100, 0, 50, 50, grey)};
  ObjectDesc clear = ObjectDesc::button("f", 0, 0, 50, 50, grey);
  clear.colour.a = 0;
  faded.objects = {ObjectDesc::button("e", 0, 0, 50, 50, grey), clear};
  scene.layers = {early, hiddenWhole, shownWhole, faded};
  writeScene(content, scene);
  int menus = 0;
  EXPECT_EQ(buttonsShownAlone(folder.path(), menus),
            (std::vector<std::string>{"Test/game.xml: early/back", "Test/game.xml: faded/e"}));
  EXPECT_EQ(menus, 3);
}
