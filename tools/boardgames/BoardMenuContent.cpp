/*
 * Builds the menu layers of a board game, draws their placeholder pictures and writes the
 * animation files. writeBoardMenuContent drives it all: fonts, then animations, then each layer
 * from boardMenuLayers, whose pictures are named and drawn before the layer is moved into the
 * scene. Small helpers (caption, scaled, alpha, captioned) set up single objects, and addButton,
 * addPicker and addLine combine them into a button with its "_text" caption. playerMenuObjects and
 * boardMenuSounds only return objects, for a caller that writes those shared layers itself.
 * Animations and objects are tied by nothing but matching names and counts, so change them
 * together.
 */
#include "tools/boardgames/BoardMenuContent.h"

#include "tools/boardgames/BoardScreenContent.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"

namespace boardcontent {

namespace {

const Rgba kBlue{70, 130, 220, 255};
const Rgba kGreen{90, 190, 110, 255};
const Rgba kRed{220, 80, 80, 255};
const Rgba kGrey{190, 195, 205, 255};
const Rgba kOrange{240, 160, 60, 255};
const Rgba kYellow{250, 220, 90, 255};
// Both games name this one path, which is why the checkers scene also points into "Chess/".
const char* const kFont = "Chess/content/font.ttf";

ObjectDesc caption(const std::string& name, float x, float y, int size, const std::string& words,
                   const std::string& font = kFont) {
  ObjectDesc o;
  o.name = name;
  o.type = "font";
  o.pos = {x, y, 0};
  o.fontFile = font;
  o.fontSize = size;
  o.text = words;
  return o;
}

// Takes the object by value and returns the changed copy, so calls can be nested inside a
// push_back. A scale of 0 hides the object until something grows it.
ObjectDesc scaled(ObjectDesc o, float s) {
  o.scale = {s, s, s};
  return o;
}

ObjectDesc alpha(ObjectDesc o, int a) {
  // Replaces the whole colour, not just its alpha: a tint set earlier is lost and becomes white.
  // The cast is needed because braces refuse to narrow an int variable to a byte.
  o.colour = Rgba{255, 255, 255, static_cast<uint8_t>(a)};
  return o;
}

// A button or icon that its caption (beside or under it) names carries no
// words of its own.
ObjectDesc captioned(ObjectDesc button) { return labelled(button, " ", button.shape); }

// A button and its caption below it, both shrunk until the menu shows them.
void addButton(LayerDesc& layer, const std::string& name, float x, float y, int w, int h, Rgba fill,
               const std::string& words, float scale = 0) {
  layer.objects.push_back(scaled(captioned(ObjectDesc::button(name, x, y, w, h, fill)), scale));
  // The caption sits 40 below the button's lower edge and 10 in from its left: "learn" at 360, 380
  // with height 280 puts "learn_text" at 370, 700.
  layer.objects.push_back(scaled(caption(name + "_text", x + 10, y + h + 40, 32, words), scale));
}

LayerDesc startMenuLayer() {
  LayerDesc layer("start_menu");
  // Three buttons 360 wide, 420 apart, leave gaps of 60 and span x 360 to 1560, which centres the
  // row on x 960.
  addButton(layer, "learn", 360, 380, 360, 280, kBlue, "\xD0\xA3\xD1\x87\xD0\xB8\xD1\x82\xD1\x8C\xD1\x81\xD1\x8F");
  addButton(layer, "play", 780, 380, 360, 280, kGreen, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C");
  addButton(layer, "exit", 1200, 380, 360, 280, kRed, "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4");
  layer.objects.push_back(scaled(labelled(ObjectDesc::button("sound", 1760, 40, 120, 120, kYellow),
                                          "\xD0\x97\xD0\xB2\xD1\x83\xD0\xBA"),  // Звук
                                 0));
  return layer;
}

// A picker button (alpha 255 chosen, 100 not) with its caption; both slide
// with their line.
void addPicker(LayerDesc& layer, const std::string& name, float x, float y, const std::string& words, bool chosen,
               Rgba fill = kBlue, int w = 300) {
  const int a = chosen ? 255 : 100;
  layer.objects.push_back(alpha(captioned(ObjectDesc::button(name, x, y, w, 110, fill)), a));
  // The button is 110 high, so y + 150 leaves the same 40 below it as addButton does. The caption
  // takes the button's alpha, so both look equally chosen or dimmed.
  layer.objects.push_back(alpha(caption(name + "_text", x + 12, y + 150, 28, words), a));
}

LayerDesc paramsMenuLayer() {
  LayerDesc layer("params_menu");
  // Line 1: names (drawn by the menu), the colour switch and the players,
  // each with its caption beside it.
  layer.objects.push_back(captioned(ObjectDesc::button("white", 801, 253, 110, 80, kGrey)));
  layer.objects.push_back(caption("white_text", 820, 230, 24, "\xD0\xA6\xD0\xB2\xD0\xB5\xD1\x82"));
  layer.objects.push_back(captioned(ObjectDesc::image("player1", 77, 200, 50, 50, kBlue)));
  layer.objects.push_back(caption("player1_text", 140, 240, 28, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA 1"));
  layer.objects.push_back(captioned(ObjectDesc::image("player2", 1203, 200, 50, 50, kGreen)));
  layer.objects.push_back(caption("player2_text", 1266, 240, 28, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA 2"));
  // Shares its place with "player2", and "robot_text" with "player2_text". The layer holds both
  // pairs, so the menu has to show one and hide the other or they overlap.
  layer.objects.push_back(captioned(ObjectDesc::image("robot", 1203, 200, 50, 50, kOrange)));
  layer.objects.push_back(caption("robot_text", 1266, 240, 28, "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82"));
  // Line 2: the level (one player) or the table mode, turning, blackout.
  layer.objects.push_back(
      caption("level_text", 77, 540, 32, "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C"));
  // Four pickers 300 wide at steps of 350, leaving gaps of 50. Exactly one of them starts at full
  // alpha, level 2.
  addPicker(layer, "level_easy", 400, 440, "1", false);
  addPicker(layer, "level_medium", 750, 440, "2", true);
  addPicker(layer, "level_hard", 1100, 440, "3", false);
  addPicker(layer, "level_grandmaster", 1450, 440, "4", false);
  // The table mode line reuses the coordinates of the level line, from the caption at 77, 540 to
  // the four picker places, so the two sets must not be visible together. Unlike the levels, these
  // four are not one choice: "mode_horizontal" and "turn" both start chosen.
  layer.objects.push_back(caption("mode_text", 77, 540, 32, "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB"));
  addPicker(layer, "mode_vertical", 400, 440, "||", false, kGreen);
  addPicker(layer, "mode_horizontal", 750, 440, "=", true, kGreen);
  addPicker(layer, "turn", 1100, 440, "\xD0\x9F\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x80\xD0\xBE\xD1\x82", true, kOrange);
  addPicker(layer, "blackout", 1450, 440, "\xD0\xA8\xD1\x82\xD0\xBE\xD1\x80\xD0\xBA\xD0\xB0", false, kOrange);
  // Line 3: the clock and its tempo (all off).
  addPicker(layer, "time", 77, 730, "\xD0\xA7\xD0\xB0\xD1\x81\xD1\x8B", false, kYellow, 200);
  addPicker(layer, "time_classic", 750, 730, "60", false, kYellow);
  addPicker(layer, "time_fast", 1100, 730, "15", false, kYellow);
  addPicker(layer, "time_blitz", 1450, 730, "5", false, kYellow);
  // Fixed: back and play.
  addButton(layer, "back", 77, 910, 200, 100, kGrey, "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4");
  addButton(layer, "play", 1645, 910, 200, 100, kGreen, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C");
  return layer;
}

// A panel line: a wide button at x 1300 and its caption 147 to the right,
// both waiting off screen until the panel slides them in.
void addLine(LayerDesc& layer, const std::string& name, float y, Rgba fill, const std::string& words) {
  layer.objects.push_back(captioned(ObjectDesc::button(name, 1300, y, 80, 80, fill)));
  layer.objects.push_back(caption(name + "_text", 1447, y + 55, 32, words));
}

LayerDesc gameMenuLayer() {
  LayerDesc layer("game_menu");
  layer.objects.push_back(scaled(labelled(ObjectDesc::button("menu", 1790, 30, 100, 100, kGrey),
                                          "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E"),  // Меню
                                 0));
  const std::pair<const char*, const char*> lines[] = {
      {"undo_move", "\xD0\x9E\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C \xD1\x85\xD0\xBE\xD0\xB4"},
      {"draw", "\xD0\x9D\xD0\xB8\xD1\x87\xD1\x8C\xD1\x8F"},
      {"resign", "\xD0\xA1\xD0\xB4\xD0\xB0\xD1\x82\xD1\x8C\xD1\x81\xD1\x8F"},
      {"restart", "\xD0\x97\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBE"},
      {"help", "\xD0\x9F\xD0\xBE\xD0\xB4\xD1\x81\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xBA\xD0\xB0"},
      {"exit", "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4"},
      {"back", "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4"},
  };
  // Runs parallel to lines: the fill at index i belongs to the line at index i, so an entry
  // inserted in one array must go into the other at the same place.
  const Rgba fills[] = {kBlue, kGreen, kRed, kOrange, kYellow, kRed, kGrey};
  // The lines start below the history panel's button (y 150 to 250): the
  // left player's panel brings its lines to the column where that button
  // stands.
  float y = 270;
  // The count 7 is written out here and again in writeMenuAnimations, which makes one
  // "hideShowGameMenu" animation per line; a new line needs both raised. Steps of 110 put the last
  // line at 270 + 6 * 110 = 930, its button ending at 1010.
  for (size_t i = 0; i < 7; ++i, y += 110) addLine(layer, lines[i].first, y, fills[i], lines[i].second);
  return layer;
}

LayerDesc historyMenuLayer() {
  LayerDesc layer("history_menu");
  // Stands at y 150, below the game menu's own "menu" button, which covers y 30 to 130 at the same
  // x. Equal names do not clash, as pictures are stored per layer.
  layer.objects.push_back(scaled(labelled(ObjectDesc::button("menu", 1790, 150, 100, 100, kBlue),
                                          "\xD0\x98\xD1\x81\xD1\x82\xD0\xBE\xD1\x80\xD0\xB8\xD1\x8F"),  // История
                                 0));
  // Two lines, matching the two "hideShowHistoryMenu" animations.
  addLine(layer, "save", 830, kGreen, "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C");
  addLine(layer, "back", 950, kGrey, "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4");
  return layer;
}

LayerDesc dialogLayer() {
  LayerDesc layer("dialog_window");
  layer.objects.push_back(caption("caption", 0, 0, 40, ""));
  // The pair spans x 690 to 1230 with a gap of 100 and is centred on x 960. Both start at scale 0,
  // as the show animations begin there.
  ObjectDesc yes = scaled(ObjectDesc::button("yes", 690, 560, 220, 90, kGreen), 0);
  yes.label = "\xD0\x94\xD0\x90";
  ObjectDesc no = scaled(ObjectDesc::button("no", 1010, 560, 220, 90, kRed), 0);
  no.label = "\xD0\x9D\xD0\x95\xD0\xA2";
  layer.objects.push_back(yes);
  layer.objects.push_back(no);
  return layer;
}

// Animation helpers (seconds): a grow from 0 to 1 after a delay, a shrink,
// a fade between two values, and the click pulse.
AnimationDesc grow(const std::string& name, float delay, float length = 0.35f) {
  // Each key is a value followed by its time. The second key holds the value at 0 until the delay
  // has passed; without it the growth would start at once. With delay 0.2 and the default length
  // the object stays at 0 until 0.2 and reaches 1 at 0.55.
  return AnimationDesc{name, {{0, 0}, {0, delay}, {1, delay + length, "EASE_OUT"}}};
}
AnimationDesc shrink(const std::string& name, float length = 0.3f) {
  return AnimationDesc{name, {{1, 0}, {0, length, "EASE_IN"}}};
}
AnimationDesc fade(const std::string& name, float from, float to, float length) {
  return AnimationDesc{name, {{from, 0}, {to, length}}};
}
AnimationDesc timer(const std::string& name, float length) { return AnimationDesc{name, {{0, 0}, {1, length}}}; }
// Dips to 0.85 and returns to 1, so a button that has been clicked ends at its full size.
AnimationDesc clickPulse() { return AnimationDesc{"clickButton", {{1, 0}, {0.85f, 0.1f}, {1, 0.2f}}}; }

// The paths are fixed to "Chess/", so a run for either game writes the same files with the same
// content. In the start menu "showSoundButton" is the last to finish, at 0.3 + 0.4 = 0.7, and
// "hideExitButton" the last to vanish, at 0.4; keep such an order when changing lengths.
void writeMenuAnimations(const ContentFolder& folder) {
  // Each menu's last show and hide end after the others.
  writeAnimationFile(
      folder, "Chess/start_menu_animations.xml",
      {clickPulse(), fade("showBackgroundStartMenu", 0, 255, 0.4f), fade("hideBackgroundStartMenu", 255, 0, 0.4f),
       grow("showLearnButton", 0), timer("showLearnButtonSound", 0.3f), grow("showPlayButton", 0.1f),
       timer("showPlayButtonSound", 0.4f), grow("showExitButton", 0.2f), grow("showSoundButton", 0.3f, 0.4f),
       shrink("hideLearnButton"), shrink("hidePlayButton"), shrink("hideSoundButton"), shrink("hideExitButton", 0.4f)});
  writeAnimationFile(
      folder, "Chess/player_menu_animations.xml",
      {clickPulse(), grow("showOneButton", 0), grow("showTwoButton", 0.1f), timer("showOneButtonSound", 0.3f),
       timer("showTwoButtonSound", 0.4f), grow("showBackButton", 0.3f, 0.4f), shrink("hideOneButton"),
       shrink("hideTwoButton"), shrink("hideBackButton", 0.4f)});
  writeAnimationFile(
      folder, "Chess/params_menu_animations.xml",
      {clickPulse(), fade("showBackgroundLines", 0, 255, 0.4f), fade("hideBackgroundLines", 255, 0, 0.3f),
       grow("showBackButton", 0.2f), shrink("hideBackButton"), grow("showPlayButton", 0.2f), shrink("hidePlayButton"),
       AnimationDesc{"showParamsLine1", {{-1920, 0}, {0, 0.5f, "EASE_OUT"}}},
       AnimationDesc{"showParamsLine2", {{1920, 0}, {0, 0.55f, "EASE_OUT"}}},
       AnimationDesc{"showParamsLine3", {{-1920, 0}, {0, 0.6f, "EASE_OUT"}}},
       AnimationDesc{"hideParamsLine1", {{0, 0}, {-1920, 0.3f, "EASE_IN"}}},
       AnimationDesc{"hideParamsLine2", {{0, 0}, {1920, 0.35f, "EASE_IN"}}},
       AnimationDesc{"hideParamsLine3", {{0, 0}, {-1920, 0.4f, "EASE_IN"}}}, fade("showEditBox1", 0, 255, 0.4f),
       fade("hideEditBox1", 255, 0, 0.3f)});
  std::vector<AnimationDesc> game{clickPulse(), grow("showMenuButton", 0), shrink("hideMenuButton", 0.2f),
                                  fade("showBackground", 0, 220, 0.3f), fade("hideBackground", 220, 0, 0.3f)};
  // The copy has to be taken before the loop below adds the game menu's lines, so that the history
  // file gets only the five shared animations.
  std::vector<AnimationDesc> history = game;
  for (int i = 1; i <= 7; ++i) {
    game.push_back(AnimationDesc{"hideShowGameMenu" + std::to_string(i),
                                 {{0, 0}, {0, (i - 1) * 0.04f}, {1, (i - 1) * 0.04f + 0.3f, "EASE_OUT"}}});
  }
  for (int i = 1; i <= 2; ++i) {
    history.push_back(AnimationDesc{"hideShowHistoryMenu" + std::to_string(i),
                                    {{0, 0}, {0, (i - 1) * 0.08f}, {1, (i - 1) * 0.08f + 0.3f, "EASE_OUT"}}});
  }
  writeAnimationFile(folder, "Chess/game_menu_animations.xml", game);
  writeAnimationFile(folder, "Chess/history_menu_animations.xml", history);
  writeAnimationFile(folder, "Chess/dialog_window_animations.xml",
                     {clickPulse(), fade("showBackground", 0, 220, 0.3f), fade("hideBackground", 220, 0, 0.4f),
                      grow("showYesButton", 0, 0.3f), grow("showNoButton", 0.1f, 0.35f), shrink("hideYesButton"),
                      shrink("hideNoButton")});
}

}  // namespace

// The order here decides the layers' order numbers, since writeBoardMenuContent counts up from
// kBoardMenuLayerOrder: the start menu gets 600 and the dialog 604.
std::vector<LayerDesc> boardMenuLayers() {
  return {startMenuLayer(), paramsMenuLayer(), gameMenuLayer(), historyMenuLayer(), dialogLayer()};
}

std::vector<ObjectDesc> playerMenuObjects(const std::string& fontFile) {
  std::vector<ObjectDesc> objects;
  const std::pair<const char*, const char*> buttons[] = {
      {"one", "\xD0\x9E\xD0\xB4\xD0\xB8\xD0\xBD \xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA"},
      {"two", "\xD0\x94\xD0\xB2\xD0\xB0 \xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0"}};
  // Two buttons 360 wide, 440 apart, span x 560 to 1360 and are centred on x 960 like the start
  // menu's row.
  float x = 560;
  for (const auto& [name, words] : buttons) {
    // The first letter of the name picks the fill: "one" is blue, anything else green.
    objects.push_back(
        scaled(captioned(ObjectDesc::button(name, x, 380, 360, 280, name[0] == 'o' ? kBlue : kGreen)), 0));
    objects.push_back(scaled(caption(std::string(name) + "_text", x + 10, 720, 32, words, fontFile), 0));
    x += 440;
  }
  return objects;
}

std::vector<ObjectDesc> boardMenuSounds() {
  return {ObjectDesc::sound("show_main_button", 740, 150), ObjectDesc::sound("menu_show", 587, 150),
          ObjectDesc::sound("dialog_show", 698, 200)};
}

void writeBoardMenuContent(ContentBuild& build, const std::string& gameFolder) {
  const ContentFolder& folder = build.folder();
  // Both games read the chess menu files and fonts.
  folder.copyFirstExisting(kFont, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
  folder.copyFirstExisting("Chess/content/HelveticaNeueCyr-Roman.otf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
  writeMenuAnimations(folder);
  int order = kBoardMenuLayerOrder;
  // The temporary vector lives until the loop ends, so its layers can be altered in place and
  // moved out at the bottom.
  for (LayerDesc& layer : boardMenuLayers()) {
    // The game's title above the start menu's buttons.
    if (layer.name == "start_menu") layer.objects.push_back(boardTitlePlate(gameFolder));
    // Pictures go to a folder per layer: "back" and "menu" exist in several
    // menus (and in other writers' layers) with pictures of their own.
    for (ObjectDesc& o : layer.objects) {
      // Captions are font objects and have no picture to draw.
      if (o.type != "image" && o.type != "opacity_button") continue;
      o.fileName = gameFolder + "/img/" + layer.name + "/" + o.name + ".png";
      // An empty label falls back to the object's name. That is why captioned sets a space: the
      // picture then stays free of words.
      writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
    }
    // Must come last for the layer: once moved from, its name and objects can no longer be relied
    // on.
    build.scenes().addLayer(gameFolder + "/game.xml", order++, std::move(layer));
  }
}

}  // namespace boardcontent
