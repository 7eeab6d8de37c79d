// Scenes: the loader thread, objects finished in file order a bounded time
// per frame, the loading bar and the zip cache (checked with Python's
// zipfile).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "ofLoopClock.h"
#include "ofSoundPlayer.h"
#include "scene/ResourceArchive.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Updates until the scene is loaded (bounded); returns the number of updates.
int updateUntilLoaded(ofxInteractive& scene, int limit = 5000) {
  int updates = 0;
  while (!scene.isLoaded() && updates < limit) {
    scene.update();
    ++updates;
  }
  return updates;
}

// Whether the loaded objects are the first ones in file order (layer by
// layer, object by object): the order in which a scene appears.
bool loadedInFileOrder(ofxInteractive& scene) {
  bool gap = false;
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    for (ofxInteractiveObject* object : layer->getObjects()) {
      if (object->isLoaded() && gap) return false;
      gap = gap || !object->isLoaded();
    }
  }
  return true;
}

// Time that moves a millisecond each time it is read: each object the main
// thread makes takes a millisecond of the loop clock.
class MillisecondPerRead : public ofTimeSource {
 public:
  uint64_t nowNanos() override { return now_ += 1000000; }
  void sleepNanos(uint64_t nanos) override { now_ += nanos; }

 private:
  uint64_t now_ = 0;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() : data("loader"), clock(0) {
    clock.fixFrameRate(60);
    // Game\game.xml: layers "back" (image, sound) and "front" (two opacity
    // buttons, a font that is never cached).
    data.png("Game\\img\\back.png", 16, 8, 0xFF202020);
    data.png("Game\\img\\a.png", 4, 4, 0xFFFFFFFF);
    data.png("Game\\img\\b.png", 6, 2, 0x00FF00FF);
    writeWav(data.file("Game\\snd\\click.wav"), 8000, 400);
    data.write("Game\\obj\\back.xml", objectXml("background", "image", "Game\\img\\back.png"));
    data.write("Game\\obj\\click.xml", objectXml("click", "sound", "Game\\snd\\click.wav", "<sound volume=\"1\"/>"));
    data.write("Game\\obj\\a.xml", objectXml("a", "opacity_button", "Game\\img\\a.png", "<currentPos x=\"100\"/>"));
    data.write("Game\\obj\\b.xml", objectXml("b", "opacity_button", "Game\\img\\b.png"));
    data.write("Game\\obj\\b2.xml", objectXml("b2", "image", "Game\\img\\b.png"));  // the same image again
    data.write("Game\\obj\\label.xml",
               objectXml("label", "font", "Game\\fonts\\none.ttf", "<font size=\"20\" text=\"x\"/>"));
    data.write("Game\\layers\\back.xml", layerXml("back", {"Game\\obj\\back.xml", "Game\\obj\\click.xml"}));
    data.write("Game\\layers\\front.xml", layerXml("front", {"Game\\obj\\a.xml", "Game\\obj\\b.xml",
                                                             "Game\\obj\\b2.xml", "Game\\obj\\label.xml"}));
    data.write("Game\\game.xml", sceneXml({"Game\\layers\\back.xml", "Game\\layers\\front.xml"},
                                          "<native_resolution w=\"1920\" h=\"1080\"/><currentPos x=\"5\" y=\"6\"/>"));
  }

  std::vector<std::string> zipEntries(const std::string& relative) {
    std::string listing = runPython(
        "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
        "print('\\n'.join(sorted(n for n in z.namelist() if not n.endswith('/'))))\n",
        data.file(relative));
    std::vector<std::string> names;
    size_t start = 0;
    while (start < listing.size()) {
      size_t end = listing.find('\n', start);
      if (end > start) names.push_back(listing.substr(start, end - start));
      start = end + 1;
    }
    return names;
  }

