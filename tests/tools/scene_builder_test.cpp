// Scenes filled by several content writers: one file, a fixed order, the
// same bytes whichever writer ran first; a file that two writers give
// different bytes stops the run.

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

// Maps each regular file's path, taken relative to root, to its whole contents. Relative keys let
// snapshots of two different temporary folders compare equal, and binary mode keeps line endings
// as they are on disk.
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

// Position, size and colour are the same for every layer, so layers built here differ only in the
// two names passed in.
LayerDesc layerWith(const std::string& name, const std::string& object) {
  LayerDesc layer(name);
  layer.objects.push_back(ObjectDesc::image(object, 10, 20, 8, 8, Rgba{10, 20, 30, 255}));
  return layer;
}

// Three writers that share "Chess/game.xml".
void boardWriter(ContentBuild& b) { b.scenes().addLayer("Chess/game.xml", 0, layerWith("board", "square")); }
// Both layers carry the order number 10 and the text is added first, yet the test below expects
// lesson_arrows ahead of lesson_text. A tie must therefore not fall back on the order of the
// calls.
void lessonWriter(ContentBuild& b) {
  b.scenes().addLayer("Chess/game.xml", 10, layerWith("lesson_text", "bubble"));
  b.scenes().addLayer("Chess/game.xml", 10, layerWith("lesson_arrows", "arrow"));
}
// The only writer that sets a size. When it runs first, the size reaches the scene before any
// layer does.
void menuWriter(ContentBuild& b) {
  b.scenes().setSize("Chess/game.xml", 1920, 1080);
  b.scenes().addLayer("Chess/game.xml", 20, layerWith("menu", "button_back"));
}

// Returns the text of each layer element in document order, so a comparison with its result checks
// the order as well as the set.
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
  // Each writer goes first in one of the three runs.
  const std::vector<std::vector<Writer>> orders = {{boardWriter, lessonWriter, menuWriter},
                                                   {menuWriter, lessonWriter, boardWriter},
                                                   {lessonWriter, menuWriter, boardWriter}};
  std::vector<std::map<std::string, std::string>> outputs;
  for (const auto& writers : orders) {
    TempFolder folder;
    ContentBuild build(folder.path());
    for (const Writer& w : writers) w(build);
    // The scene can't be written while writers may still add layers to it, so the file must appear
    // only with finish().
    EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "Chess/game.xml")) << "written before finish()";
    build.finish();
    // Sorted by order number: board at 0, the two lesson layers at 10, menu at 20.
    EXPECT_EQ(layerFilesOf(fs::path(folder.path()) / "Chess/game.xml"),
              (std::vector<std::string>{"Chess/layers/board.xml", "Chess/layers/lesson_arrows.xml",
                                        "Chess/layers/lesson_text.xml", "Chess/layers/menu.xml"}));
    outputs.push_back(snapshot(folder.path()));
  }
  // Guards the comparisons below, which would also hold for three empty or nearly empty snapshots.
  ASSERT_GT(outputs[0].size(), 8u);
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(outputs[0], outputs[2]);
}

TEST(SceneBuilder, RefusesALayerWrittenTwiceAndTwoSizes) {
  SceneBuilder builder;
  builder.addLayer("Checkers/game.xml", 0, LayerDesc("board"));
  builder.addLayer("Chess/game.xml", 0, LayerDesc("board"));  // another scene: fine
  // The order number differs (5 against 0), so the layer's name within its scene is enough for a
  // refusal.
  EXPECT_THROW(builder.addLayer("Checkers/game.xml", 5, LayerDesc("board")), std::logic_error);
  builder.setSize("Checkers/game.xml", 1920, 1080);
  // Repeating the same size is accepted; only a different one throws.
  builder.setSize("Checkers/game.xml", 1920, 1080);
  try {
    builder.setSize("Checkers/game.xml", 1024, 768);
    FAIL() << "a second size was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Checkers/game.xml is given two sizes: 1920x1080 and 1024x768");
  }
  // The refused layer must leave nothing behind: the scene still holds just the first board.
  EXPECT_EQ(builder.scene("Checkers/game.xml").layers.size(), 1u);
  EXPECT_EQ(builder.scenePaths(), (std::vector<std::string>{"Checkers/game.xml", "Chess/game.xml"}));
}

