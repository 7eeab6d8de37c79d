/*
 * Describes what surrounds the core's robots and markers on the robot screen: the control pad, the
 * menus and the loading scene, with their animation entries and sounds. Small helpers set how an
 * object rests, see-through by alpha or shrunk to a scale of 0. One function builds each layer;
 * writeRobotScreenContent gives it an order behind or in front of the core's layers, has
 * withOwnPictures draw its pictures and adds it to the shared scene. The loading scene goes to a
 * file of its own, while the animations and sounds are returned for writeRobotContent to merge
 * with the core's.
 */
#include "tools/robot_game/RobotScreenContent.h"

#include <string>
#include <utility>

#include "tools/content/Placeholder.h"
#include "tools/robot_game/RobotContent.h"

namespace robot_screen_content {
namespace {

const Rgba kPanel{46, 58, 74, 255};
const Rgba kBlue{70, 130, 220, 255};
const Rgba kGreen{90, 190, 110, 255};
const Rgba kRed{220, 80, 80, 255};
const Rgba kOrange{249, 137, 12, 255};
const Rgba kYellow{250, 220, 90, 255};
const Rgba kGrey{120, 130, 140, 255};
const Rgba kCaption{30, 36, 46, 255};

// Changes the object's own colour, not `fill`. withOwnPictures draws from `fill`, so the picture
// keeps its full strength while the object rests see-through, and an animation of the alpha can
// bring it in.
ObjectDesc withAlpha(ObjectDesc o, int alpha) {
  o.colour.a = alpha;
  return o;
}

ObjectDesc popped(ObjectDesc o) {  // scaled to 0 until a menu pops it in
  o.scale = {0, 0, 1};
  return o;
}

// A label of one space keeps the picture blank; with an empty label withOwnPictures would draw the
// object's name instead.
ObjectDesc button(const std::string& name, float x, float y, int w, int h, Rgba fill, const std::string& label) {
  ObjectDesc o = ObjectDesc::button(name, x, y, w, h, fill);
  o.label = label;
  return o;
}

ObjectDesc caption(const std::string& name, float x, float y, int w, int h, const std::string& label) {
  ObjectDesc o = ObjectDesc::image(name, x, y, w, h, kCaption);
  o.shape = PlaceholderShape::Rectangle;
  o.label = label;
  return o;
}

ObjectDesc screenPicture(const std::string& name, Rgba fill, const std::string& label) {
  ObjectDesc o = ObjectDesc::image(name, 0, 0, 1920, 1080, fill);
  o.shape = PlaceholderShape::Rectangle;
  o.label = label;
  return o;
}

LayerDesc gameLayer() {
  LayerDesc layer("game");
  layer.objects.push_back(screenPicture("background", Rgba{28, 40, 56, 255}, " "));
  return layer;
}

LayerDesc controllerLayer() {
  LayerDesc layer("controller");
  ObjectDesc pad = ObjectDesc::image("pad", 1540, 180, 370, 720, kPanel);
  pad.shape = PlaceholderShape::Rounded;
  pad.label = " ";
  layer.objects.push_back(pad);
  // The lamps rest at alpha 0; the entries signal1Anim to signal3Anim run from 0 up to 255 and
  // back. They are pushed after the pad, so they lie over it.
  for (auto [name, x] : {std::pair{"signal1", 1600.0f}, std::pair{"signal2", 1695.0f}, std::pair{"signal3", 1790.0f}}) {
    ObjectDesc lamp = withAlpha(ObjectDesc::image(name, x, 200, 50, 50, kYellow), 0);
    lamp.shape = PlaceholderShape::Disc;
    lamp.label = " ";
    layer.objects.push_back(lamp);
  }
  // A cross of 100 pixel buttons set 110 apart: columns at x 1560, 1670 and 1780, rows at y 280,
  // 390 and 500. The middle column's centre, 1670 + 50 = 1720, is also that of the middle lamp,
  // 1695 + 25.
  layer.objects.push_back(button("button_up", 1670, 280, 100, 100, kBlue, "^"));
  layer.objects.push_back(button("button_left", 1560, 390, 100, 100, kBlue, "<"));
  layer.objects.push_back(button("button_pause", 1670, 390, 100, 100, kGrey, "||"));
  layer.objects.push_back(button("button_right", 1780, 390, 100, 100, kBlue, ">"));
  layer.objects.push_back(button("button_down", 1670, 500, 100, 100, kBlue, "v"));
  // Fits between the two switch buttons: the left one ends at 1566 + 80 = 1646, the display runs
  // from 1661 to 1756 and the right one starts at 1772.
  ObjectDesc display = ObjectDesc::image("display", 1661, 627, 95, 79, Rgba{10, 12, 16, 255});
  display.shape = PlaceholderShape::Rectangle;
  display.label = " ";
  layer.objects.push_back(display);
  layer.objects.push_back(button("button_switch_left", 1566, 632, 80, 70, kOrange, "<<"));
  layer.objects.push_back(button("button_switch_right", 1772, 632, 80, 70, kOrange, ">>"));
  layer.objects.push_back(button("button_play", 1566, 760, 150, 110, kGreen, "Пуск"));
  layer.objects.push_back(button("button_clear", 1742, 760, 150, 110, kRed, "Стереть"));
  return layer;
}

LayerDesc addMenuLayer() {
  LayerDesc layer("add_menu");
  // Right of the command strip (x 0 to 95, drawn over this layer) and left
  // of the board's square (from x 420).
  layer.objects.push_back(button("add_robot_button", 108, 20, 96, 96, kGreen, "+"));
  // Ends at 212 + 200 = 412, eight pixels short of the board's square, so there is hardly room for
  // a wider caption.
  layer.objects.push_back(caption("robby_text", 212, 44, 200, 48, "Добавить робота"));
  layer.objects.push_back(popped(button("left_button", 30, 470, 100, 140, kOrange, "<")));
  layer.objects.push_back(popped(button("right_button", 1790, 470, 100, 140, kOrange, ">")));
  return layer;
}

LayerDesc gameMenuLayer() {
  LayerDesc layer("game_menu");
  layer.objects.push_back(caption("menu_text", 1611, 46, 154, 35, "Меню"));
  // Lies exactly on "menu_text", as "return_button" does on "game_menu_button", so one of each
  // pair can take the other's place. Move or resize both of a pair together.
  layer.objects.push_back(withAlpha(caption("return_text", 1611, 46, 154, 35, "Назад"), 0));
  layer.objects.push_back(button("game_menu_button", 1790, 20, 96, 96, kOrange, "≡"));
  layer.objects.push_back(withAlpha(button("return_button", 1790, 20, 96, 96, kOrange, "←"), 0));
  const std::pair<const char*, const char*> items[] = {{"instruction_button", "Инструкция"},
                                                       {"show_history", "История команд"},
                                                       {"show_path_button", "Показать путь"},
                                                       {"close_button", "Закрыть карту"},
                                                       {"description_button", "Описание карты"}};
  // Each caption is a bar that runs on under its button: the game dims a
  // toggle that is off (draws it see-through), and the bar keeps the dimmed
  // pad under it from showing through.
  float y = 200;
  for (auto [name, text] : items) {
    // The rows stand 130 apart, at y 200 to 720. Bar and button share their right edge: 1200 + 580
    // = 1680 + 100 = 1780. The caption is pushed first so that the button is drawn over it.
    layer.objects.push_back(caption(std::string(name) + "_text", 1200, y, 580, 100, text));
    layer.objects.push_back(button(name, 1680, y, 100, 100, kBlue, " "));
    y += 130;
  }
  return layer;
}

LayerDesc mainMenuLayer() {
  LayerDesc layer("main_menu");
  layer.objects.push_back(withAlpha(screenPicture("background", Rgba{34, 52, 74, 255}, " "), 0));
  layer.objects.push_back(popped(button("left_button", 40, 200, 100, 140, kOrange, "<")));
  layer.objects.push_back(popped(button("right_button", 1780, 200, 100, 140, kOrange, ">")));
  const std::pair<const char*, const char*> items[] = {
      {"editor", "Редактор"}, {"sound", "Звук"}, {"instruction", "Инструкция"}, {"exit", "Выход"}};
  // Matched to `items` by index; the loop's limit of 4 covers both arrays.
  const Rgba fills[] = {kBlue, kGreen, kYellow, kRed};
  float x = 300;
  for (int i = 0; i < 4; ++i) {
    layer.objects.push_back(popped(button(std::string("button_") + items[i].first, x, 600, 180, 180, fills[i], " ")));
    // Shifted 40 to the left because the label is 80 wider than the button: for x = 300 both have
    // their centre at 390. The buttons start at 300, 660, 1020 and 1380.
    layer.objects.push_back(
        popped(caption(std::string("label_") + items[i].first, x - 40, 800, 260, 50, items[i].second)));
    x += 360;
  }
  // The picture the editor button shows (drawn by the menu itself).
  layer.objects.push_back(withAlpha(screenPicture("editor", Rgba{240, 240, 230, 255}, "Редактор карт"), 0));
  return layer;
}

LayerDesc infoMapMenuLayer() {
  LayerDesc layer("info_map_menu");
  layer.objects.push_back(withAlpha(screenPicture("background", Rgba{24, 30, 44, 255}, " "), 0));
  layer.objects.push_back(popped(button("button_return", 1330, 910, 150, 120, kOrange, "←")));
  // Centred under its button: 1290 + 115 = 1330 + 75 = 1405. It ends at 1036 + 40 = 1076 on a
  // screen 1080 high, so a caption 50 high, as in the instruction menu, would not fit here.
  layer.objects.push_back(popped(caption("label_return", 1290, 1036, 230, 40, "Назад")));
  layer.objects.push_back(popped(button("button_start", 1600, 910, 150, 120, kGreen, "▶")));
  layer.objects.push_back(popped(caption("label_start", 1560, 1036, 230, 40, "Играть")));
  return layer;
}

LayerDesc instructionMenuLayer() {
  LayerDesc layer("instruction_menu");
  layer.objects.push_back(withAlpha(screenPicture("background", Rgba{20, 26, 38, 255}, " "), 0));
  // The loop below runs to 5 and reads pages[n - 1], so the limit must follow the number of texts.
  const char* pages[] = {"Добавь робота кнопкой «+»", "Перетащи робота на клетку", "Нажимай стрелки на пульте",
                         "Нажми «Пуск»", "Доберись до финиша"};
  for (int n = 1; n <= 5; ++n) {
    // The pages stand side by side, a screen width apart: x is 210, 2130, 4050, 5970 and 7890. The
    // 210 centres a page, (1920 - 1500) / 2, and leaves the arrows room on both sides. The objects
    // are named "1" to "5".
    ObjectDesc page =
        ObjectDesc::image(std::to_string(n), 210.0f + (n - 1) * 1920.0f, 90, 1500, 780, Rgba{230, 236, 244, 255});
    page.shape = PlaceholderShape::Rounded;
    page.label = std::to_string(n) + ". " + pages[n - 1];
    layer.objects.push_back(withAlpha(page, 0));
  }
  layer.objects.push_back(popped(button("left_button", 40, 400, 100, 140, kOrange, "<")));
  layer.objects.push_back(popped(button("right_button", 1780, 400, 100, 140, kOrange, ">")));
  layer.objects.push_back(popped(button("button_return", 240, 900, 120, 110, kOrange, "←")));
  layer.objects.push_back(popped(caption("label_return", 370, 930, 200, 50, "Назад")));
  layer.objects.push_back(popped(button("button_instruction_game", 760, 900, 120, 110, kBlue, " ")));
  layer.objects.push_back(popped(caption("label_instruction_game", 890, 930, 200, 50, "Игра")));
  layer.objects.push_back(popped(button("button_instruction_editor", 1200, 900, 120, 110, kBlue, " ")));
  layer.objects.push_back(popped(caption("label_instruction_editor", 1330, 930, 240, 50, "Редактор")));
  return layer;
}

// The menus of the robot screen name their objects alike ("background",
// "button_return", "label_return", the arrows) with pictures of different
// sizes, while the scene writer names a picture after its object alone: the
// last layer written would set the size for all of them (the map
// information's "Назад" took the instruction menu's taller caption and
// reached below the screen). Each layer's pictures get a folder of its own.
LayerDesc withOwnPictures(const ContentFolder& folder, LayerDesc layer) {
  for (ObjectDesc& o : layer.objects) {
    // An object that already has a file keeps it, and types other than these two get no picture
    // here.
    if (!o.fileName.empty() || (o.type != "image" && o.type != "opacity_button")) continue;
    // The return caption of the map information becomes Robby/img/info_map_menu/label_return.png,
    // apart from the one in the instruction_menu folder. A layer's name therefore has to be
    // unique, and so do the object names within it.
    o.fileName = "Robby/img/" + layer.name + "/" + o.name + ".png";
    writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
  }
  return layer;
}

// Written at once as a scene of its own, not through the build's scene builder, and without
// withOwnPictures.
void writeLoadScene(const ContentFolder& folder) {
  SceneDesc load;
  load.xmlPath = "Robby/load.xml";
  LayerDesc layer("load");
  layer.objects.push_back(screenPicture("background", Rgba{28, 40, 56, 255}, "Робот"));
  ObjectDesc bar = ObjectDesc::image("progress", 460, 900, 1000, 24, kGreen);
  bar.shape = PlaceholderShape::Rectangle;
  bar.label = " ";
  layer.objects.push_back(bar);
  // Starts at the left end of the bar and on its middle line: 890 + 22 = 900 + 12 = 912. The bar
  // itself is centred, (1920 - 1000) / 2 = 460.
  ObjectDesc right = ObjectDesc::image("right", 460, 890, 44, 44, kYellow);
  right.shape = PlaceholderShape::Disc;
  right.label = " ";
  layer.objects.push_back(right);
  load.layers.push_back(layer);
  writeScene(folder, load);
}

// A pop from 0 after `delay` seconds, overshooting a little.
AnimationDesc popIn(const std::string& name, float delay) {
  // The second key holds the 0 until the delay is over. With a delay of 0.5, as for the exit
  // button, the scale stays 0 until 0.5 s, reaches 1.1 at 0.7 s and settles at 1 at 0.8 s.
  return {name, {{0, 0}, {0, delay}, {1.1f, delay + 0.2f, "EASE_OUT"}, {1, delay + 0.3f, "EASE_IN"}}};
}
// Stays at 1 for the delay, then falls to 0 in 0.25 s. Without a delay the first two keys coincide
// at time 0.
AnimationDesc shrink(const std::string& name, float delay = 0) {
  return {name, {{1, 0}, {1, delay}, {0, delay + 0.25f, "EASE_IN"}}};
}
// Runs evenly from 0 to 1; the value matters less than the moment it ends.
AnimationDesc timer(const std::string& name, float seconds) { return {name, {{0, 0}, {1, seconds}}}; }

}  // namespace
}  // namespace robot_screen_content

