/*
 * Writes the sample content of the seasons game: one scene of six layers, the animations, the
 * things to collect in three of the seasons, and the settings of the leaves, birds, ducks, water,
 * blur and trail. Layer functions return a LayerDesc for the shared SceneBuilder, but some also
 * write pictures and tones on the way, because layers reuse object names such as "background" and
 * "voice1" and such a file needs a name of its own. The rest goes straight into the content
 * folder. The sky's height, the lake's box, the leaves' limit and the walkers' places are shared
 * constants that keep separately written parts aligned.
 */
#include "tools/action/SeasonsContent.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ofVec2f.h"
#include "ofxXmlSettings.h"
#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/FleeSettings.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/Tone.h"
#include "tools/content/XmlFiles.h"
#include "tools/effects/PaintContent.h"

namespace seasons_content {
namespace {

const char* const kScene = "SeasonsGame/game.xml";
// Ends with a slash because paths are made by plain joining; without it "img/" and the other
// folder names would run into this one.
const char* const kDir = "SeasonsGame/";

const Rgba kSummer{120, 200, 90, 255};
const Rgba kAutumn{230, 140, 50, 255};
const Rgba kWinter{200, 225, 250, 255};
const Rgba kSpring{170, 225, 130, 255};

// Changes the object's colour and not its fill: the picture file keeps its full strength, and an
// object set to 0 can be faded in later. It works on a copy, so the caller's object is unchanged.
ObjectDesc withAlpha(ObjectDesc o, uint8_t alpha) {
  o.colour.a = alpha;
  return o;
}

// A picture object whose name other layers use too: its picture gets a file
// name of its own; `touchUp`, when given, then works on the written picture.
ObjectDesc ownPicture(const ContentFolder& folder, ObjectDesc o, const std::string& file,
                      const std::function<void(const std::string&)>& touchUp = nullptr) {
  // The object keeps the path as seen from the content folder, while the path that prepare returns
  // serves for writing. The object's own name stays as it was.
  o.fileName = std::string(kDir) + "img/" + file + ".png";
  const std::string path = folder.prepare(o.fileName);
  // An empty label is replaced by the object's name, so a picture that should carry no text is
  // given a single space instead.
  writePlaceholderImage(path, o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
  // Must come after the writing, since it edits the finished file in place. Without a touch-up the
  // function object is empty and tests false.
  if (touchUp) touchUp(path);
  return o;
}

// A sound whose name other layers use with another tone: its file gets a
// name of its own.
ObjectDesc ownSound(const ContentFolder& folder, ObjectDesc o, const std::string& file) {
  // The tone and its length still come from the object; the file name alone is new. For spring's
  // "voice1" it is "SeasonsGame/sounds/spring_voice1.wav".
  o.fileName = std::string(kDir) + "sounds/" + file + ".wav";
  writeTone(folder.prepare(o.fileName), o.toneHz, o.toneMs);
  return o;
}

// ---- scenes ------------------------------------------------------------------

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "SeasonsGame/load.xml", "seasons_game", "Времена года", kSummer, kAutumn);
}

// A season's layer: its background (transparent until the season shows it)
// and its voices.
LayerDesc seasonLayer(const std::string& name, const ObjectDesc& background) {
  LayerDesc layer(name + "_background");
  layer.objects.push_back(withAlpha(background, 0));
  // Summer, autumn and winter share these names with the same tones, so they need no files of
  // their own. Change a tone for one season alone and that sound has to go through ownSound, as
  // spring's voices do.
  layer.objects.push_back(ObjectDesc::sound("voice1", 523, 500));
  layer.objects.push_back(ObjectDesc::sound("voice2", 587, 300));
  layer.objects.push_back(ObjectDesc::sound("background_sound", 196, 1500));
  return layer;
}

// The sky band along the top of summer's and winter's pictures.
const int kSkyHeight = 240;

// A season's layer with its name on a sky band along the top.
LayerDesc seasonLayer(const ContentFolder& folder, const std::string& name, const std::string& label, Rgba fill) {
  // The object is called "background" in each season, so the season goes into the file name:
  // "summer_sky" and "winter_sky" do not overwrite each other.
  return seasonLayer(
      name, ownPicture(folder, labelled(ObjectDesc::image("background", 0, 0, 1920, kSkyHeight, fill), label,
                                        PlaceholderShape::Rectangle),
                       name + "_sky"));
}

// Autumn's leaves lie above this line (their window's height); the
// season's title stands below it, between the second and third hedgehogs'
// places, where no leaf reaches and no hedgehog stands.
const int kLeavesBottom = 920;
// With hedgehogs 160 wide standing from 620 and from 1180, the free stretch runs from 780 to 1180,
// and the title fills 800 to 1170. It starts at 955, below kLeavesBottom. Check these numbers
// again when kStands, the hedgehogs' width or the leaves' window changes.
const float kAutumnTitleX = 800, kAutumnTitleY = 955;
const int kAutumnTitleW = 370, kAutumnTitleH = 110;

LayerDesc autumnLayer(const ContentFolder& folder) {
  // Autumn's "background" is just the title and not a sky band; it still goes through seasonLayer,
  // so it starts transparent like the other seasons' backgrounds.
  LayerDesc layer = seasonLayer(
      "autumn", ownPicture(folder,
                           labelled(ObjectDesc::image("background", kAutumnTitleX, kAutumnTitleY, kAutumnTitleW,
                                                      kAutumnTitleH, kAutumn),
                                    "Осень", PlaceholderShape::Rounded),
                           "autumn_title"));
  layer.objects.push_back(ObjectDesc::sound("leaves_sound", 1175, 150));
  return layer;
}

// The lake: a disc in this box of the picture, where the duck swims in
// spring and the water moves.
const float kLakeX = 590, kLakeY = 260;
// The box is wider than high, so the disc's size follows the height: a radius of 317.5 around the
// point 940, 577.5. openLake works out its hole from the same four constants.
const int kLakeW = 700, kLakeH = 635;

// Water and ice are both objects named "lake" in the same box, so the one covers the other
// exactly; `file` keeps their pictures apart, and the fill's alpha makes them more or less clear.
ObjectDesc lake(const ContentFolder& folder, const std::string& file, Rgba fill) {
  return ownPicture(
      folder, labelled(ObjectDesc::image("lake", kLakeX, kLakeY, kLakeW, kLakeH, fill), " ", PlaceholderShape::Disc),
      file);
}

// Draws with `edit` over a picture the placeholder writer wrote.
template <typename Edit>
void editPicture(const std::string& path, Edit edit) {
  // The edited picture replaces the file it was read from, so `edit` works in the picture's own
  // pixels, with 0, 0 at the top left.
  cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface in an error state and not a null pointer, so the status has
  // to be asked, and the surface is destroyed here too.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    throw std::runtime_error("cannot read " + path);
  }
  // An opaque picture reads without alpha: copied onto one with alpha first.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(picture),
                                                        cairo_image_surface_get_height(picture));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  // The context holds its own reference to the picture as its source, so this gives up just the
  // one held here. An `edit` that paints must set a source first, or it would paint with the old
  // picture.
  cairo_surface_destroy(picture);
  edit(cr);
  cairo_destroy(cr);
  // The status is kept and looked at after the surface is destroyed, so a failed write does not
  // leak the surface when it throws.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// Makes the lake's disc transparent in a full-frame picture, a little inside