  // Load\load.xml, a loading screen with its bar "progress" (200 x 10 at
  // x 50) and its knob "right" (the same picture), both easing at `speed`
  // ("speedLerpAnimation"), loaded into `screen`.
  void loadLoadingScreen(ofxInteractive& screen, int speed) {
    const std::string ease = "<speedLerpAnimation>" + std::to_string(speed) + "</speedLerpAnimation>";
    data.png("Load\\bar.png", 200, 10, 0xFFFFFFFF);
    data.write("Load\\progress.xml",
               objectXml("progress", "image", "Load\\bar.png", "<currentPos x=\"50\" y=\"500\"/>" + ease));
    data.write("Load\\right.xml", objectXml("right", "image", "Load\\bar.png", "<currentPos x=\"50\" y=\"490\"/>" + ease));
    data.write("Load\\layer.xml", layerXml("load", {"Load\\progress.xml", "Load\\right.xml"}));
    data.write("Load\\load.xml", sceneXml({"Load\\layer.xml"}));
    screen.load("Load\\load.xml");
    updateUntilLoaded(screen);
  }

  TempDataFolder data;
  ofManualClock clock;
};

}  // namespace

TEST_F(SceneLoaderTest, ReadsLayersAndFinishesObjectsInFileOrder) {
  ofxInteractive scene;
  scene.load("Game\\game.xml");
  EXPECT_TRUE(scene.isValid());
  EXPECT_FALSE(scene.isLoaded());
  EXPECT_EQ(scene.getNativeWidth(), 1920);
  EXPECT_EQ(scene.getNativeHeight(), 1080);
  EXPECT_EQ(scene.getPosition(), ofVec3f(5, 6, 0));
  ASSERT_EQ(scene.getLayers().size(), 2u);
  EXPECT_EQ(scene.blurStartLayer, -1);
  EXPECT_EQ(scene.blurEndLayer, -1);

  int previous = 0;
  int updates = 0;
  while (!scene.isLoaded() && updates < 5000) {
    scene.update();
    ++updates;
    ASSERT_TRUE(loadedInFileOrder(scene)) << "update " << updates;
    ASSERT_GE(scene.getObjectsLoaded(), previous);
    previous = scene.getObjectsLoaded();
  }
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_EQ(scene.getObjectTotal(), 6);
  EXPECT_EQ(scene.getObjectsLoaded(), 6);

  ASSERT_NE(scene.getObject("front", "a"), nullptr);
  EXPECT_EQ(scene.getObject("front", "a")->getSize(), ofVec2f(4, 4));
  EXPECT_TRUE(scene.getObject("front", "a")->hitTest(101, 1));
  {
    LogRecorder log;  // a name the content lacks is logged once
    EXPECT_EQ(scene.getObject("front", "zzz"), nullptr);
    EXPECT_EQ(scene.getObject("front", "zzz"), nullptr);
    EXPECT_EQ(scene.getObject("nolayer", "a"), nullptr);
    EXPECT_EQ(scene.getObject("nolayer", "b"), nullptr);
    EXPECT_EQ(log.count("no object \"zzz\" in layer \"front\""), 1);
    EXPECT_EQ(log.count("no layer \"nolayer\""), 1);
    EXPECT_EQ(scene.getLayer("front")->findObject("zzz"), nullptr);
    // The find... lookups and the null-safe layer forms stay silent or share
    // the same once-per-name record.
    EXPECT_EQ(scene.findLayer("nolayer2"), nullptr);
    EXPECT_EQ(scene.findObject("front", "yyy"), nullptr);
    EXPECT_EQ(scene.findObject("nolayer3", "a"), nullptr);
    EXPECT_EQ(scene.findObject("front", "a"), scene.getObject("front", "a"));
    EXPECT_EQ(scene::getObject(nullptr, "a"), nullptr);
    EXPECT_EQ(scene::findObject(nullptr, "a"), nullptr);
    EXPECT_EQ(scene::getObject(scene.findLayer("front"), "zzz"), nullptr);
    EXPECT_EQ(scene::findObject(scene.findLayer("front"), "a"), scene.getObject("front", "a"));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(scene::getObject(scene.findLayer("front"), "www"), nullptr);
    EXPECT_EQ(log.count("no object \"www\" in layer \"front\""), 1);
  }
  EXPECT_EQ(scene.getLayer("back"), scene.getLayers()[0]);

  scene.setSoundEnabled(false);
  EXPECT_FLOAT_EQ(scene.getObject("back", "click")->getSoundPlayer()->getVolume(), 0.0f);
  scene.setSoundEnabled(true);
  EXPECT_FLOAT_EQ(scene.getObject("back", "click")->getSoundPlayer()->getVolume(), 1.0f);
}