std::vector<AnimationDesc> robotScreenAnimations() {
  using namespace robot_screen_content;
  // Show and hide entries meet at their ends: the add-robot background rises to 200 and is hidden
  // from 200, the main menu's from 255. Changing one end alone would make the picture jump.
  // Counted from the same start, the three main menu timers end 0.05 s after the right arrow,
  // editor and sound buttons begin to grow, at 0.15, 0.25 and 0.35 s.
  return {
      // Pad lamps: one after the other.
      {"signal1Anim", {{0, 0}, {255, 0.08f}, {0, 0.3f}}},
      {"signal2Anim", {{0, 0}, {0, 0.08f}, {255, 0.16f}, {0, 0.4f}}},
      {"signal3Anim", {{0, 0}, {0, 0.16f}, {255, 0.24f}, {0, 0.5f}}},
      // Add-robot menu (also the in-game menu's dimming).
      {"showAddRobotBackgroundAnim", {{0, 0}, {200, 0.3f, "EASE_OUT"}}},
      {"hideAddRobotBackgroundAnim", {{200, 0}, {0, 0.3f, "EASE_IN"}}},
      {"tapeShowAddMenu", {{0, 0}, {1, 0.5f, "EASE_OUT"}}},
      {"hideLeftRightButtons", {{1, 0}, {0, 0.2f, "EASE_IN"}}},
      // Main menu: the background, then the arrows and buttons one after the
      // other; the exit caption ends last.
      {"showBackgroundMainMenu2", {{0, 0}, {255, 0.3f}}},
      {"hideBackgroundMainMenu", {{255, 0}, {0, 0.3f}}},
      shrink("hideArrows"),
      shrink("hideEditorButton"),
      shrink("hideSoundButton", 0.05f),
      shrink("hideInstructionButton", 0.1f),
      shrink("hideExitButton", 0.15f),
      popIn("showRightArrowButtonMainMenu", 0.1f),
      popIn("showLeftArrowButtonMainMenu", 0.1f),
      popIn("showEditorButton", 0.2f),
      popIn("showSoundButton", 0.3f),
      popIn("showInstructionButton", 0.4f),
      popIn("showExitButton", 0.5f),
      timer("timerSoundButtonRightArrow", 0.15f),
      timer("timerSoundButtonEditor", 0.25f),
      timer("timerSoundButtonOffSound", 0.35f),
      // Map information.
      timer("timerSoundButtonReturn", 0.25f),
      timer("timerSoundButtonStart", 0.35f),
      timer("timerSoundIcon", 0.45f),
      {"showIconMap", {{0, 0}, {0, 0.2f}, {1, 0.5f, "EASE_OUT"}}},
      {"hideBackgroundMapInfoMenu", {{255, 0}, {0, 0.3f}}},
      shrink("hideButtonsMapInfoMenu"),
      // Instructions.
      popIn("showArrowButton", 0.1f),
      // In-game menu: captions slide away and back, the button turns.
      {"hideGameMenuText", {{0, 0}, {1, 0.25f, "EASE_IN"}}},
      {"hideGameMenuButton", {{0, 0}, {1, 0.25f, "EASE_IN"}}},
      {"showReturnText", {{1, 0}, {0, 0.25f, "EASE_OUT"}}},
      {"showReturnButton", {{1, 0}, {0, 0.25f, "EASE_OUT"}}},
      {"hideShowGameMenu1", {{0, 0}, {1, 0.25f, "EASE_OUT"}}},
      {"hideShowGameMenu2", {{0, 0}, {0, 0.05f}, {1, 0.3f, "EASE_OUT"}}},
      {"hideShowGameMenu3", {{0, 0}, {0, 0.1f}, {1, 0.35f, "EASE_OUT"}}},
      {"hideShowGameMenu4", {{0, 0}, {0, 0.15f}, {1, 0.4f, "EASE_OUT"}}},
      {"hideShowGameMenu5", {{0, 0}, {0, 0.2f}, {1, 0.45f, "EASE_OUT"}}},
  };
}