// its rim, so the lake below (with the water over it) shows through.
void openLake(const std::string& path) {
  editPicture(path, [](cairo_t* cr) {
    // CLEAR sets the covered pixels to fully transparent whatever the source is, so no colour has
    // to be chosen.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The radius is 317.5 less 6, so the meadow overlaps the lake's rim by 6 pixels and no gap
    // opens between the two pictures.
    cairo_arc(cr, kLakeX + kLakeW / 2.0, kLakeY + kLakeH / 2.0, std::min(kLakeW, kLakeH) / 2.0 - 6, 0, 2 * M_PI);
    cairo_fill(cr);
  });
}

LayerDesc commonLayer(const ContentFolder& folder) {
  LayerDesc layer("common");
  // Not passed through withAlpha, unlike the ice and the season pictures, so it does not wait to
  // be faded in. The fill's alpha of 170 makes the picture itself about two thirds opaque.
  layer.objects.push_back(lake(folder, "lake_water", Rgba{60, 140, 220, 170}));
  const std::pair<const char*, double> sounds[] = {
      {"appear_sound", 880},          {"hedgehog_walking_sound", 330}, {"hedgehog_accept_sound", 784},
      {"hedgehog_decline_sound", 220}, {"hedgehog_pain_sound", 262},   {"lake_walk_sound", 392},
      {"well_done_sound", 1047},      {"well_done_voice", 659}};
  // "appear_sound" is also a name in spring, with another tone and length; spring writes its own
  // file, so this one keeps its 880 Hz.
  for (const auto& [name, hz] : sounds) layer.objects.push_back(ObjectDesc::sound(name, hz, 200));
  return layer;
}

LayerDesc winterLayer(const ContentFolder& folder) {
  LayerDesc layer = seasonLayer(folder, "winter", "Зима", kWinter);
  // Lies in the same box as the common layer's water and starts transparent, so the lake is water
  // until the ice is faded in.
  layer.objects.push_back(withAlpha(lake(folder, "lake_ice", Rgba{225, 240, 255, 235}), 0));
  for (const char* name : {"lake_freeze_sound", "snow_clean_sound", "snowman_steps_sound", "snowman_pain_sound",
                           "pick_sound"}) {
    layer.objects.push_back(ObjectDesc::sound(name, 698, 150));
  }
  return layer;
}

