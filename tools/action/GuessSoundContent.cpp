/*
 * Writes the sample scene, animations, particle settings, pictures, loading screen and font of the
 * guess-the-sound game into the build's content folder. Two constant tables, one of categories and
 * one of pictures, drive the work. The game scene turns their rows into sounds, and the picture
 * writer turns the picture rows into image files, so a picture and its sounds share one name. The
 * writers pass nothing to each other beyond the folder, the path prefix and these tables.
 */
#include "tools/action/GuessSoundContent.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "ofxXmlSettings.h"
#include "tools/content/Backdrop.h"
#include "tools/content/FleeSettings.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/XmlFiles.h"

namespace guess_sound_content {
namespace {

const std::string kDir = "games_data/GuessSound/";

// The position in this list picks the set's colour in writeParticles, whose loop bound of 9 must
// match the number of names here.
const char* const kParticleSets[] = {"pero", "leaves",          "lents",         "notes", "el",
                                     "palm", "bitovie_pribori", "car_particles", "tools"};

// Works on its own copy, so the caller's object keeps its alpha. It changes `colour` and leaves
// the fill handed to ObjectDesc::image alone, which is why a fill can be opaque while its object
// starts at alpha 0.
ObjectDesc withAlpha(ObjectDesc o, uint8_t alpha) {
  o.colour.a = alpha;
  return o;
}

void writeGameScene(const ContentFolder& folder) {
  SceneDesc scene;
  scene.xmlPath = kDir + "layers.xml";

  LayerDesc background("background");
  // The title is the loading screen's: here the category buttons stand
  // over the backdrop's middle, and the pictures cover it whole.
  ObjectDesc backdrop = backdropObject("guess_sound");
  backdrop.name = "background1";
  backdrop.label = " ";
  background.objects.push_back(withAlpha(backdrop, 0));
  background.objects.push_back(withAlpha(
      labelled(ObjectDesc::image("background2", 0, 0, 1920, 1080, {0, 0, 0, 255}), " ", PlaceholderShape::Rectangle),
      0));

  LayerDesc sounds("sounds");
  // Category tones climb by 20 Hz in table order, from 330 for "birds" to 490 for "tools", so they
  // can be told apart by ear.
  double hz = 330;
  for (const GuessSoundSampleCategory& category : guessSoundSampleCategories()) {
    sounds.objects.push_back(ObjectDesc::sound(category.name, hz, 500));
    hz += 20;
  }
  for (int i = 0; i < 3; ++i) sounds.objects.push_back(ObjectDesc::sound("first_soundA" + std::to_string(i), 523, 600));
  for (int i = 0; i < 4; ++i) sounds.objects.push_back(ObjectDesc::sound("first_soundT" + std::to_string(i), 587, 600));
  // Each picture gets a tone and an "_end" tone a fifth higher, at 1.5 times the pitch: "sparrow"
  // has 392 and 588 Hz, "owl" 407 and 610.5. With 18 rows the last base pitch is 392 + 17 * 15 =
  // 647 Hz.
  hz = 392;
  for (const GuessSoundSamplePicture& p : guessSoundSamplePictures()) {
    sounds.objects.push_back(ObjectDesc::sound(p.name, hz, 900));
    sounds.objects.push_back(ObjectDesc::sound(std::string(p.name) + "_end", hz * 1.5, 700));
    hz += 15;
  }

  LayerDesc playing("playing_sound_layer");
  // The backing and the indicator share the centre (130, 130): 30 + 200 / 2 and 60 + 140 / 2. Move
  // or resize them together.
  playing.objects.push_back(
      withAlpha(labelled(ObjectDesc::image("background_playing_sound", 30, 30, 200, 200, {20, 30, 60, 200}), " "), 0));
  playing.objects.push_back(withAlpha(
      labelled(ObjectDesc::image("playing_sound", 60, 60, 140, 140, {250, 220, 60, 255}), "♪", PlaceholderShape::Disc),
      0));
  // Rays and win disc are both centred on the frame at (960, 540), so the rays can turn behind the
  // disc without wobbling.
  playing.objects.push_back(hidden(
      labelled(ObjectDesc::image("win_rays", 560, 140, 800, 800, {255, 230, 120, 160}), " ", PlaceholderShape::Disc)));
  playing.objects.push_back(hidden(
      labelled(ObjectDesc::image("win", 710, 290, 500, 500, {250, 170, 40, 255}), "Молодец!", PlaceholderShape::Disc)));
  playing.objects.push_back(ObjectDesc::sound("win_sound", 784, 800));

  scene.layers = {background, sounds, playing};
  ::writeScene(folder, scene);
}

void writeAnimations(const ContentFolder& folder) {
  // Key points are value, then time, then easing. This one overshoots to 1.1 at 0.3 and settles at
  // 1 at 0.45.
  const std::vector<KeyPoint> showScale = {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.45f, "EASE_IN"}};
  // The two sequences flagged true end in the state they begin in, 360 degrees matching 0 and
  // scale 1 matching 1, so a repeat shows no jump.
  writeAnimationFile(folder, kDir + "animations.xml",
                     {
                         {"showBackground", {{0, 0}, {255, 0.6f}}},
                         {"showBlackBackground", {{0, 0}, {255, 0.5f}}},
                         {"hideBlackBackground", {{255, 0}, {0, 0.5f}}},
                         {"showPlayingSoundBackground", {{0, 0}, {255, 0.3f}}},
                         {"hidePlayingSoundBackground", {{255, 0}, {0, 0.3f}}},
                         {"showEndGameSprite", showScale},
                         {"rotateEndGameSprite", {{0, 0}, {360, 6}}, true},
                         {"hideAll", {{0, 0}, {255, 0.5f}}},
                         {"showRepeatSoundButton", showScale},
                         {"hideRepeatSoundButton", {{1, 0}, {0, 0.3f, "EASE_IN"}}},
                         {"playingSound", {{1, 0}, {1.15f, 0.3f}, {1, 0.6f}}, true},
                         {"showBlackBackgroundForEnd", {{0, 0}, {1, 2.5f}}},
                     });
}

void writeParticles(const ContentFolder& folder) {
  for (int set = 0; set < 9; ++set) {
    for (int i = 0; i < 3; ++i) {
      // Red and blue follow the set, green the picture within it. At the highest indices, 8 and 2,
      // this gives 220, 190 and 80, so no channel wraps in its cast. The casts are needed because
      // brace initialisation rejects narrowing from int.
      const Rgba fill{static_cast<uint8_t>(60 + 20 * set), static_cast<uint8_t>(90 + 50 * i),
                      static_cast<uint8_t>(200 - 15 * set), 255};
      writePlaceholderImage(
          folder.prepare(kDir + "particles_sprite/" + kParticleSets[set] + "/p" + std::to_string(i) + ".png"), 128, 128,
          " ", fill, PlaceholderShape::Disc);
    }
  }
  FleeSettings particles;
  // Names one of the folders filled by the loop above, so renaming "pero" in kParticleSets means
  // changing it here too.
  particles.images = kDir + "particles_sprite/pero";
  particles.mouseRadius = 160;
  particles.count = 60;
  particles.width = 300;
  particles.widthMin = 0.8;
  particles.widthMax = 1.2;
  particles.turnMin = -60;
  particles.turnMax = 60;
  particles.timeToLeave = 0.8;
  particles.returnBlocked = 1;
  particles.timeToReturn = 2;
  writeFleeSettings(folder, kDir + "settings_particles.xml", particles);
}

// The category becomes a folder and the name a file in it, so a row whose category is misspelt
// gets a folder of its own without any error.
void writeCategories(const ContentFolder& folder) {
  for (const GuessSoundSamplePicture& p : guessSoundSamplePictures()) {
    writePlaceholderImage(folder.prepare(kDir + "categories/" + p.category + "/" + p.name + ".png"), 1920, 1080,
                          p.label, p.colour, PlaceholderShape::Rectangle);
  }
}

void writeLoader(const ContentFolder& folder) {
  SceneDesc scene;
  scene.xmlPath = "games_data/loader/layers_guess_sound.xml";
  // The colouring game's loading scene beside it has a layer "video_load" too.
  LayerDesc layer("video_load");
  layer.file = "games_data/loader/layers/video_load_guess_sound.xml";
  ObjectDesc back = backdropObject("guess_sound");
  back.label = "Угадай звук";
  layer.objects.push_back(back);
  scene.layers = {layer};
  ::writeScene(folder, scene);
}

}  // namespace
}  // namespace guess_sound_content

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Reordering rows also changes the category tones.
const std::vector<GuessSoundSampleCategory>& guessSoundSampleCategories() {
  static const std::vector<GuessSoundSampleCategory> categories = {
      {"birds", "Птицы"},
      {"domestic_animals", "Домашние животные"},
      {"wild_animals", "Дикие животные"},
      {"house_electro", "Бытовая техника"},
      {"music", "Музыка"},
      {"hot_animals", "Животные жарких стран"},
      {"toys", "Игрушки"},
      {"transport", "Транспорт"},
      {"tools", "Инструменты"},
  };
  return categories;
}

