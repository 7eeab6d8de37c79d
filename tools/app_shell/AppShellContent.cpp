#include "tools/app_shell/AppShellContent.h"

#include "tools/action/GuessSoundContent.h"
#include "tools/content/SceneContent.h"

#include <cairo.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

const Rgba kBlue{70, 130, 220, 255};
const Rgba kGreen{90, 190, 110, 255};
const Rgba kOrange{240, 160, 60, 255};
const Rgba kRed{220, 80, 80, 255};
const Rgba kGrey{190, 195, 205, 255};
const Rgba kWhite{250, 250, 250, 255};
const Rgba kYellow{250, 220, 90, 255};

const char* const kBoldFont = "GUI/HelveticaNeueCyr-Bold.otf";
const char* const kLabelFont = "GUI/label.ttf";

void writeFonts(const ContentFolder& folder) {
  folder.copyFirstExisting(kBoldFont, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"});
  folder.copyFirstExisting(kLabelFont, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
}

// The menu's backdrop: 8 px larger on every side than the screen, so that
// the placeholder's darker border shows 8 px wide, with a dark plate in the
// bottom-right corner under the version label that the program draws there
// in white (white on the light blue fill could hardly be read). The plate is
// part of the backdrop's picture, so it fades in with it.
const char* const kMenuBackdrop = "mainMenuZR/img/mainBackground.png";
const Rgba kMenuFill{225, 235, 250, 255};
const Rgba kVersionPlate{30, 60, 120, 255};
// The plate's top-left corner on the screen; it runs past the right and
// bottom edges. The label (about 60 x 12 px, 30 px from the right edge and
// its own height from the bottom) has 15 px of plate around it.
constexpr double kPlateX = 1816, kPlateY = 1042, kPlateRadius = 12;

void writeMenuBackdrop(const ContentFolder& folder) {
  const std::string path = folder.prepare(kMenuBackdrop);
  writePlaceholderImage(path, 1936, 1096, " ", kMenuFill, PlaceholderShape::Rectangle);
  cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    throw std::runtime_error("cannot read " + path);
  }
  cairo_t* cr = cairo_create(picture);
  // In the picture's pixels: it lies 8 px up and left of the screen.
  const double x = kPlateX + 8, y = kPlateY + 8, r = kPlateRadius;
  const double right = cairo_image_surface_get_width(picture) + r, bottom = cairo_image_surface_get_height(picture) + r;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_line_to(cr, right, y);
  cairo_line_to(cr, right, bottom);
  cairo_line_to(cr, x, bottom);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, kVersionPlate.r / 255.0, kVersionPlate.g / 255.0, kVersionPlate.b / 255.0);
  cairo_fill(cr);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(picture, path.c_str());
  cairo_surface_destroy(picture);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// One entry per effect type, in the table's order, its button named after the type.
void writeEffectList(const ContentFolder& folder, const std::vector<EffectListEntry>& entries) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* def = new TiXmlElement("default");
  def->LinkEndChild(new TiXmlText("0"));
  doc.LinkEndChild(def);
  auto add = [&](const EffectListEntry& entry, int shortcut) {
    TiXmlElement* effect = new TiXmlElement("effect");
    auto field = [&](const char* tag, const std::string& text) {
      TiXmlElement* e = new TiXmlElement(tag);
      e->LinkEndChild(new TiXmlText(text));
      effect->LinkEndChild(e);
    };
    field("keyboardShortcut", std::to_string(shortcut));
    field("buttonName", entry.effectType);
    field("effectType", entry.effectType);
    field("settings", entry.settings);
    doc.LinkEndChild(effect);
  };
  int shortcut = 0;
  for (const EffectListEntry& entry : entries) add(entry, shortcut++);
  if (!doc.SaveFile(folder.prepare("settings_fx.xml"))) throw std::runtime_error("cannot write settings_fx.xml");
}