LayerDesc springLayer(const ContentFolder& folder) {
  // Built without seasonLayer: the layer's name follows another pattern, the picture fills the
  // frame, and the voices have tones of their own.
  LayerDesc layer("layer_spring_background");
  // The meadow lies over the whole picture but the lake.
  const ObjectDesc meadow = ownPicture(
      folder, labelled(ObjectDesc::image("background", 0, 0, 1920, 1080, kSpring), "Весна", PlaceholderShape::Rectangle),
      "spring_meadow", openLake);
  // The hole for the lake is already cut in the file at this point; the alpha of 0 hides the whole
  // meadow until it is faded in.
  layer.objects.push_back(withAlpha(meadow, 0));
  layer.objects.push_back(withAlpha(
      labelled(ObjectDesc::image("flower", 0, 0, 120, 120, Rgba{250, 210, 40, 255}), "*", PlaceholderShape::Disc), 0));
  // Winter also has an object named "snow", a full-frame one, so this small heap gets its own
  // file.
  layer.objects.push_back(withAlpha(
      ownPicture(folder, labelled(ObjectDesc::image("snow", 0, 0, 220, 150, Rgba{250, 252, 255, 255}), " "),
                 "spring_snow"),
      0));
  // Begins on the lake: the middle of its box is 955, 560, close to the lake's centre at 940,
  // 577.5.
  layer.objects.push_back(withAlpha(
      labelled(ObjectDesc::image("duck", 900, 520, 110, 80, Rgba{240, 160, 40, 255}), "утка"), 0));
  // Same name, pitch and length as in seasonLayer, so it needs no file of its own, unlike the
  // sounds below.
  layer.objects.push_back(ObjectDesc::sound("background_sound", 196, 1500));
  const std::pair<const char*, int> sounds[] = {{"voice1", 400},     {"voice2", 300},        {"voice3", 300},
                                                {"task_complete_sound", 300}, {"appear_sound", 100}, {"melting_sound", 150},
                                                {"duck_sound", 150}, {"duck_sound2", 200},  {"lake_walk", 150}};
  for (const auto& [name, ms] : sounds) {
    layer.objects.push_back(ownSound(folder, ObjectDesc::sound(name, 740, ms), std::string("spring_") + name));
  }
  return layer;
}

// The four season buttons in a row below the title, the exit button in the
// corner; every button grows in (scale 0 in the file).
LayerDesc menuLayer(const ContentFolder& folder) {
  LayerDesc layer("menu");
  ObjectDesc back = backdropObject("seasons_game");
  // ownPicture draws from the label, the shape and the fill, so these are set here along with the
  // name; the fill is the colour that belongs to the game's backdrop.
  back.name = "background";
  back.label = "Времена года";
  back.shape = PlaceholderShape::Rectangle;
  back.fill = backdropColour("seasons_game");
  layer.objects.push_back(ownPicture(folder, back, "menu_background"));
  const std::pair<const char*, std::pair<const char*, Rgba>> buttons[] = {{"play_summer", {"Лето", kSummer}},
                                                                          {"play_autumn", {"Осень", kAutumn}},
                                                                          {"play_winter", {"Зима", kWinter}},
                                                                          {"play_spring", {"Весна", kSpring}}};
  // The buttons start at 180, 600, 1020 and 1440. The last ends at 1740, which leaves 180 free on
  // either side and 120 between neighbours.
  float x = 180;
  for (const auto& [name, look] : buttons) {
    ObjectDesc b = labelled(ObjectDesc::button(name, x, 640, 300, 300, look.second), look.first, PlaceholderShape::Disc);
    // At scale 0 nothing of the button shows until an animation enlarges it, so a new button also
    // needs its entry in animations().
    b.scale = {0, 0, 0};
    layer.objects.push_back(b);
    x += 420;
  }
  ObjectDesc exit = labelled(ObjectDesc::button("exit", 1720, 900, 160, 160, Rgba{230, 110, 90, 255}), "Выход");
  exit.scale = {0, 0, 0};
  layer.objects.push_back(exit);
  // The menu's music is 262 Hz where the seasons' is 196, under the same object name, hence the
  // file of its own.
  layer.objects.push_back(ownSound(folder, ObjectDesc::sound("background_sound", 262, 1500), "menu_background_sound"));
  layer.objects.push_back(ObjectDesc::sound("button_sound", 988, 80));
  return layer;
}

// ---- animations ----------------------------------------------------------------

// Hedgehog i stands at kStands[i] along the bottom edge; the snowman right
// of the lake.
const float kStands[4] = {220, 620, 1180, 1560};
// Ten pixels below kLeavesBottom, so the leaves' window ends above the hedgehogs. With a height of
// 110 they reach down to 1040, inside the frame.
const float kHedgehogY = 930;
const ofVec2f kSnowman(1480, 300);