TEST_F(SceneLoaderTest, FirstLoadWritesTheCacheAndTheSecondReadsIt) {
  {
    ofxInteractive scene;
    scene.load("Game\\game.xml");
    updateUntilLoaded(scene);
    ASSERT_TRUE(scene.isLoaded());
  }
  // Every XML, image and sound file; the font is not cached, the shared
  // image is stored once.
  EXPECT_EQ(zipEntries("Game/game.zip"),
            (std::vector<std::string>{"Game/game.xml", "Game/img/a.png", "Game/img/b.png", "Game/img/back.png",
                                      "Game/layers/back.xml", "Game/layers/front.xml", "Game/obj/a.xml",
                                      "Game/obj/b.xml", "Game/obj/b2.xml", "Game/obj/back.xml", "Game/obj/click.xml",
                                      "Game/obj/label.xml", "Game/snd/click.wav"}));
  EXPECT_EQ(runCommand("unzip -tq '" + data.file("Game/game.zip") + "' > /dev/null"), 0);

  // Without the disk files the scene still loads, entirely from the cache,
  // and the cache is not written again.
  auto written = fs::last_write_time(data.file("Game/game.zip"));
  std::string bytes = readTextFile(data.file("Game/game.zip"));
  fs::remove_all(data.file("Game/obj"));
  fs::remove_all(data.file("Game/layers"));
  fs::remove_all(data.file("Game/img"));
  fs::remove_all(data.file("Game/snd"));
  fs::remove(data.file("Game/game.xml"));
  ofxInteractive again;
  again.load("Game\\game.xml");
  updateUntilLoaded(again);
  ASSERT_TRUE(again.isLoaded());
  EXPECT_EQ(again.getNativeWidth(), 1920);
  ASSERT_NE(again.getObject("back", "background"), nullptr);
  EXPECT_EQ(again.getObject("back", "background")->getSize(), ofVec2f(16, 8));
  EXPECT_TRUE(again.getObject("back", "click")->getSoundPlayer()->isLoaded());  // from memory
  EXPECT_EQ(fs::last_write_time(data.file("Game/game.zip")), written);
  EXPECT_EQ(readTextFile(data.file("Game/game.zip")), bytes);
}

TEST_F(SceneLoaderTest, EntryMissingFromTheCacheIsReadFromDisk) {
  {
    ofxInteractive scene;
    scene.load("Game\\game.xml");
    updateUntilLoaded(scene);
  }
  runPython(
      "import zipfile,sys\n"
      "src = zipfile.ZipFile(sys.argv[1]).infolist()\n"
      "data = {i.filename: zipfile.ZipFile(sys.argv[1]).read(i.filename) for i in src}\n"
      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    for name, content in data.items():\n"
      "        if name != 'Game/img/back.png': z.writestr(name, content)\n",
      data.file("Game/game.zip"));
  data.png("Game\\img\\back.png", 9, 3, 0xFFFFFFFF);  // changed on disk since
  ofxInteractive scene;
  scene.load("Game\\game.xml");
  updateUntilLoaded(scene);
  EXPECT_EQ(scene.getObject("back", "background")->getSize(), ofVec2f(9, 3));
}

