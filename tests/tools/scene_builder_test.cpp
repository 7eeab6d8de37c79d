// Scenes filled by several content writers: one file, a fixed order, the
// same bytes whichever writer ran first.

#include "tests/support/TempFolder.h"
#include "tools/content/ContentBuild.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace scene_builder_test {
namespace {

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    files[fs::relative(e.path(), root).string()] = s.str();
  }
  return files;
}

LayerDesc layerWith(const std::string& name, const std::string& object) {
  LayerDesc layer(name);
  layer.objects.push_back(ObjectDesc::image(object, 10, 20, 8, 8, Rgba{10, 20, 30, 255}));
  return layer;
}

// Three writers that share "Chess/game.xml".
void boardWriter(ContentBuild& b) { b.scenes().addLayer("Chess/game.xml", 0, layerWith("board", "square")); }
void lessonWriter(ContentBuild& b) {
  b.scenes().addLayer("Chess/game.xml", 10, layerWith("lesson_text", "bubble"));
  b.scenes().addLayer("Chess/game.xml", 10, layerWith("lesson_arrows", "arrow"));
}
void menuWriter(ContentBuild& b) {
  b.scenes().setSize("Chess/game.xml", 1920, 1080);
  b.scenes().addLayer("Chess/game.xml", 20, layerWith("menu", "button_back"));
}

std::vector<std::string> layerFilesOf(const fs::path& sceneFile) {
  TiXmlDocument doc;
  EXPECT_TRUE(doc.LoadFile(sceneFile.string()));
  std::vector<std::string> layers;
  TiXmlElement* list = doc.RootElement()->FirstChildElement("layers");
  for (TiXmlElement* e = list->FirstChildElement("layer"); e; e = e->NextSiblingElement("layer")) {
    layers.push_back(e->GetText());
  }
  return layers;
}

}  // namespace

TEST(SceneBuilder, LayersOfSeveralWritersInAFixedOrderWhateverTheCallOrder) {
  using Writer = std::function<void(ContentBuild&)>;
  const std::vector<std::vector<Writer>> orders = {{boardWriter, lessonWriter, menuWriter},
                                                   {menuWriter, lessonWriter, boardWriter},
                                                   {lessonWriter, menuWriter, boardWriter}};
  std::vector<std::map<std::string, std::string>> outputs;
  for (const auto& writers : orders) {
    TempFolder folder;
    ContentBuild build(folder.path());
    for (const Writer& w : writers) w(build);
    EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "Chess/game.xml")) << "written before finish()";
    build.finish();
    EXPECT_EQ(layerFilesOf(fs::path(folder.path()) / "Chess/game.xml"),
              (std::vector<std::string>{"Chess/layers/board.xml", "Chess/layers/lesson_arrows.xml",
                                        "Chess/layers/lesson_text.xml", "Chess/layers/menu.xml"}));
    outputs.push_back(snapshot(folder.path()));
  }
  ASSERT_GT(outputs[0].size(), 8u);
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(outputs[0], outputs[2]);
}

TEST(SceneBuilder, RefusesALayerWrittenTwiceAndTwoSizes) {
  SceneBuilder builder;
  builder.addLayer("Checkers/game.xml", 0, LayerDesc("board"));
  builder.addLayer("Chess/game.xml", 0, LayerDesc("board"));  // another scene: fine
  EXPECT_THROW(builder.addLayer("Checkers/game.xml", 5, LayerDesc("board")), std::logic_error);
  builder.setSize("Checkers/game.xml", 1920, 1080);
  builder.setSize("Checkers/game.xml", 1920, 1080);
  try {
    builder.setSize("Checkers/game.xml", 1024, 768);
    FAIL() << "a second size was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Checkers/game.xml is given two sizes: 1920x1080 and 1024x768");
  }
  EXPECT_EQ(builder.scene("Checkers/game.xml").layers.size(), 1u);
  EXPECT_EQ(builder.scenePaths(), (std::vector<std::string>{"Checkers/game.xml", "Chess/game.xml"}));
}

}  // namespace scene_builder_test