std::vector<AnimationDesc> animations() {
  const auto grow = popAnimation;
  // A sequence that stays at 0 for the given time: the walker does not turn, yet the animation
  // exists and lasts as long as the walk it goes with.
  const auto still = [](const std::string& name, float seconds) { return AnimationDesc(name, {{0, 0}, {0, seconds}}); };
  std::vector<AnimationDesc> list = {
      grow("showPlaySummerAnimation", 0),
      grow("showPlayAutumnAnimation", 0.1f),
      grow("showPlayWinterAnimation", 0.2f),
      grow("showPlaySpringAnimation", 0.3f),
      grow("showExitAnimation", 0.4f),
      {"exitTimer", {{0, 0}, {1, 0.4f}}},
      {"showBackground", {{0, 0}, {255, 0.8f}}},
      {"hideAnimation", {{255, 0}, {0, 0.8f}}},
      {"showLeaves", {{0, 0}, {255, 0.6f}}},
      {"showSnow", {{0, 0}, {255, 0.6f}}},
      {"appearAnimation", {{0, 0}, {1.15f, 0.3f, "EASE_OUT"}, {1, 0.4f}}},
      {"moveAnimation", {{0, 0}, {1, 0.6f, "EASE_IN_OUT"}}},
      {"rotateAnimation", {{0, 0}, {360, 0.6f}}},
      {"trembleAnimation", {{0, 0}, {12, 0.08f}, {-12, 0.2f}, {0, 0.3f}}},
      still("appearRotateAnimationSnowman", 1.2f),
      still("goAwayRotateAnimationSnowman", 1.2f),
      {"appearRotateAnimationSledge", {{-10, 0}, {0, 1.2f}}},
      {"goAwayRotateAnimationSledge", {{0, 0}, {10, 1.2f}}},
  };
  // The numbers 1 to 4 and the length of 1 second match the hedgehogs' walks in walks(). The
  // snowman's pair above lasts 1.2 seconds, as his walk does; change the lengths together.
  for (int i = 1; i <= 4; ++i) {
    list.push_back(still("appearRotateAnimation" + std::to_string(i), 1.0f));
    list.push_back(still("goAwayRotateAnimation" + std::to_string(i), 1.0f));
  }
  return list;
}

// Here a frame is time, x, y, with the time first, while a frame in animations() begins with the
// value.
std::vector<AnimationDesc2D> walks() {
  std::vector<AnimationDesc2D> list;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    // Hedgehogs come in from the left and leave to the right. The first goes from -300 to 220, the
    // fourth from -480 to 1560; at the end they stand between 2100 and 2280, past the frame's
    // right edge. All take one second, so the farther ones walk faster.
    list.push_back({"appearMoveAnimation" + n, {{0, -300.0f - 60 * i, kHedgehogY}, {1.0f, kStands[i], kHedgehogY}}});
    list.push_back({"goAwayMoveAnimation" + n, {{0, kStands[i], kHedgehogY}, {1.0f, 2100.0f + 60 * i, kHedgehogY}}});
  }
  // The snowman comes from the right and goes back there at an unchanged height, so he does not
  // cross the lake.
  list.push_back({"appearMoveAnimationSnowman", {{0, 2150, kSnowman.y}, {1.2f, kSnowman.x, kSnowman.y}}});
  list.push_back({"goAwayMoveAnimationSnowman", {{0, kSnowman.x, kSnowman.y}, {1.2f, 2300, kSnowman.y}}});
  return list;
}

// ---- object files --------------------------------------------------------------

struct Kind {
  // Becomes the object's name inside its season's folder of object files; the label is the text
  // drawn on the picture.
  const char* name;
  const char* type;
  // Written out as it stands, 0 included, as the "max_num" attribute.
  int maxNum;
  int w, h;
  Rgba fill;
  const char* label;
};

// The name has three uses: it picks the layer for the object files, it goes into
// "settings_<name>.xml", and writeObjectFiles compares it to decide which season lists the
// walkers' frames.
struct Season {
  const char* name;
  std::vector<Kind> kinds;
  // Written as "position" tags in this order. Winter's places also fix where writeSnow draws its
  // drifts, so the two move together.
  std::vector<std::pair<int, int>> places;
};