std::vector<ObjectDesc> robotScreenSounds() {
  using namespace robot_screen_content;
  // These are merged into the core's "sounds" layer, so a name must not repeat one from
  // robotCoreLayers.
  const std::pair<const char*, double> tones[] = {{"attach_map_robby_sound", 587},
                                                  {"controller_play_button_sound", 784},
                                                  {"controller_clear_button_sound", 294},
                                                  {"controller_button_sound", 988},
                                                  {"add_robby_sound", 698},
                                                  {"show_menu_sound", 440},
                                                  {"hide_menu_sound", 370}};
  std::vector<ObjectDesc> sounds;
  for (auto [name, hz] : tones) sounds.push_back(ObjectDesc::sound(name, hz, 120));
  return sounds;
}

void writeRobotScreenContent(ContentBuild& build) {
  using namespace robot_screen_content;
  const ContentFolder& folder = build.folder();
  folder.copyFirstExisting("Robby/font/a_lcdnovaobl.ttf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf"});
  // The target keeps its .otf name although the candidates are .ttf files, so the extension does
  // not tell the format.
  folder.copyFirstExisting("Robby/font/HelveticaNeueCyr-Bold.otf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"});
  folder.copyFirstExisting("Robby/font/HelveticaNeueCyr-Medium.otf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
  writeLoadScene(folder);
  const std::string scene = "Robby/game.xml";
  // The orders are relative to the core's 300 to 340: the background and the pad, at 200 and 210,
  // lie behind the robots, and the menus, at 400 to 440, in front. Moving the core's first order
  // moves these too, but more than ten core layers would run into the menus.
  const std::pair<int, LayerDesc> layers[] = {
      {kRobotCoreLayerOrder - 100, gameLayer()},         {kRobotCoreLayerOrder - 90, controllerLayer()},
      {kRobotCoreLayerOrder + 100, addMenuLayer()},      {kRobotCoreLayerOrder + 110, gameMenuLayer()},
      {kRobotCoreLayerOrder + 120, mainMenuLayer()},     {kRobotCoreLayerOrder + 130, infoMapMenuLayer()},
      {kRobotCoreLayerOrder + 140, instructionMenuLayer()}};
  // The array's layers are const, so withOwnPictures works on a copy, and the copy with its file
  // names is what the scene receives.
  for (const auto& [order, layer] : layers) build.scenes().addLayer(scene, order, withOwnPictures(folder, layer));
}