// What a game button says: the game's name in the menu's words, or its type
// for a game without one here.
std::string gameTitle(const std::string& effectType) {
  static const std::map<std::string, std::string> titles = {
      {"lab", "Лаборатория"},
      {"robby", "Робот"},
      {"checkers", "Шашки"},
      {"chess", "Шахматы"},
      {"fish", "Рыбки"},
      {"paint", "Открой картинку"},
      {"particlesDemo", "Огоньки"},
      {"color_paint", "Рисуй светом"},
      {"germs_game", "Микробы"},
      {"live_piano_game", "Пианино"},
      {"football_game", "Футбол"},
      {"funny_balloons_game", "Шарики"},
      {"goodies_game", "Вкусняшки"},
      {"seasons_game", "Времена года"},
      {"right_place_game", "На своё место"},
      {"construction_set", "Конструктор"},
      {"amusing_shapes", "Фигуры"},
      {"puzzles", "Пазлы"},
      {"frogs", "Лягушки"},
      {"buttons", "Пуговицы"},
      {"coloring", "Раскраска"},
      {"guess_sound", "Угадай звук"},
  };
  const auto found = titles.find(effectType);
  return found == titles.end() ? effectType : found->second;
}

std::vector<AnimationDesc> menuAnimations() {
  auto scaleIn = [](const std::string& name, float delay) {
    return AnimationDesc{name, {{0, 0}, {0, delay}, {1.1f, delay + 0.35f, "EASE_OUT"}, {1, delay + 0.5f, "EASE_IN"}}};
  };
  auto soundCue = [](const std::string& name, float delay) { return AnimationDesc{name, {{0, 0}, {1, delay}}}; };
  return {
      {"showLogo1", {{0, 0}, {255, 0.8f, "EASE_OUT"}, {255, 1.6f}, {0, 2.2f, "EASE_IN"}}},
      {"showMainBackground", {{0, 0}, {255, 0.6f, "EASE_OUT"}}},
      scaleIn("showLab", 0.2f),
      scaleIn("showRobby", 0.35f),
      scaleIn("showCheckers", 0.5f),
      scaleIn("showChess", 0.65f),
      soundCue("showLabSound", 0.2f),
      soundCue("showRobbySound", 0.35f),
      soundCue("showCheckersSound", 0.5f),
      soundCue("showChessSound", 0.65f),
      {"showHeadText", {{-200, 0}, {-200, 0.3f}, {60, 0.9f, "EASE_OUT"}}},
      scaleIn("showClose", 0.9f),
      soundCue("showCloseSound", 0.9f),
      {"clickButton", {{1, 0}, {1.1f, 0.1f, "EASE_OUT"}, {1, 0.2f, "EASE_IN"}}},
  };
}

std::vector<AnimationDesc> mascotAnimations() {
  auto blink = [](const std::string& name, float delay) {
    return AnimationDesc{name, {{0, 0}, {0, delay}, {255, delay + 0.2f}, {0, delay + 0.4f}}};
  };
  return {
      blink("fire0Anim", 0.0f),
      blink("fire1Anim", 0.2f),
      blink("fire2Anim", 0.4f),
      {"offsetYRepeat", {{0, 0}, {-15, 1.5f, "EASE_IN_EASE_OUT"}, {0, 3.0f, "EASE_IN_EASE_OUT"}}, true},
      {"lightFlickering", {{255, 0}, {120, 0.3f}, {255, 0.6f}, {200, 1.2f}, {255, 1.8f}}, true},
      {"eyeLidAnim", {{1, 0}, {0.1f, 0.1f}, {1, 0.2f}}},
      {"mouthAnim", {{0, 0}, {255, 0.15f}, {60, 0.3f}, {255, 0.45f}, {0, 0.6f}}, true},
      {"showRobot", {{0, 0}, {1.1f, 1.0f, "EASE_OUT"}}},
      {"talkingRobot", {{0, 0}, {1, 2.0f}}},
      {"clickButton", {{1, 0}, {1.1f, 0.1f, "EASE_OUT"}, {1, 0.2f, "EASE_IN"}}},
  };
}