// Built anew on each call. The places keep clear of the lake's box (590 to 1290 across, 260 to 895
// down): winter's 1000, 990 lies below it, the others to the left or right. Spring has no entry
// and gets no settings file of this kind.
std::vector<Season> seasons() {
  return {
      {"summer",
       {{"apple", "fruit", 3, 110, 110, {220, 40, 40, 255}, "яблоко"},
        {"pear", "fruit", 0, 100, 120, {190, 220, 60, 255}, "груша"},
        {"toadstool", "bad", 1, 100, 100, {160, 60, 180, 255}, "мухомор"}},
       {{260, 380}, {470, 520}, {260, 700}, {1500, 380}, {1700, 520}, {1500, 700}, {1720, 780}}},
      {"autumn",
       {{"acorn", "nut", 2, 90, 110, {150, 100, 40, 255}, "жёлудь"},
        {"cone", "cone", 0, 90, 120, {120, 80, 50, 255}, "шишка"},
        {"rotten_apple", "bad", 1, 100, 100, {110, 90, 60, 255}, "гниль"}},
       {{260, 400}, {470, 560}, {260, 760}, {1500, 400}, {1700, 560}, {1500, 760}}},
      {"winter",
       {{"present", "gift", 2, 110, 110, {220, 60, 80, 255}, "подарок"},
        {"mitten", "clothes", 0, 90, 110, {60, 110, 220, 255}, "варежка"},
        {"icicle", "bad", 1, 60, 130, {170, 220, 250, 255}, "сосулька"}},
       {{260, 400}, {470, 560}, {260, 760}, {1760, 880}, {1000, 990}}},
  };
}

// Fixes the game's folder for writeObjectFile. The settings files list the returned paths, so an
// object has to be written before its season's file is saved.
std::string objectFile(const ContentFolder& folder, const std::string& layer, ObjectDesc o) {
  return writeObjectFile(folder, kDir, layer, o);
}

// A walker's frames: the same picture a shade darker each frame.
std::vector<std::string> walkerFrames(const ContentFolder& folder, const std::string& name, int w, int h, Rgba fill,
                                      const std::string& label) {
  std::vector<std::string> files;
  for (int f = 0; f < 3; ++f) {
    // Starts from the unchanged fill each time, so the shades do not build up: the factors are 10,
    // 9 and 8 tenths, and the hedgehog's red of 120 becomes 120, 108 and 96. The alpha is left
    // alone.
    Rgba shade = fill;
    shade.r = static_cast<uint8_t>(shade.r * (10 - f) / 10);
    shade.g = static_cast<uint8_t>(shade.g * (10 - f) / 10);
    shade.b = static_cast<uint8_t>(shade.b * (10 - f) / 10);
    files.push_back(objectFile(folder, "walkers",
                               labelled(ObjectDesc::image(name + std::to_string(f), 0, 0, w, h, shade), label)));
  }
  return files;
}

// Returns a reference into the caller's vector, so that vector must outlive its use. An unknown
// name throws, since it can come only from a mistake in the code.
const Season& season(const std::vector<Season>& all, const std::string& name) {
  const auto found = std::find_if(all.begin(), all.end(), [&](const Season& s) { return name == s.name; });
  if (found == all.end()) throw std::logic_error("no season " + name);
  return *found;
}

// Winter's snow covers the picture below the sky, so the season's title
// stays readable above it. On the snow a hint says what to do, and a drift
// lies over each place where a thing waits under it: where to begin.
void writeSnow(const ContentFolder& folder, const std::vector<std::pair<int, int>>& places) {
  const Rgba fill{252, 253, 255, 255};
  ObjectDesc snow = withAlpha(
      labelled(ObjectDesc::image("snow", 0, 0, 1920, 1080, fill), "Потри снег пальцем", PlaceholderShape::Rectangle),
      0);
  // Does by hand what ownPicture does, because ownPicture has no way to pass the last argument of
  // writePlaceholderImage. The picture is edited afterwards in the same file.
  snow.fileName = std::string(kDir) + "img/winter_snow.png";
  const std::string path = folder.prepare(snow.fileName);
  writePlaceholderImage(path, snow.w, snow.h, snow.label, fill, snow.shape, 64);
  editPicture(path, [&](cairo_t* cr) {
    // The snow's upper edge: drifts along the foot of the sky band.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, 0, 0);
    // The edge swings between 240 and 256: its highest points touch the foot of the sky band and
    // never enter it. One wave is 240 pixels long, so eight fit the width, and steps of 8 end
    // exactly at 1920.
    for (int x = 0; x <= snow.w; x += 8) cairo_line_to(cr, x, kSkyHeight + 8 + 8 * std::sin(x * 2 * M_PI / 240));
    cairo_line_to(cr, snow.w, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    // A drift: lit from the top left, shaded toward its foot.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const auto& [x, y] : places) {
      // Saved and restored for each place; otherwise the shifts and the flattening would add up
      // from one drift to the next.
      cairo_save(cr);
      cairo_translate(cr, x, y + 5);
      // Turns the circle of radius 95 into a flat heap about 52 pixels high on either side of its
      // middle. For the place 260, 400 it covers 165 to 355 across and roughly 353 to 457 down.
      cairo_scale(cr, 1, 0.55);
      // The small inner circle sits up and to the left and gives the lit spot; the outer one has
      // the radius of the arc below, so the last and darkest colour falls on the rim.
      cairo_pattern_t* shade = cairo_pattern_create_radial(-25, -30, 10, 0, 0, 95);
      // The same colour as `fill`, so the lit part of a drift blends with the snow around it.
      // Change the two together.
      cairo_pattern_add_color_stop_rgb(shade, 0, 252 / 255.0, 253 / 255.0, 1);
      cairo_pattern_add_color_stop_rgb(shade, 0.7, 230 / 255.0, 237 / 255.0, 248 / 255.0);
      cairo_pattern_add_color_stop_rgb(shade, 1, 204 / 255.0, 215 / 255.0, 235 / 255.0);
      cairo_set_source(cr, shade);
      cairo_arc(cr, 0, 0, 95, 0, 2 * M_PI);
      cairo_fill(cr);
      // Gives up the reference held here; the context keeps its own while the pattern is its
      // source.
      cairo_pattern_destroy(shade);
      cairo_restore(cr);
    }
  });
  // The returned path is not needed, as no settings file lists the snow.
  objectFile(folder, "winter", snow);
}