// One file written by several writers in a run: the same bytes again are
// the same file; other bytes stop the run with an error that names the
// file, at its next write or when the run finishes, since the last writer's
// file would silently replace the others'.
TEST(ContentFolder, RefusesAFileRewrittenWithOtherBytes) {
  struct Case {
    const char* what;
    std::vector<std::string> writes;
    bool refused;
  };
  const Case cases[] = {
      {"once", {"a"}, false},
      {"twice, the same bytes", {"a", "a"}, false},
      {"three times, the same bytes", {"a", "a", "a"}, false},
      {"twice, other bytes", {"a", "b"}, true},
      {"three times, the second other", {"a", "b", "b"}, true},
      {"three times, the last other", {"a", "a", "b"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    ContentBuild build(folder.path());
    // Stays empty when nothing throws, which is what the accepted cases check at the end.
    std::string error;
    try {
      for (const std::string& bytes : c.writes) {
        // Gets the same bytes on each pass, so it must never be the file refused. It also puts
        // another write between two writes of the picture.
        build.folder().writeText("Game/./sounds/voice.wav", "other file");
        build.folder().writeText("Game/img/picture.png", bytes);
      }
      // Inside the try because a clash made by the last write may surface only here.
      build.finish();
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    if (c.refused) {
      EXPECT_EQ(error, "Game/img/picture.png is written twice with different bytes: one writer's file would replace "
                       "another's");
    } else {
      EXPECT_EQ(error, "");
    }
  }
}

// Two scenes in one folder with a layer of the same name, as two games'
// loading scenes: their layer files clash unless one names its own.
TEST(ContentFolder, TwoScenesOfOneFolderKeepTheirOwnLayers) {
  // With an empty layerFile the layer gets a default path from its scene's folder and its own
  // name, here loader/layers/video_load.xml for both scenes.
  const auto scene = [](const std::string& xmlPath, const std::string& object, const std::string& layerFile) {
    SceneDesc desc;
    desc.xmlPath = xmlPath;
    desc.layers = {layerWith("video_load", object)};
    desc.layers[0].file = layerFile;
    return desc;
  };
  {
    TempFolder folder;
    ContentBuild build(folder.path());
    writeScene(build.folder(), scene("loader/layers.xml", "loading_picture", ""));
    // Stands outside the try: the clashing write itself is expected to pass, and the error to come
    // from finish().
    writeScene(build.folder(), scene("loader/layers_other.xml", "backdrop", ""));
    try {
      build.finish();
      FAIL() << "the second scene's layer replaced the first's";
    } catch (const std::runtime_error& e) {
      // rfind with position 0 can match only at the start, so this checks the message's beginning
      // and leaves its ending free.
      EXPECT_EQ(std::string(e.what()).rfind("loader/layers/video_load.xml is written twice", 0), 0u) << e.what();
    }
  }
  TempFolder folder;
  ContentBuild build(folder.path());
  writeScene(build.folder(), scene("loader/layers.xml", "loading_picture", ""));
  // The layer's name is still video_load; only its file differs, and that is enough to avoid the
  // clash.
  writeScene(build.folder(), scene("loader/layers_other.xml", "backdrop", "loader/layers/video_load_other.xml"));
  EXPECT_NO_THROW(build.finish());
  // Each scene must also list its own layer file, not merely finish without an error.
  EXPECT_EQ(layerFilesOf(fs::path(folder.path()) / "loader/layers.xml"),
            std::vector<std::string>{"loader/layers/video_load.xml"});
  EXPECT_EQ(layerFilesOf(fs::path(folder.path()) / "loader/layers_other.xml"),
            std::vector<std::string>{"loader/layers/video_load_other.xml"});
}

}  // namespace scene_builder_test