TEST_F(SceneLoaderTest, DrawingThroughALayerCallbackCountsAsADrawOfTheScene) {
  ofxInteractive scene;
  scene.load("Game\\game.xml");
  for (int i = 0; i < 5000 && !scene.isLoaded(); ++i) scene.update();
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_FALSE(scene.isAtRest()) << "never drawn";
  std::vector<std::string> order;
  scene.draw([&](ofxInteractiveLayer& layer) {
    order.push_back(layer.getName());
    layer.draw();
  });
  EXPECT_EQ(order, (std::vector<std::string>{"back", "front"}));
  EXPECT_TRUE(scene.isAtRest());
  // A layer the callback skips has not been drawn as it is now.
  scene.getObject("front", "a")->setTargetPosition(ofVec3f(50, 0, 0), true);
  scene.draw([&](ofxInteractiveLayer& layer) {
    if (layer.getName() != "front") layer.draw();
  });
  EXPECT_FALSE(scene.isAtRest());
}

TEST_F(SceneLoaderTest, SameSceneObjectLoadedTwiceInOneRun) {
  ofxInteractive scene;
  scene.load("Game\\game.xml");
  updateUntilLoaded(scene);
  ASSERT_TRUE(fs::exists(data.file("Game/game.zip")));
  fs::remove_all(data.file("Game/img"));  // the second load must read the cache
  scene.load("Game\\game.xml");
  EXPECT_FALSE(scene.isLoaded());
  updateUntilLoaded(scene);
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_EQ(scene.getObject("front", "b")->getSize(), ofVec2f(6, 2));
}

TEST_F(SceneLoaderTest, LoadingAgainWhileTheLoaderRuns) {
  ofxInteractive scene;
  for (int i = 0; i < 5; ++i) scene.load("Game\\game.xml");  // each waits for the previous loader
  updateUntilLoaded(scene);
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_EQ(scene.getObjectsLoaded(), 6);
  EXPECT_EQ(scene.getObject("front", "a")->getSize(), ofVec2f(4, 4));
}

// loadingCount: scenes that have started loading and are not loaded yet,
// among the live ones; a scene never loaded, an invalid one, a loaded one or
// one destroyed while loading does not count.
TEST_F(SceneLoaderTest, LoadingCountFollowsTheLiveScenesStillLoading) {
  ASSERT_EQ(ofxInteractive::loadingCount(), 0);
  ofxInteractive idle, invalid, first;
  invalid.load("Nothing\\game.xml");
  EXPECT_EQ(ofxInteractive::loadingCount(), 0);
  first.load("Game\\game.xml");
  {
    ofxInteractive second;
    second.load("Game\\game.xml");
    EXPECT_EQ(ofxInteractive::loadingCount(), 2);
  }
  EXPECT_EQ(ofxInteractive::loadingCount(), 1);
  updateUntilLoaded(first);
  ASSERT_TRUE(first.isLoaded());
  EXPECT_EQ(ofxInteractive::loadingCount(), 0);
  first.load("Game\\game.xml");  // loading again counts again
  EXPECT_EQ(ofxInteractive::loadingCount(), 1);
}

TEST_F(SceneLoaderTest, InvalidAndEmptyScenes) {
  ofxInteractive missing;
  missing.load("Nothing\\game.xml");
  EXPECT_FALSE(missing.isValid());
  EXPECT_TRUE(missing.isLoaded());  // nobody waits forever for it
  EXPECT_EQ(missing.getNativeWidth(), 1024);
  EXPECT_EQ(missing.getNativeHeight(), 768);
  missing.update();
  missing.draw();

  data.write("Empty\\layer.xml", layerXml("nothing", {}));
  data.write("Empty\\game.xml", sceneXml({"Empty\\layer.xml"}));
  ofxInteractive empty;
  empty.load("Empty\\game.xml");
  EXPECT_EQ(empty.getNativeWidth(), 1024);
  empty.update();
  EXPECT_TRUE(empty.isLoaded());  // no objects: loaded in its first update
}