void writeObjectFiles(const ContentFolder& folder) {
  // The walkers come first because the loop below writes their paths into summer's and winter's
  // settings.
  const std::vector<std::string> hedgehog = walkerFrames(folder, "hedgehog", 160, 110, {120, 90, 70, 255}, "ёж");
  const std::vector<std::string> snowman = walkerFrames(folder, "snowman", 180, 260, {240, 245, 255, 255}, "снеговик");
  const std::string sledge =
      objectFile(folder, "walkers", labelled(ObjectDesc::image("sledge", 10, 350, 160, 60, {170, 90, 40, 255}), "санки"));
  for (const Season& season : seasons()) {
    ofxXmlSettings xml;
    for (std::size_t i = 0; i < season.kinds.size(); ++i) {
      const Kind& k = season.kinds[i];
      // Tags of the same name repeat in the file; `which` is the index of the one just added, so
      // the attributes land on this object and not on the first.
      const int which = xml.addValue("object", objectFile(folder, season.name,
                                                          labelled(ObjectDesc::image(k.name, 0, 0, k.w, k.h, k.fill),
                                                                   k.label, PlaceholderShape::Disc)));
      xml.setAttribute("object", "type", std::string(k.type), which);
      xml.setAttribute("object", "max_num", k.maxNum, which);
    }
    for (const auto& [x, y] : season.places) {
      const int which = xml.addTag("position");
      xml.setAttribute("position", "x", x, which);
      xml.setAttribute("position", "y", y, which);
    }
    // Just summer's file lists the hedgehog's frames, and just winter's the snowman's and the
    // sledge; the frames keep their order 0, 1, 2.
    if (std::string(season.name) == "summer") {
      for (const std::string& f : hedgehog) xml.addValue("hedgehog_frame", f);
    }
    if (std::string(season.name) == "winter") {
      for (const std::string& f : snowman) xml.addValue("snowman_frame", f);
      xml.addValue("sledge_path", sledge);
    }
    saveXml(xml, folder, std::string(kDir) + "settings_" + season.name + ".xml");
  }
  // The grounds under every season and the snow: full-frame pictures.
  ObjectDesc summer = labelled(ObjectDesc::image("bottom", 0, 0, 1920, 1080, {150, 205, 110, 255}), " ",
                               PlaceholderShape::Rectangle);
  // Summer's and winter's grounds are both named "bottom", so their pictures get separate file
  // names.
  objectFile(folder, "summer", ownPicture(folder, summer, "summer_bottom"));
  // Starts transparent, unlike summer's ground, so it stays unseen until it is faded in.
  ObjectDesc winter = withAlpha(labelled(ObjectDesc::image("bottom", 0, 0, 1920, 1080, {235, 242, 250, 255}), " ",
                                         PlaceholderShape::Rectangle),
                                0);
  objectFile(folder, "winter", ownPicture(folder, winter, "winter_bottom"));
  // The table made by seasons() lives until this whole statement ends, so the reference to its
  // places stays valid during writeSnow. Storing the result of season() in a reference first would
  // leave it dangling.
  writeSnow(folder, season(seasons(), "winter").places);
}

// ---- effect settings ----------------------------------------------------------