void writeMainMenu(const ContentFolder& folder, const std::vector<EffectListEntry>& entries) {
  SceneDesc scene;
  scene.xmlPath = "mainMenuZR/game.xml";

  LayerDesc main("main");
  ObjectDesc background = ObjectDesc::image("mainBackground", -8, -8, 1936, 1096, kMenuFill);
  background.fileName = kMenuBackdrop;
  writeMenuBackdrop(folder);
  background.colour.a = 0;
  main.objects.push_back(background);
  ObjectDesc logo = ObjectDesc::image("logo", 660, 340, 600, 400, kYellow);
  logo.label = "Tesmira";
  logo.colour.a = 0;
  main.objects.push_back(logo);
  ObjectDesc close = ObjectDesc::button("button_close", 1790, 30, 100, 100, kRed);
  close.label = "X";
  close.shape = PlaceholderShape::Disc;
  close.scale = {0, 0, 0};
  main.objects.push_back(close);
  ObjectDesc back = ObjectDesc::button("button_return", 30, 30, 100, 100, kGrey);
  back.label = "<";
  back.shape = PlaceholderShape::Disc;
  back.colour.a = 0;
  main.objects.push_back(back);
  main.objects.push_back(ObjectDesc::sound("sound_logo2", 523, 400));

  LayerDesc buttons("buttons");
  const char* names[] = {"lab", "robby", "checkers", "chess"};
  const Rgba colours[] = {kGreen, kOrange, kGrey, kBlue};
  for (int i = 0; i < 4; ++i) {
    ObjectDesc b =
        ObjectDesc::button(std::string("button_game_") + names[i], 170 + i * 420.0f, 390, 320, 320, colours[i]);
    b.label = gameTitle(names[i]);
    b.scale = {0, 0, 0};
    buttons.objects.push_back(b);
  }
  // Second page: one button for every other effect type, in a grid.
  int cell = 0;
  for (const EffectListEntry& entry : entries) {
    if (entry.firstPage) continue;
    const std::string& type = entry.effectType;
    int col = cell % 6, row = cell / 6;
    ObjectDesc b = ObjectDesc::button("button_game_" + std::string(type), 1920 + 110 + col * 290.0f, 200 + row * 240.0f,
                                      250, 190, kWhite);
    b.label = gameTitle(type);
    buttons.objects.push_back(b);
    ++cell;
  }
  ObjectDesc head = ObjectDesc::image("head_text", 560, -200, 800, 120, kWhite);
  head.label = "Выбери игру";
  buttons.objects.push_back(head);
  ObjectDesc labLoad = ObjectDesc::image("lab_load", 860, 760, 200, 60, kGreen);
  labLoad.label = "...";
  labLoad.colour.a = 0;
  buttons.objects.push_back(labLoad);
  buttons.objects.push_back(ObjectDesc::sound("sound_show_button", 784, 120));
  buttons.objects.push_back(ObjectDesc::sound("sound_show_button2", 880, 120));
  buttons.objects.push_back(ObjectDesc::sound("sound_click_button", 1046, 80));

  // The robot stands in the bottom-right corner, below the chess button and
  // left of the version plate: its lamp on its head, its "i" button beside
  // its shoulder, its signal fires under its feet. The menu shows it grown
  // to 1.1 of its size about each part's middle and hovering up to 15 px
  // up, so the parts keep that much room from each other and the buttons.
  LayerDesc bolvik("bolvik");
  ObjectDesc body = ObjectDesc::button("body", 1630, 800, 180, 230, kGrey);
  body.label = " ";  // a face: its eyes and mouth say it is a robot
  bolvik.objects.push_back(body);
  for (const char* eye : {"eyeLeft", "eyeRight"}) {
    ObjectDesc e = ObjectDesc::button(eye, eye[3] == 'L' ? 1655 : 1735, 840, 50, 50, kWhite);
    e.shape = PlaceholderShape::Disc;
    e.label = "o";
    e.colour.a = 0;
    bolvik.objects.push_back(e);
  }
  // Low on the face, clear of the eyes.
  ObjectDesc mouth = ObjectDesc::image("mouth", 1680, 965, 80, 30, kRed);
  mouth.label = " ";
  mouth.colour.a = 0;
  bolvik.objects.push_back(mouth);
  ObjectDesc info = ObjectDesc::button("button_info", 1540, 800, 70, 70, kBlue);
  info.label = "i";
  info.shape = PlaceholderShape::Disc;
  bolvik.objects.push_back(info);
  for (int i = 0; i < 3; ++i) {
    ObjectDesc fire = ObjectDesc::image("fire_" + std::to_string(i), 1665 + i * 40.0f, 1045, 30, 30, kOrange);
    fire.shape = PlaceholderShape::Disc;
    fire.label = " ";
    fire.colour.a = 0;
    bolvik.objects.push_back(fire);
  }
  ObjectDesc light = ObjectDesc::image("light", 1695, 738, 50, 46, kYellow);
  light.shape = PlaceholderShape::Disc;
  light.label = " ";
  bolvik.objects.push_back(light);
  // The robot appears once the heading has landed, growing from nothing
  // (its "show_robot" scales every part): until then no part shows.
  for (ObjectDesc& part : bolvik.objects) part.scale = {0, 0, 0};
  bolvik.objects.push_back(ObjectDesc::sound("show_bolvik", 440, 1200));

  LayerDesc pause("pause");
  ObjectDesc left = ObjectDesc::button("pause_left", -53, 486, 53, 108, kGrey);
  left.label = "||";
  ObjectDesc right = ObjectDesc::button("pause_right", 1920, 486, 53, 108, kGrey);
  right.label = "||";
  pause.objects = {left, right};

  scene.layers = {main, buttons, bolvik, pause};
  writeScene(folder, scene);
  writeAnimationFile(folder, "mainMenuZR/animations.xml", menuAnimations());
  writeAnimationFile(folder, "mainMenuZR/animations_bolvik.xml", mascotAnimations());
}