const std::vector<GuessSoundSamplePicture>& guessSoundSamplePictures() {
  using namespace guess_sound_content;
  // Names must be unique across categories, because the sounds of all pictures lie in one layer. A
  // row inserted in the middle raises the pitch of each row after it by 15 Hz.
  static const std::vector<GuessSoundSamplePicture> pictures = {
      {"birds", "sparrow", {200, 60, 60, 255}, "Воробей"},
      {"birds", "owl", {60, 170, 60, 255}, "Сова"},
      {"birds", "crow", {60, 80, 200, 255}, "Ворона"},
      {"domestic_animals", "cow", {230, 200, 40, 255}, "Корова"},
      {"domestic_animals", "dog", {170, 90, 200, 255}, "Собака"},
      {"wild_animals", "wolf", {40, 190, 190, 255}, "Волк"},
      {"wild_animals", "bear", {150, 90, 40, 255}, "Медведь"},
      {"house_electro", "kettle", {240, 130, 40, 255}, "Чайник"},
      {"house_electro", "vacuum", {100, 100, 110, 255}, "Пылесос"},
      {"music", "drum", {220, 40, 140, 255}, "Барабан"},
      {"music", "guitar", {120, 200, 80, 255}, "Гитара"},
      {"hot_animals", "elephant", {140, 150, 170, 255}, "Слон"},
      {"hot_animals", "lion", {230, 160, 70, 255}, "Лев"},
      {"toys", "rattle", {250, 110, 110, 255}, "Погремушка"},
      {"toys", "top", {90, 120, 250, 255}, "Юла"},
      {"transport", "train", {200, 30, 30, 255}, "Поезд"},
      {"transport", "plane", {80, 160, 230, 255}, "Самолёт"},
      {"tools", "hammer", {120, 60, 30, 255}, "Молоток"},
  };
  return pictures;
}

void writeGuessSoundContent(ContentBuild& build) {
  using namespace guess_sound_content;
  const ContentFolder& folder = build.folder();
  writeGameScene(folder);
  writeAnimations(folder);
  writeParticles(folder);
  writeCategories(folder);
  writeLoader(folder);
  // The target lies outside kDir, in a GUI folder, and keeps its name whichever of the two source
  // fonts is used.
  folder.copyFirstExisting("GUI/Franklin.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
}