void writeLeaves(const ContentFolder& folder) {
  const Rgba colours[] = {{220, 120, 30, 255}, {200, 60, 30, 255}, {230, 190, 40, 255}};
  for (int i = 0; i < 3; ++i) {
    writePlaceholderImage(folder.prepare(std::string(kDir) + "leaves/leaf" + std::to_string(i) + ".png"), 96, 72, " ",
                          colours[i], PlaceholderShape::Disc);
  }
  FleeSettings leaves;
  // Names the folder and not the single pictures, so it must be the folder the loop above writes
  // into.
  leaves.images = std::string(kDir) + "leaves";
  leaves.mouseRadius = 90;
  leaves.count = 36;
  leaves.width = 90;
  leaves.widthMin = 0.7;
  leaves.widthMax = 1.3;
  leaves.turnMin = -40;
  leaves.turnMax = 40;
  leaves.timeToLeave = 1.5;
  leaves.timeToReturn = 4;
  leaves.windowHeight = kLeavesBottom;
  writeFleeSettings(folder, std::string(kDir) + "settings_leaves.xml", leaves);
}

void writeFlock(const ContentFolder& folder, const std::string& path, int count, const std::string& textures) {
  ofxXmlSettings xml;
  xml.addTag("boids");
  // Until the popTag the values go inside "boids"; without the push they would land beside it at
  // the top level.
  xml.pushTag("boids");
  xml.setValue("num_boids", count);
  xml.setValue("gui_boids_mode", 97);
  // With no textures the tag is left out altogether, since an empty value does not read back as
  // written (see writeBlurMask).
  if (!textures.empty()) xml.setValue("textures", textures);
  xml.setValue("gui_boids_vel", 12);
  xml.setValue("gui_boids_vel_free", 3);
  xml.setValue("gui_boids_too_close", 20);
  xml.setValue("gui_boids_too_close_free", 1);
  xml.setValue("gui_boids_sight", 100);
  xml.setValue("gui_blend_mode", 0);
  xml.setValue("gui_size", 0.04);
  xml.setValue("gui_size_random", 0.8);
  xml.setValue("gui_animation_speed", 0.001);
  xml.popTag();
  saveXml(xml, folder, path);
}

void writeBlurMask(const ContentFolder& folder) {
  ofxXmlSettings xml;
  xml.addTag("ofxBlurMask");
  xml.pushTag("ofxBlurMask");
  xml.setValue("decay", 3);
  // No empty values: an element with empty text does not read back as
  // written, so the file would be refused. The videos are left out (none).
  xml.addTag("blur");
  xml.setAttribute("blur", "r", 1.5);
  xml.setAttribute("blur", "it", 2);
  xml.popTag();
  saveXml(xml, folder, std::string(kDir) + "blurMask.xml");
}

// The particles' colour over their life, from `start` to `end`; the picture
// is multiplied by it, so white keeps the picture's own colour.
void addColourCurve(ofxXmlSettings& xml, Rgba start, Rgba end) {
  // The colours' alpha is not written here: a particle's opacity has a curve of its own, "alpha"
  // in writeTrail.
  xml.addTag("color");
  xml.pushTag("color");
  // The first entry names the pair type and the second takes it over. The two points stand at
  // times 0 and 1, the start and the end of a particle's life.
  for (const auto& [time, c] : {std::pair{0.0, start}, {1.0, end}}) {
    const int which = xml.addTag("point");
    xml.setAttribute("point", "time", time, which);
    xml.setAttribute("point", "r", static_cast<int>(c.r), which);
    xml.setAttribute("point", "g", static_cast<int>(c.g), which);
    xml.setAttribute("point", "b", static_cast<int>(c.b), which);
  }
  xml.popTag();
}

// Like addColourCurve, with one value per point. The pop matches the push, so the caller is back
// at the level it called from and can add curves one after another.
void addCurve(ofxXmlSettings& xml, const std::string& tag, float start, float end) {
  xml.addTag(tag);
  xml.pushTag(tag);
  for (const auto& [time, value] : {std::pair{0.0f, start}, {1.0f, end}}) {
    const int which = xml.addTag("point");
    xml.setAttribute("point", "time", static_cast<double>(time), which);
    xml.setAttribute("point", "value", static_cast<double>(value), which);
  }
  xml.popTag();
}