void writeOptionsPanel(const ContentFolder& folder, const std::string& name) {
  SceneDesc scene;
  scene.xmlPath = "GUI/gameOptions/" + name + "/layers.xml";
  LayerDesc background("games_menu_background");
  ObjectDesc text = ObjectDesc::image("background_text_obj", 360, 140, 1200, 800, Rgba{240, 240, 230, 255});
  static const std::map<std::string, std::string> titles = {
      {"Coloring", gameTitle("coloring")}, {"GuessSound", gameTitle("guess_sound")}, {"WarmUp", "Разминка"}};
  text.label = titles.count(name) != 0 ? titles.at(name) : " ";
  text.colour.a = 0;
  background.objects.push_back(text);

  LayerDesc buttons("games_menu_buttons");
  auto add = [&](const std::string& id, float x, float y, int w, int h, Rgba fill, bool visible) -> ObjectDesc& {
    ObjectDesc b = ObjectDesc::button(id, x, y, w, h, fill);
    b.scale = {0, 0, 0};
    b.colour.a = visible ? 255 : 0;
    buttons.objects.push_back(b);
    return buttons.objects.back();
  };
  if (name == "WarmUp") {
    // Each choice off (grey) and on (green), labelled with what it sets.
    const char* groups[][2] = {{"btn_one_player", "1"}, {"btn_two_player", "2"}};
    for (int i = 0; i < 2; ++i) {
      add(std::string(groups[i][0]) + "_0", 560 + i * 220.0f, 330, 180, 180, kGrey, true).label = groups[i][1];
      add(std::string(groups[i][0]) + "_1", 560 + i * 220.0f, 330, 180, 180, kGreen, true).label = groups[i][1];
    }
    const char* times[][2] = {{"btn_time_inf", "∞"}, {"btn_time_60", "60"}, {"btn_time_30", "30"}};
    for (int i = 0; i < 3; ++i) {
      add(std::string(times[i][0]) + "_0", 560 + i * 220.0f, 560, 180, 180, kGrey, true).label = times[i][1];
      add(std::string(times[i][0]) + "_1", 560 + i * 220.0f, 560, 180, 180, kGreen, true).label = times[i][1];
    }
    add("btn_run_game", 860, 800, 200, 120, kBlue, true).label = "Играть";
  }
  if (name == "GuessSound") {
    const std::vector<GuessSoundSampleCategory>& categories = guessSoundSampleCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
      add(std::string("btn_category_") + categories[i].name, 480 + static_cast<float>(i % 3) * 340.0f,
          250 + static_cast<float>(i / 3) * 240.0f, 280, 200, kOrange, true)
          .label = categories[i].label;
    }
    add("btn_repeat_sound", 1620, 880, 140, 140, kBlue, true).label = "Ещё раз";
  }
  if (name == "Coloring") {
    add("btn_slide_left", 400, 480, 120, 120, kGrey, true).label = "<";
    add("btn_slide_right", 1400, 480, 120, 120, kGrey, true).label = ">";
    add("btn_run_game", 860, 800, 200, 120, kBlue, true).label = "Играть";
  }
  // The colouring game's picture strip fills the middle of the frame: its
  // close button keeps to the top right corner, clear of the strip.
  const bool coloring = name == "Coloring";
  add("btn_close", coloring ? 1790 : 1500, coloring ? 20 : 160, 100, 100, kRed, true).label = "Выход";
  scene.layers = {background, buttons};
  writeScene(folder, scene);

  auto showScale = [](const std::string& id) {
    return AnimationDesc{id, {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.45f, "EASE_IN"}}};
  };
  writeAnimationFile(folder, "GUI/gameOptions/" + name + "/animations.xml",
                     {
                         showScale("show_btn_one_player_0"),
                         showScale("show_btn_two_player_1"),
                         showScale("show_btn_time_inf_1"),
                         showScale("show_btn_time_60_0"),
                         showScale("show_btn_time_30_0"),
                         showScale("show_btn_run_game"),
                         showScale("show_btn_run_game2"),
                         {"showBackground", {{0, 0}, {255, 0.4f, "EASE_OUT"}}},
                         showScale("show_btn_close"),
                         showScale("show_btn_close2"),
                         showScale("show_category"),
                         {"hideGamesOptions", {{1, 0}, {0, 0.4f, "EASE_IN"}}},
                         {"clickCategoryButton", {{1, 0}, {1.2f, 0.15f}, {1, 0.3f}}},
                         // The panel adds these values to the button's scale frame by frame:
                         // a swell and an equal shrink leave the button its size.
                         {"buttonSlideClick", {{0, 0}, {0.02f, 0.05f}, {0, 0.1f}, {-0.02f, 0.15f}, {0, 0.2f}}},
                         {"buttonPlayBangScale", {{0, 0}, {0.03f, 0.06f}, {0, 0.12f}, {-0.03f, 0.18f}, {0, 0.24f}}},
                         {"buttonPlayBangOpacity", {{255, 0}, {150, 0.1f}, {255, 0.25f}}},
                     });
}

