/*
 * Builds the sample content of the microbes game from placeholder pictures and plain tones. Each
 * layer function returns a LayerDesc and writes nothing itself; writeMicrobesContent hands the
 * layers one after another to the build's shared SceneBuilder under a single scene path, with
 * rising order numbers. The loading scene, the sequences, the settings and the font take another
 * way and go straight into the content folder. Positions are pixels of a 1920 by 1080 frame.
 */
#include "tools/action/MicrobesContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/BoldFont.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/XmlFiles.h"

namespace microbes_content {
namespace {

// The layers are joined by this path: each addLayer call below passes it, so the nine layers end
// up in one scene.
const char* const kScene = "microbesGame/game.xml";
// Given to both the loading scene and the backdrop, so the two are made for the same type.
const char* const kType = "germs_game";

const Rgba kButton{250, 190, 60, 255};
const Rgba kLabel{40, 90, 40, 255};

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "microbesGame/load.xml", kType, "Микробы", Rgba{120, 200, 60, 255},
                    Rgba{200, 60, 160, 255});
}

// The backdrop drifts 10 pixels each way, so it overlaps the frame by 20.
LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  ObjectDesc back = transparent(backdropObject(kType, 1960, 1120));
  back.name = "background";
  // From -20 the 1960 by 1120 picture reaches 1940 and 1100, so at the far end of the drift 10
  // pixels are still to spare on each side. A longer drift needs a larger picture and a matching
  // offset.
  back.pos = {-20, -20, 0};
  layer.objects.push_back(back);
  layer.objects.push_back(ObjectDesc::sound("backgroundSound", 196, 1500));
  return layer;
}

// Water weeds in the bottom corners, clear of the buttons and the times: a
// layer of the scene the game draws with its backdrop.
LayerDesc decorLayer() {
  LayerDesc layer("decor");
  const Rgba weed{30, 130, 110, 255};
  layer.objects.push_back(labelled(ObjectDesc::image("weed_left", 20, 880, 160, 180, weed), " "));
  layer.objects.push_back(labelled(ObjectDesc::image("weed_right", 1740, 880, 160, 180, weed), " "));
  return layer;
}

LayerDesc ballsLayer() {
  // One colour per ball, read as colours[kind - 1]; a seventh ball needs a seventh entry, or the
  // loop reads past the end. The alpha of 90 lets the backdrop shine through.
  const Rgba colours[] = {{255, 255, 255, 90},  {255, 230, 120, 90}, {160, 230, 255, 90},
                          {200, 255, 170, 90},  {255, 180, 220, 90}, {220, 200, 255, 90}};
  LayerDesc layer("balls");
  for (int kind = 1; kind <= 6; ++kind) {
    // Sizes run from 100 to 200. Ball 1 is 100 wide and starts at 50, ball 6 is 200 wide and
    // starts at 0, so the middle is at 100, 100 whatever the size.
    const int size = 80 + 20 * kind;
    const float offset = 100 - size / 2.0f;  // centred on the ball's point
    layer.objects.push_back(transparent(labelled(
        ObjectDesc::image("bgrBall" + std::to_string(kind), offset, offset, size, size, colours[kind - 1]), " ",
        PlaceholderShape::Disc)));
  }
  return layer;
}

// The menu stands in the middle; the win panel takes its place after a
// game, its labels left of where the game writes the two times.
LayerDesc menuLayer() {
  LayerDesc layer("menu");
  // The win panel's four pictures start hidden because they share the middle with the menu: the
  // "time" label at 560, 790, for one, lies over the top of the sound button at 560, 800.
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("rays_win", 610, 20, 700, 700, Rgba{255, 240, 150, 160}), " ",
                      PlaceholderShape::Disc)));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("like_logo", 710, 170, 500, 380, Rgba{120, 200, 60, 255}), "Молодец!")));
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("time", 560, 790, 420, 90, kLabel), "Время")));
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("best_time", 560, 885, 500, 90, kLabel), "Рекорд")));
  layer.objects.push_back(labelled(ObjectDesc::image("logo", 610, 60, 700, 300, Rgba{150, 60, 170, 255}), "Микробы"));
  layer.objects.push_back(labelled(ObjectDesc::button("button_play", 810, 420, 300, 300, kButton), "Играть",
                                   PlaceholderShape::Disc));
  layer.objects.push_back(
      labelled(ObjectDesc::button("button_sound", 560, 800, 160, 160, Rgba{90, 180, 230, 255}), "Звук"));
  // Lies over the lower right part of the sound button (560 to 720 across, 800 to 960 down) and
  // follows it in the list. It starts hidden, so the menu opens without the sign.
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("sound_disable", 635, 853, 90, 90, Rgba{220, 60, 60, 220}), "X")));
  layer.objects.push_back(
      labelled(ObjectDesc::button("button_exit", 1200, 800, 160, 160, Rgba{230, 110, 90, 255}), "Выход"));
  layer.objects.push_back(ObjectDesc::sound("sound_beginning1", 659, 300));
  layer.objects.push_back(ObjectDesc::sound("sound_beginning2", 523, 600));
  layer.objects.push_back(ObjectDesc::sound("sound_button_pressed", 880, 100));
  layer.objects.push_back(ObjectDesc::sound("win_sound", 1047, 900));
  return layer;
}