// The finger's trail in spring: petals from a point, falling apart.
void writeTrail(const ContentFolder& folder) {
  // Used twice, for writing the picture and as the emitter's "image", so the two cannot drift
  // apart.
  const std::string petal = std::string(kDir) + "springGame/petal.png";
  writePlaceholderImage(folder.prepare(petal), 48, 48, " ", Rgba{255, 230, 90, 255}, PlaceholderShape::Disc);
  ofxXmlSettings xml;
  xml.addTag("ofxEmitter");
  xml.pushTag("ofxEmitter");
  xml.setValue("fps", 90);
  // A colon in the name makes nested tags: "osc:type" is the tag type inside osc, and the next
  // line adds id to the same osc.
  xml.setValue("osc:type", 0);
  xml.setValue("osc:id", 0);
  xml.addTag("emitter");
  xml.pushTag("emitter");
  xml.setValue("shape:type", std::string("point"));
  // Together with the next line the middle of a 1920 by 1080 frame.
  xml.setValue("shape:center_x", 960);
  xml.setValue("shape:center_y", 540);
  xml.setValue("colors:color:blend", 1);
  xml.setValue("emission:order", 1);
  xml.setValue("emission:emission_angle", 90);
  xml.setValue("emission:emission_range", 360);
  for (const char* key : {"life", "number", "size", "velocity", "weight", "spin", "zoom", "visibility"}) {
    xml.setValue(std::string("modification:") + key, 100);
  }
  xml.addTag("particles");
  xml.pushTag("particles");
  xml.addTag("particle");
  xml.pushTag("particle");
  xml.setValue("image", petal);
  xml.setValue("life", 10);
  xml.setValue("number", 60);
  // Over its life a petal shrinks from 36 to 10, slows from 2 to 0.5 and fades from 255 to 0, so
  // it is gone from sight before it is removed.
  addCurve(xml, "size", 36, 10);
  addCurve(xml, "velocity", 2, 0.5f);
  addCurve(xml, "alpha", 255, 0);
  // Starts with the petal's own colour, as white changes nothing, and turns pinker: at the end
  // 255, 230, 90 has become about 255, 153, 71.
  addColourCurve(xml, Rgba{255, 255, 255, 255}, Rgba{255, 170, 200, 255});
  addCurve(xml, "weight", 0, 0);
  addCurve(xml, "spin", 3, 1);
  xml.setValue("visibility", 100);
  xml.setValue("size_variation", 20);
  xml.setValue("velocity_variation", 30);
  xml.setValue("angle_type", std::string("random"));
  xml.setAttribute("angle_type", "angle", 360);
  xml.setValue("blend_type", std::string("alpha"));
  // Four pops for the four pushes: particle, particles, emitter, ofxEmitter. A level added above
  // needs its pop here.
  xml.popTag();
  xml.popTag();
  xml.popTag();
  xml.popTag();
  saveXml(xml, folder, std::string(kDir) + "springGame/sunflowertrail.xml");
}

// The flower's two sequences both last 0.5 seconds and end at rest, at scale 1 and angle 0.
// "snowMelting" runs from 100 to 0, not from 255 like the fades in animations().
std::vector<AnimationDesc> springAnimations() {
  return {{"scaleFlower", {{0, 0}, {1.2f, 0.4f, "EASE_OUT"}, {1, 0.5f}}},
          {"rotateFlower", {{0, 0}, {15, 0.15f}, {-15, 0.35f}, {0, 0.5f}}},
          {"snowMelting", {{100, 0}, {0, 0.8f}}}};
}

// The folder must be the one given to writeFlock for the birds. The red rises from 60 over 90 to
// 120, which tells the three frames apart.
void writeBirds(const ContentFolder& folder) {
  for (int f = 0; f < 3; ++f) {
    writePlaceholderImage(folder.prepare(std::string(kDir) + "birds/bird" + std::to_string(f) + ".png"), 64, 40, " ",
                          Rgba{static_cast<uint8_t>(60 + 30 * f), 60, 90, 255}, PlaceholderShape::Rounded);
  }
}

}  // namespace
}  // namespace seasons_content

void writeSeasonsContent(ContentBuild& build) {
  using namespace seasons_content;
  const ContentFolder& folder = build.folder();
  writeEffectShaders(folder);
  writeLoadScene(folder);

  SceneBuilder& scenes = build.scenes();
  // The layers get 10 to 60 in the order of the calls. The common layer with the water has to come
  // before winter's ice and spring's meadow, which lie over it; the menu comes last.
  int order = 0;
  scenes.addLayer(kScene, order += 10, seasonLayer(folder, "summer", "Лето", kSummer));
  scenes.addLayer(kScene, order += 10, autumnLayer(folder));
  scenes.addLayer(kScene, order += 10, commonLayer(folder));
  scenes.addLayer(kScene, order += 10, winterLayer(folder));
  scenes.addLayer(kScene, order += 10, springLayer(folder));
  scenes.addLayer(kScene, order += 10, menuLayer(folder));

  writeAnimationFile(folder, "SeasonsGame/animations.xml", animations(), walks());
  writeObjectFiles(folder);
  writeWaterSettings(folder, "SeasonsGame/settings_water.xml");
  writeLeaves(folder);
  writeBirds(folder);
  writeFlock(folder, "SeasonsGame/boids.xml", 10, std::string(kDir) + "birds");
  writeBlurMask(folder);
  writeAnimationFile(folder, "SeasonsGame/springGame/anim.xml", springAnimations());
  writeFlock(folder, "SeasonsGame/springGame/duckBoids.xml", 3, "");
  writeTrail(folder);
}