TEST_F(SceneLoaderTest, LoadingScreenFinishesAfterFourStepsAtOne) {
  ofxInteractive screen;
  loadLoadingScreen(screen, 1000);
  ASSERT_TRUE(screen.isLoaded());

  ofxInteractive scene;
  scene.setLoadingScreen(&screen);
  scene.load("Game\\game.xml");
  int stepsAtOne = 0;
  float lastValue = 0.0f;
  for (int frame = 0; frame < 5000 && !scene.isLoaded(); ++frame) {
    clock.stepFrame(60);
    scene.update();
    bool finished = scene.updateLoadingScreen();
    float value = scene.getProgress().value;
    ASSERT_GE(value, lastValue);  // the bar never goes back
    ASSERT_LE(value, static_cast<float>(scene.getObjectsLoaded()) / scene.getObjectTotal() + 1e-6f);
    lastValue = value;
    stepsAtOne = value >= 1.0f ? stepsAtOne + 1 : 0;
    EXPECT_EQ(finished, stepsAtOne >= 4);
    EXPECT_EQ(scene.isLoaded(), finished);
  }
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_EQ(stepsAtOne, 4);
  // The bar is scaled from its left edge and its end cap follows it.
  ofxInteractiveObject* bar = screen.getObject("load", "progress");
  EXPECT_EQ(bar->getTargetScale(), ofVec3f(1, 1, 1));
  EXPECT_EQ(bar->getPivot(), ofVec3f(0, 5, 0));
  EXPECT_EQ(screen.getObject("load", "right")->getTargetPosition(), ofVec3f(250, 490, 0));
}