LayerDesc microbesLayer() {
  LayerDesc layer("evilMicrobes");
  for (int kind = 1; kind <= 11; ++kind) {
    // The channels stay within a byte for the eleven kinds: at kind 11 they are 225, 68 and 190,
    // so the casts lose nothing. Red would be the first to overflow, at kind 14.
    const Rgba fill{static_cast<uint8_t>(60 + 15 * kind), static_cast<uint8_t>(200 - 12 * kind),
                    static_cast<uint8_t>(80 + 10 * kind), 255};
    // From 104 pixels for the first microbe to 144 for the last. They are all placed at 0, 0, so
    // these positions say nothing about where a microbe appears in play.
    const int size = 100 + 4 * kind;
    layer.objects.push_back(transparent(
        labelled(ObjectDesc::image("evilMicrobe" + std::to_string(kind), 0, 0, size, size, fill), ">:(",
                 PlaceholderShape::Disc)));
  }
  return layer;
}

// Keeps the tones in the order given, so the first pair becomes the layer's first object. Each
// tone lasts 150 ms.
LayerDesc soundLayer(const std::string& name, const std::vector<std::pair<std::string, double>>& tones) {
  LayerDesc layer(name);
  for (const auto& [object, hz] : tones) layer.objects.push_back(ObjectDesc::sound(object, hz, 150));
  return layer;
}

// A frame is a value, its time in seconds and, where wanted, an easing. A sequence that overshoots
// needs its last frame to come back: "clickExitButton" rises to 1.2 and settles at 1. The two
// "hideEvilMicrobe" sequences both last 0.3 seconds, so the fading and the scaling end together.
std::vector<AnimationDesc> animations() {
  return {
      {"showLogo", {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.45f, "EASE_IN"}}},
      {"hideLogo", {{1, 0}, {0, 0.35f, "EASE_IN"}}},
      {"clickExitButton", {{1, 0}, {1.2f, 0.1f}, {1, 0.25f}}},
      {"showEvilMicrobe", {{0, 0}, {1, 0.3f, "EASE_OUT"}}},
      {"hideEvilMicrobeOpacity", {{255, 0}, {0, 0.3f}}},
      {"hideEvilMicrobeScale", {{0, 0}, {0.6f, 0.3f, "EASE_OUT"}}},
  };
}

// Whole numbers under one root tag. Where a key has a Min and a Max, keep the first no larger than
// the second; likewise "maxNumStartMicrobies" (16) stays under "maxMicrobiesInGame" (50).
void writeSettings(const ContentFolder& folder) {
  writeIntSettings(folder, "microbesGame/settings.xml", "microbeSettings",
                   {
                       {"timeBornMicrobeMin", 150},  {"timeBornMicrobeMax", 200},     {"timeMoveMicrobeMin", 500},
                       {"timeMoveMicrobeMax", 2000}, {"timeScreamMicrobeMin", 5000},  {"timeScreamMicrobeMax", 10000},
                       {"maxMicrobiesInGame", 50},   {"minForceMove", 10},            {"maxForceMove", 100},
                       {"minNumStartMicrobies", 8},  {"maxNumStartMicrobies", 16},    {"friction", 100},
                       {"numBallsBackground", 10},   {"speedBallsBackground", 100},   {"allRepeatPlaySound", 0},
                       {"radiusIntersectR", 100},    {"speedMoveBlobThreshold", 5},   {"liveTimeThreshold", 30},
                   });
}

}  // namespace
}  // namespace microbes_content

void writeMicrobesContent(ContentBuild& build) {
  using namespace microbes_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  SceneBuilder& scenes = build.scenes();
  // Raised by 10 before each use, so the layers get 10 to 90 in the order of the calls. Moving a
  // call therefore moves its layer, and the numbers between stay free for a layer put in later.
  int order = 0;
  scenes.addLayer(kScene, order += 10, backgroundLayer());
  scenes.addLayer(kScene, order += 10, decorLayer());
  scenes.addLayer(kScene, order += 10, ballsLayer());
  scenes.addLayer(kScene, order += 10, menuLayer());
  scenes.addLayer(kScene, order += 10, microbesLayer());
  scenes.addLayer(kScene, order += 10, soundLayer("beginningMicrobeSounds", {{"beginningMicrobeSound", 740}}));
  scenes.addLayer(kScene, order += 10, soundLayer("burstingSounds", {{"burst1", 1200}, {"burst2", 1400}}));
  scenes.addLayer(kScene, order += 10,
                  soundLayer("agonySounds", {{"agonySound1", 300}, {"agonySound2", 260}, {"agonySound3", 230}}));
  scenes.addLayer(kScene, order += 10, soundLayer("randomSounds", {{"random1", 420}, {"random2", 470}}));
  writeAnimationFile(folder, "microbesGame/anim.xml", animations());
  writeSettings(folder);
  copyBoldFont(folder, "microbesGame/content/BeeskneesCTT.ttf");
}