void writeButtonSounds(const ContentFolder& folder) {
  SceneDesc scene;
  scene.xmlPath = "GUI/sounds/sound_layers.xml";
  LayerDesc sounds("layer_sound_buttons");
  sounds.objects.push_back(ObjectDesc::sound("button_click", 1046, 80));
  sounds.objects.push_back(ObjectDesc::sound("bang_1", 330, 200));
  sounds.objects.push_back(ObjectDesc::sound("bang_2", 392, 200));
  sounds.objects.push_back(ObjectDesc::sound("bang_3", 294, 200));
  scene.layers = {sounds};
  writeScene(folder, scene);
}

void writeLoader(const ContentFolder& folder) {
  SceneDesc scene;
  scene.xmlPath = "games_data/loader/layers.xml";
  LayerDesc layer("video_load");
  ObjectDesc spinner = ObjectDesc::image("loading_picture", 810, 340, 300, 150, kBlue);
  spinner.label = "Загрузка";
  layer.objects.push_back(spinner);
  scene.layers = {layer};
  writeScene(folder, scene);
}

}  // namespace

void writeAppShellContent(ContentBuild& build, const std::vector<EffectListEntry>& entries) {
  const ContentFolder& folder = build.folder();
  writeFonts(folder);
  writeEffectList(folder, entries);
  writeMainMenu(folder, entries);
  for (const char* panel : {"Coloring", "GuessSound", "WarmUp"}) writeOptionsPanel(folder, panel);
  writeButtonSounds(folder);
  writeLoader(folder);
}