// The main thread makes the objects whose files are read, in file order,
// for a bounded time each update (kCreateMillisPerUpdate of the loop
// clock, ending with the object that takes it past): a scene of many
// objects loads in far fewer updates than it has objects, and never more
// than that many objects in one.
TEST_F(SceneLoaderTest, ManyObjectsLoadInFarFewerUpdatesThanObjects) {
  constexpr int kObjects = 120;
  data.png("Many\\piece.png", 8, 8, 0xFF3060C0);
  std::vector<std::string> objects;
  for (int i = 0; i < kObjects; ++i) {
    const std::string file = "Many\\obj\\" + std::to_string(i) + ".xml";
    data.write(file, objectXml("piece" + std::to_string(i), i % 3 == 0 ? "opacity_button" : "image", "Many\\piece.png"));
    objects.push_back(file);
  }
  data.write("Many\\layers\\a.xml", layerXml("a", std::vector<std::string>(objects.begin(), objects.begin() + 50)));
  data.write("Many\\layers\\b.xml", layerXml("b", std::vector<std::string>(objects.begin() + 50, objects.end())));
  data.write("Many\\game.xml", sceneXml({"Many\\layers\\a.xml", "Many\\layers\\b.xml"}));

  ofxInteractive scene;
  scene.load("Many\\game.xml");
  // Every file read first: what is left is the main thread's share.
  for (int i = 0; i < 60000 && scene.isThreadAlive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(scene.isThreadAlive());
  ofLoopClock& loop = ofLoopClock::get();
  const std::shared_ptr<ofTimeSource> stepped = loop.getTimeSource();
  loop.setTimeSource(std::make_shared<MillisecondPerRead>());
  const int perUpdate = static_cast<int>(ofxInteractive::kCreateMillisPerUpdate);
  int updates = 0, previous = 0;
  while (!scene.isLoaded() && updates < 5000) {
    scene.update();
    ++updates;
    ASSERT_TRUE(loadedInFileOrder(scene)) << "update " << updates;
    EXPECT_LE(scene.getObjectsLoaded() - previous, perUpdate) << "update " << updates;
    previous = scene.getObjectsLoaded();
  }
  loop.setTimeSource(stepped);
  ASSERT_TRUE(scene.isLoaded());
  EXPECT_EQ(scene.getObjectsLoaded(), kObjects);
  EXPECT_LE(updates, kObjects / perUpdate + 2);
}

// The first step of a load places the bar and its knob where they start at
// once: eased from their places in the file (the bar at its whole length),
// the first frames showed the bar reaching out past the knob.
TEST_F(SceneLoaderTest, TheFirstStepPlacesTheBarAndItsKnobAtTheStart) {
  ofxInteractive screen;
  loadLoadingScreen(screen, 100);  // a tenth of the way a frame
  ASSERT_TRUE(screen.isLoaded());
  ofxInteractiveObject* bar = screen.getObject("load", "progress");
  ofxInteractiveObject* knob = screen.getObject("load", "right");
  ASSERT_EQ(bar->getScale().x, 1.0f);  // as the file has it

  ofxInteractive scene;
  scene.setLoadingScreen(&screen);
  for (int load = 0; load < 2; ++load) {  // a scene loaded again starts over
    scene.load("Game\\game.xml");
    clock.stepFrame(60);
    scene.update();
    scene.updateLoadingScreen();
    const float value = scene.getProgress().value;
    EXPECT_EQ(value, 0.0f) << "load " << load;
    EXPECT_EQ(bar->getScale().x, value) << "load " << load;
    EXPECT_EQ(knob->getPosition().x, 50 + value * 200) << "load " << load;
    // Then the bar fills, eased, to its whole length.
    for (int i = 0; i < 100000 && !scene.isLoaded(); ++i) {
      clock.stepFrame(60);
      scene.update();
      scene.updateLoadingScreen();
      if (!scene.isLoaded()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(scene.isLoaded()) << "load " << load;
    EXPECT_GT(bar->getScale().x, 0.5f) << "load " << load;
  }
}

TEST(LoadingProgressTest, EasesTowardTheLoadedFractionWithinASecond) {
  LoadingProgress progress;
  EXPECT_FALSE(progress.step(0.5f, 10.0f));  // new target at t = 10 s
  EXPECT_FLOAT_EQ(progress.value, 0.0f);
  progress.step(0.5f, 10.5f);
  EXPECT_FLOAT_EQ(progress.value, 0.25f);
  progress.step(0.5f, 11.0f);
  EXPECT_FLOAT_EQ(progress.value, 0.5f);  // within a second of the increase
  progress.step(0.5f, 13.0f);
  EXPECT_FLOAT_EQ(progress.value, 0.5f);  // never past the target
  progress.step(1.0f, 13.0f);
  EXPECT_FALSE(progress.step(1.0f, 14.0f));  // 1st step at 1
  EXPECT_FALSE(progress.step(1.0f, 14.1f));
  EXPECT_FALSE(progress.step(1.0f, 14.2f));
  EXPECT_TRUE(progress.step(1.0f, 14.3f));  // 4th
}

TEST_F(SceneLoaderTest, ResizeFitsTheNativeFrameIntoTheScreen) {
  ofxInteractive scene;
  scene.load("Game\\game.xml");
  scene.resize(1000, 1000);  // 1920 x 1080 into a square: full width, centred
  EXPECT_EQ(scene.getScreenWidth(), 1000);
  EXPECT_NEAR(scene.getViewport().x, 0.0f, 1e-3f);
  EXPECT_NEAR(scene.getViewport().width, 1000.0f, 1e-3f);
  EXPECT_NEAR(scene.getViewport().height, 562.5f, 1e-3f);
  EXPECT_NEAR(scene.getViewport().y, 218.75f, 1e-3f);
  // Input maps through that same rectangle, x like y: truncated or exact.
  scene.resize(960, 960);  // scale 2, bars of 210 above and below
  EXPECT_EQ(scene.mapToFrame(480, 480), ofVec2f(960, 540));
  EXPECT_EQ(scene.mapToFrame(959, 749), ofVec2f(1918, 1078));
  EXPECT_EQ(scene.mapToFrameExact(479.75f, 480.25f), ofVec2f(959.5f, 540.5f));
  updateUntilLoaded(scene);
}

TEST(SceneCacheName, ExtensionReplacedByZip) {
  EXPECT_EQ(ofxInteractive::cacheNameFor("AmusingShapes\\game.xml"), "AmusingShapes\\game.zip");
  EXPECT_EQ(ofxInteractive::cacheNameFor("scene"), "scene.zip");
  EXPECT_EQ(ofxInteractive::cacheNameFor("a.b\\c.d.xml"), "a.b\\c.d.zip");
}
