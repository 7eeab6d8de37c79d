#include "tools/lessons/LessonContent.h"

#include "tools/boardgames/BoardMenuContent.h"
#include "tools/boardgames/BoardScreenContent.h"
#include "tools/content/ObjectLooks.h"
#include "tools/lessons/BoardLessonContent.h"
#include "tools/lessons/PieceLessonScripts.h"

#include <cairo.h>
#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

const Rgba kBoard{120, 84, 60, 255};
const Rgba kBlue{70, 130, 220, 255};
const Rgba kGreen{90, 190, 110, 255};
const Rgba kOrange{240, 160, 60, 255};
const Rgba kRed{220, 80, 80, 255};
const Rgba kGrey{190, 195, 205, 255};
const Rgba kWhite{250, 250, 250, 255};
const Rgba kBlack{40, 40, 48, 255};
const Rgba kYellow{250, 220, 90, 255};

const char* folderOf(LessonGame game) { return game == LessonGame::Chess ? "Chess" : "Checkers"; }

std::string fontOf(LessonGame game) { return std::string(folderOf(game)) + "/content/font.ttf"; }

ObjectDesc text(LessonGame game, const std::string& name, float x, float y, int size, const std::string& words) {
  ObjectDesc o;
  o.name = name;
  o.type = "font";
  o.pos = {x, y, 0};
  o.fontFile = fontOf(game);
  o.fontSize = size;
  o.text = words;
  return o;
}

ObjectDesc pulseScaled(ObjectDesc o, float scale) {
  o.scale = {scale, scale, scale};
  return o;
}

// The lesson board's picture: 8 x 8 cells, light where column + row is even.
void writeBoardPicture(const std::string& path, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      bool light = (column + row) % 2 == 0;
      cairo_set_source_rgb(cr, light ? 0.94 : 0.55, light ? 0.85 : 0.39, light ? 0.71 : 0.27);
      double x0 = width * column / 8.0, y0 = height * row / 8.0;
      cairo_rectangle(cr, x0, y0, width * (column + 1) / 8.0 - x0, height * (row + 1) / 8.0 - y0);
      cairo_fill(cr);
    }
  }
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

const char* boardPicture(LessonGame game) {
  return game == LessonGame::Chess ? "Chess/img/lesson_board.png" : "Checkers/img/lesson_board.png";
}

LayerDesc learnLayer(LessonGame game) {
  LayerDesc layer("learn");
  ObjectDesc board = ObjectDesc::image("board", 540, 170, 842, 840, kBoard);
  board.fileName = boardPicture(game);
  layer.objects.push_back(board);
  layer.objects.push_back(text(game, "stage_text", 560, 60, 40, "\xD0\xAD\xD0\xA2\xD0\x90\xD0\x9F 1"));
  layer.objects.push_back(text(game, "task_decription_text", 560, 120, 32, ""));
  // The small control buttons, each with its label under it, in two rows of
  // two left of the board and above the tutor: right of the board the
  // lessons' trays, toys and animals wait (board columns 9 to 11, down to the
  // board's last row), where a control would be covered and a piece dropped
  // on it would press it.
  const struct {
    const char* name;
    const char* label;
    float x, y;
  } controls[] = {
      {"back_stage", "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4", kControlsX, kControlsY},
      {"repeat_stage", "\xD0\x95\xD1\x89\xD1\x91 \xD1\x80\xD0\xB0\xD0\xB7", kControlsX + kControlsDx, kControlsY},
      {"next_stage", "\xD0\x94\xD0\xB0\xD0\xBB\xD1\x8C\xD1\x88\xD0\xB5", kControlsX, kControlsY + kControlsDy},
      {"exit_learn_task", "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", kControlsX + kControlsDx,
       kControlsY + kControlsDy},
  };
  // A button's own caption names it: its picture carries no words.
  for (const auto& control : controls) {
    std::string base = control.name;
    layer.objects.push_back(labelled(ObjectDesc::button(base + "_btn", control.x, control.y, kControlWidth,
                                                        kControlHeight, base == "exit_learn_task" ? kRed : kBlue),
                                     " "));
    layer.objects.push_back(
        text(game, base + "_text", control.x + 20, control.y + kControlHeight + 36, 28, control.label));
  }
  // The end-of-stage panel's big buttons and the big stage title.
  layer.objects.push_back(labelled(ObjectDesc::button("repeat_stage_big_btn", 560, 440, 360, 200, kBlue), " "));
  layer.objects.push_back(text(game, "repeat_stage_big_text", 600, 680, 36, controls[1].label));
  layer.objects.push_back(labelled(ObjectDesc::button("next_stage_big_btn", 1000, 440, 360, 200, kGreen), " "));
  layer.objects.push_back(text(game, "next_stage_big_text", 1040, 680, 36, controls[2].label));
  layer.objects.push_back(labelled(ObjectDesc::button("exit_learn_task_big_btn", 1000, 440, 360, 200, kRed), " "));
  layer.objects.push_back(text(game, "exit_learn_task_big_text", 1040, 680, 36, controls[3].label));
  ObjectDesc title = text(game, "stage_big_text", 800, 480, 96, "\xD0\xAD\xD0\xA2\xD0\x90\xD0\x9F 1");
  title.colour = Rgba{255, 255, 255, 0};
  layer.objects.push_back(title);
  // Praise: rays behind the win picture, both scaled by the animation. The
  // win disc covers the rays' middle, so the rays carry no words.
  ObjectDesc rays = ObjectDesc::image("winRays", 660, 290, 600, 600, kYellow);
  rays.shape = PlaceholderShape::Disc;
  rays.label = " ";
  layer.objects.push_back(pulseScaled(rays, 0));
  layer.objects.push_back(pulseScaled(labelled(ObjectDesc::image("win", 810, 440, 300, 300, kGreen),
                                               "\xD0\x9C\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB4\xD0\xB5\xD1\x86!",  // Молодец!
                                               PlaceholderShape::Disc),
                                      0));
  // The tape's page arrows start shrunk; the tape pops them up.
  layer.objects.push_back(pulseScaled(labelled(ObjectDesc::button("left_button", 30, 480, 100, 120, kGrey), "<"), 0));
  layer.objects.push_back(
      pulseScaled(labelled(ObjectDesc::button("right_button", 1790, 480, 100, 120, kGrey), ">"), 0));
  // The battery's word would not read at its size: a charge sign instead.
  layer.objects.push_back(labelled(ObjectDesc::image("battery", 0, 0, 70, 90, kGreen), "\xE2\x9A\xA1"));  // ⚡
  // The twelve piece pictures, shared by every piece of their kind, each
  // with the name the lessons teach; the fill tells the colour.
  const std::pair<const char*, const char*> men[] = {
      {"King", "\xD0\x9A\xD0\xBE\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C"},  // Король
      {"Queen", "\xD0\xA4\xD0\xB5\xD1\x80\xD0\xB7\xD1\x8C"},         // Ферзь
      {"Rook", "\xD0\x9B\xD0\xB0\xD0\xB4\xD1\x8C\xD1\x8F"},          // Ладья
      {"Bishop", "\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xBD"},                // Слон
      {"Knight", "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x8C"},                // Конь
      {"Pawn", "\xD0\x9F\xD0\xB5\xD1\x88\xD0\xBA\xD0\xB0"},          // Пешка
  };
  for (const char* colour : {"white", "black"}) {
    for (const auto& [man, word] : men) {
      bool white = std::string(colour) == "white";
      layer.objects.push_back(
          labelled(ObjectDesc::image(std::string(colour) + man, 0, 0, 90, 90, white ? kWhite : kBlack), word,
                   PlaceholderShape::Disc));
    }
  }
  // Checkers men are plain discs; a queen says what it is.
  if (game == LessonGame::Checkers) {
    for (const char* name : {"checkerWhite", "checkerBlack", "checkerWhiteQueen", "checkerBlackQueen"}) {
      bool white = std::string(name).find("White") != std::string::npos;
      bool queen = std::string(name).find("Queen") != std::string::npos;
      layer.objects.push_back(labelled(ObjectDesc::image(name, 0, 0, 90, 90, white ? kWhite : kBlack),
                                       queen ? "\xD0\x94\xD0\xB0\xD0\xBC\xD0\xBA\xD0\xB0" : " ",  // Дамка
                                       PlaceholderShape::Disc));
    }
  }
  return layer;
}

// Toys: sprite strips of four frames, each with its own sound.
const char* const kToys[] = {"bug", "butterfly", "robot_red", "robot_blue", "robot_green"};
// What each toy's frames say.
const char* const kToyWords[] = {
    "\xD0\x96\xD1\x83\xD0\xBA",                                  // Жук
    "\xD0\x91\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0",  // Бабочка
    "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82",                  // Робот
    "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82",
    "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82",
};

// The lessons' spoken explanations, one short tone each.
std::vector<std::string> lessonVoices(LessonGame game) {
  std::vector<std::string> voices;
  if (game == LessonGame::Chess) {
    for (int i = 1; i <= 9; ++i) voices.push_back("mate_1_" + std::to_string(i));
    voices.push_back("mate_1_6_2");
    for (int i = 1; i <= 3; ++i) voices.push_back("mate_2_" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) voices.push_back("mate_3_" + std::to_string(i));
  } else {
    // Checkers lesson 3: stages 1 to 4 with 7, 5, 7 and 4 voices.
    const int counts[] = {7, 5, 7, 4};
    for (int stage = 1; stage <= 4; ++stage) {
      for (int i = 1; i <= counts[stage - 1]; ++i)
        voices.push_back("checkers_" + std::to_string(stage) + "_" + std::to_string(i));
    }
  }
  return voices;
}

LayerDesc soundsLayer(LessonGame game) {
  LayerDesc layer("sounds");
  for (const std::string& voice : lessonVoices(game)) layer.objects.push_back(ObjectDesc::sound(voice, 500, 250));
  const std::pair<const char*, double> tones[] = {
      {"right", 880},   {"click", 1046}, {"menu_back", 523}, {"start_game", 659}, {"click_play", 988},
      {"element", 784}, {"wrong", 220},  {"rebound", 330},   {"move_piece", 440},
  };
  for (const auto& tone : tones) layer.objects.push_back(ObjectDesc::sound(tone.first, tone.second, 150));
  // The board games' menus share this layer.
  for (const ObjectDesc& sound : boardcontent::boardMenuSounds()) layer.objects.push_back(sound);
  for (const ObjectDesc& sound : boardcontent::boardScreenSounds()) layer.objects.push_back(sound);
  double hz = 600;
  for (const char* toy : kToys) {
    layer.objects.push_back(ObjectDesc::sound(std::string(toy) + "_sound", hz, 200));
    hz += 70;
  }
  for (ObjectDesc& voice : boardLessonVoices()) layer.objects.push_back(std::move(voice));
  // The spoken texts of the chess piece lessons: short tones.
  if (game == LessonGame::Chess) {
    for (const std::string& voice : pieceLessonVoices()) layer.objects.push_back(ObjectDesc::sound(voice, 500, 250));
  }
  return layer;
}

LayerDesc robotsLayer() {
  LayerDesc layer("robots");
  const Rgba fills[] = {kGreen, kYellow, kRed, kBlue, kOrange};
  for (size_t i = 0; i < sizeof(kToys) / sizeof(kToys[0]); ++i) {
    ObjectDesc toy = labelled(ObjectDesc::image(kToys[i], 0, 0, 160, 160, fills[i]), kToyWords[i]);
    toy.type = "animation_sprite";
    toy.frameSize = 160;
    toy.frames = 4;
    toy.frameDuration = 120;
    layer.objects.push_back(toy);
  }
  return layer;
}

// The tutor stands left of the board.
LayerDesc bolvikLayer() {
  LayerDesc layer("bolvik");
  // The body carries the face (eyes, then the mouth that shows while the
  // tutor speaks); none of the figure's parts carries words. The button on
  // its chest, which has the tutor say the task again, says so (the stage's
  // own "again" button is another one).
  layer.objects.push_back(labelled(ObjectDesc::image("body", 160, 560, 260, 360, kGrey), " "));
  layer.objects.push_back(labelled(ObjectDesc::image("eyeLeft", 210, 620, 60, 60, kWhite), " "));
  layer.objects.push_back(labelled(ObjectDesc::image("eyeRight", 310, 620, 60, 60, kWhite), " "));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("mouth", 240, 730, 100, 30, kRed), " ")));
  for (int i = 0; i < 3; ++i) {
    layer.objects.push_back(
        labelled(ObjectDesc::image("fire_" + std::to_string(i), 200 + i * 70.0f, 930, 40, 40, kOrange), " ",
                 PlaceholderShape::Disc));
  }
  layer.objects.push_back(labelled(ObjectDesc::button("repeat_task_btn", 230, 800, 120, 90, kBlue),
                                   "\xD0\x9F\xD0\xBE\xD0\xB2\xD1\x82\xD0\xBE\xD1\x80\xD0\xB8"));  // Повтори
  return layer;
}

LayerDesc playerMenuLayer(LessonGame game) {
  LayerDesc layer("player_menu");
  // Shrunk like the player buttons: the layer is drawn under the start menu,
  // and "back" only answers once a menu of this layer has grown it.
  layer.objects.push_back(pulseScaled(labelled(ObjectDesc::button("back", 40, 40, 120, 120, kGrey), " "), 0));
  layer.objects.push_back(
      pulseScaled(text(game, "back_text", 40, 200, 28, "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4"), 0));
  // The board games' player menu shares this layer ("back" serves both).
  for (const ObjectDesc& o : boardcontent::playerMenuObjects(fontOf(game))) layer.objects.push_back(o);
  return layer;
}

int cardCount(LessonGame game) { return game == LessonGame::Chess ? 10 : 3; }

LayerDesc cardsLayer(LessonGame game) {
  LayerDesc layer("learn_tasks");
  const Rgba fills[] = {kBlue, kGreen, kOrange, kYellow, kRed};
  for (int i = 1; i <= cardCount(game); ++i) {
    bool chess = game == LessonGame::Chess;
    // The tape writes the card's caption under it.
    layer.objects.push_back(labelled(
        ObjectDesc::button("task" + std::to_string(i), 0, 0, chess ? 240 : 400, chess ? 200 : 220, fills[(i - 1) % 5]),
        " "));
  }
  return layer;
}

// Captions of the cards (UTF-8).
const char* const kChessCaptions[] = {
    "\xD0\x94\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB0",                    // Доска
    "\xD0\x9B\xD0\xB8\xD0\xBD\xD0\xB8\xD0\xB8",                    // Линии
    "\xD0\xA4\xD0\xB8\xD0\xB3\xD1\x83\xD1\x80\xD1\x8B",            // Фигуры
    "\xD0\x9B\xD0\xB0\xD0\xB4\xD1\x8C\xD1\x8F",                    // Ладья
    "\xD0\x9F\xD0\xB5\xD1\x88\xD0\xBA\xD0\xB0",                    // Пешка
    "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x8C",                            // Конь
    "\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xBD",                            // Слон
    "\xD0\xA4\xD0\xB5\xD1\x80\xD0\xB7\xD1\x8C",                    // Ферзь
    "\xD0\x9A\xD0\xBE\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C",            // Король
    "\xD0\xA8\xD0\xB0\xD1\x85 \xD0\xB8 \xD0\xBC\xD0\xB0\xD1\x82",  // Шах и мат
};
const char* const kCheckersCaptions[] = {
    "\xD0\x94\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB0",  // Доска
    "\xD0\x9B\xD0\xB8\xD0\xBD\xD0\xB8\xD0\xB8",  // Линии
    "\xD0\xA5\xD0\xBE\xD0\xB4\xD1\x8B",          // Ходы
};

void writeLessonList(const ContentFolder& folder, LessonGame game) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("learn_tasks");
  doc.LinkEndChild(root);
  for (int i = 1; i <= cardCount(game); ++i) {
    TiXmlElement* card = new TiXmlElement("task" + std::to_string(i));
    card->SetAttribute("offsetX", 0);
    card->SetAttribute("offsetY", 0);
    card->SetAttribute("name", game == LessonGame::Chess ? kChessCaptions[i - 1] : kCheckersCaptions[i - 1]);
    root->LinkEndChild(card);
  }
  std::string path = std::string(folderOf(game)) + "/learns/tasks.xml";
  if (!doc.SaveFile(folder.prepare(path))) throw std::runtime_error("cannot write " + path);
}

AnimationDesc grow(const std::string& name, float delay, float length = 0.4f) {
  return AnimationDesc{name, {{0, 0}, {0, delay}, {1, delay + length, "EASE_OUT"}}};
}
AnimationDesc shrink(const std::string& name, float length = 0.3f) {
  return AnimationDesc{name, {{1, 0}, {0, length, "EASE_IN"}}};
}
AnimationDesc clickPulse() { return AnimationDesc{"clickButton", {{1, 0}, {0.85f, 0.1f}, {1, 0.2f}}}; }

std::vector<AnimationDesc> baseAnimations() {
  return {
      grow("showBoard", 0, 0.5f),
      shrink("hideBoard", 0.4f),
      grow("showTaskText", 0.2f),
      grow("showBackButton", 0.3f),
      grow("showRepeatButton", 0.35f),
      grow("showNextButton", 0.4f),
      grow("showExitButton", 0.45f),
      shrink("hideElement"),
      clickPulse(),
      {"showStage", {{0, 0}, {255, 0.3f}, {255, 1.2f}, {0, 1.6f}}},
      {"showRight", {{0, 0}, {1, 0.3f, "EASE_OUT"}, {1, 1.5f}, {0, 1.8f}}},
      {"showRightSound", {{0, 0}, {1, 0.3f}}},
      {"showEndTaskBgr", {{0, 0}, {0.7f, 0.4f}}},
      {"showEndTaskButtons", {{0, 0}, {0, 0.2f}, {1, 0.6f, "EASE_OUT"}}},
      {"hideEndTask", {{1, 0}, {0, 0.4f, "EASE_IN"}}},
  };
}

std::vector<AnimationDesc> chooserAnimations() {
  return {grow("showBackButton", 0), shrink("hideBackButton"), clickPulse()};
}

std::vector<AnimationDesc> tapeAnimations() {
  return {
      {"showLearnTapeBackgroundAnim", {{0, 0}, {200, 0.4f}}},
      {"hideLearnTapeBackgroundAnim", {{200, 0}, {0, 0.4f}}},
      grow("showRotateButton", 0, 0.3f),
      {"tapeShowAddMenu", {{0, 0}, {1, 0.6f}}},
      shrink("hideLeftRightButtons", 0.3f),
      clickPulse(),
  };
}

std::vector<AnimationDesc> tutorAnimations() {
  // The fires light in turn; fire 0's sequence ends last and restarts all three.
  auto fire = [](const std::string& name, float delay) {
    return AnimationDesc{name, {{0, 0}, {0, delay}, {255, delay + 0.3f}, {0, delay + 0.6f}, {0, 1.8f}}};
  };
  AnimationDesc hover{"offsetYRepeat", {{0, 0}, {-12, 1.0f, "EASE_IN_OUT"}, {0, 2.0f, "EASE_IN_OUT"}}, true};
  AnimationDesc mouth{"mouthAnim", {{0, 0}, {255, 0.15f}, {60, 0.3f}}, true};
  return {
      fire("fire2Anim", 0.0f),
      fire("fire1Anim", 0.4f),
      fire("fire0Anim", 0.8f),
      hover,
      {"eyeLidAnim", {{1, 0}, {0.1f, 0.08f}, {1, 0.18f}}},
      mouth,
      grow("showRobot", 0, 0.6f),
      shrink("hideRobot", 0.5f),
      clickPulse(),
  };
}

// A script name lasting `length` seconds (only its end matters).
AnimationDesc scriptName(const std::string& name, float length) { return AnimationDesc{name, {{0, 0}, {1, length}}}; }

// Chess lesson 10. Names started together end in the order the lesson
// handles them; every hide ends before the next board is built.
std::vector<AnimationDesc> checkAndMateScript() {
  const std::pair<const char*, float> names[] = {
      {"mate_1_1_show", 0.5f},
      {"mate_1_1_start", 0.3f},
      {"mate_1_1_showFigures", 0.5f},
      {"mate_1_1_end", 2.0f},
      {"mate_1_2_start", 0.3f},
      {"mate_1_2_moveKingUp", 0.5f},
      {"mate_1_2_hideFigures", 2.0f},
      {"mate_1_2_moveKingBack", 2.2f},
      {"mate_1_2_end", 2.4f},
      {"mate_1_3_start", 0.3f},
      {"mate_1_3_moveUp", 0.5f},
      {"mate_1_3_offLight", 2.0f},
      {"mate_1_3_hideFigures", 2.5f},
      {"mate_1_3_moveBack", 2.7f},
      {"mate_1_3_end", 2.9f},
      {"mate_1_4_start", 0.3f},
      {"mate_1_4_moveUp", 0.5f},
      {"mate_1_4_offLight", 1.2f},
      {"mate_1_4_hideFigures", 2.0f},
      {"mate_1_4_end", 2.4f},
      {"mate_1_5_start", 0.3f},
      {"mate_1_5_moveKing", 0.5f},
      {"mate_1_5_moveRook", 0.6f},
      {"mate_1_5_end", 2.0f},
      {"mate_1_6_start", 0.3f},
      {"mate_1_6_move", 0.5f},
      {"mate_1_6_end", 2.0f},
      {"mate_1_6_2_start", 0.3f},
      {"mate_1_6_2_move", 0.5f},
      {"mate_1_6_2_end", 1.8f},
      {"mate_1_7_start", 0.3f},
      {"mate_1_7_end", 1.0f},
      {"mate_1_8_start", 0.3f},
      {"mate_1_8_end", 1.5f},
      {"mate_1_9_start", 0.3f},
      {"mate_1_end", 1.5f},
      {"mate_2_1_show", 0.5f},
      {"mate_2_1_start", 0.3f},
      {"mate_2_1_queenLight", 0.5f},
      {"mate_2_1_blackFiguresLight", 1.5f},
      {"mate_2_1_blackKingLight", 2.5f},
      {"mate_2_1_end", 3.5f},
      {"mate_2_2_start", 0.3f},
      {"mate_2_2_end", 1.5f},
      {"mate_2_3_start", 0.3f},
      {"mate_2_3_end", 1.5f},
      {"mate_3_1_show", 0.5f},
      {"mate_3_1_start", 0.3f},
      {"mate_3_1_whitePawnLight", 0.5f},
      {"mate_3_1_whiteKingLight", 1.2f},
      {"mate_3_1_whiteRookLight", 1.9f},
      {"mate_3_1_whitePawnsLight", 2.6f},
      {"mate_3_1_end", 3.3f},
      {"mate_3_2_start", 0.3f},
      {"mate_3_2_end", 1.5f},
  };
  std::vector<AnimationDesc> script;
  for (const auto& entry : names) script.push_back(scriptName(entry.first, entry.second));
  return script;
}

// Checkers lesson 3. Names started together end in the order the lesson
// handles them; every hide ends before the next board is built, and each
// timed slide (0.5 to 2 s) has arrived before the name that follows it ends.
// "checkers_2_3_move1" plays from the sequence "checkers_2_3_start".
std::vector<AnimationDesc> checkersMovesScript() {
  const std::pair<const char*, float> names[] = {
      // Stage 1: the start position, then the child sets it up.
      {"checkers_1_1_start", 0.3f},
      {"checkers_1_1_show", 0.5f},
      {"checkers_1_1_end", 2.0f},
      {"checkers_1_2_show", 0.5f},
      {"checkers_1_3_start", 1.0f},
      {"checkers_1_3_showHorizon_1", 0.3f},
      {"checkers_1_3_showHorizon_2", 0.6f},
      {"checkers_1_3_showHorizon_3", 0.9f},
      {"checkers_1_3_showHorizon_4", 1.2f},
      {"checkers_1_3_showHorizon_5", 1.5f},
      {"checkers_1_3_showHorizon_6", 1.8f},
      {"checkers_1_3_hideHorizon", 2.1f},
      {"checkers_1_3_end", 2.4f},
      {"checkers_1_4_start", 0.5f},
      {"checkers_1_5_start", 0.3f},
      {"checkers_1_6_start", 0.5f},
      {"checkers_1_7_start", 0.5f},
      {"checkers_1_7_end", 1.0f},
      // Stage 2: a step, crowning, the queen's moves, then the two exercises.
      {"checkers_2_1_start", 0.3f},
      {"checkers_2_1_move", 0.3f},
      {"checkers_2_1_end", 1.5f},
      {"checkers_2_2_start", 0.3f},
      {"checkers_2_2_horizon", 0.3f},
      {"checkers_2_2_move", 0.8f},
      {"checkers_2_2_toQueen", 0.6f},
      {"checkers_2_2_end", 2.5f},
      {"checkers_2_3_start", 0.3f},
      {"checkers_2_3_move2", 2.0f},
      {"checkers_2_3_move3", 3.7f},
      {"checkers_2_3_end", 6.0f},
      {"checkers_2_4_start", 0.5f},
      {"checkers_2_4_hide", 0.3f},
      {"checkers_2_5_start", 0.6f},
      {"checkers_2_5_good", 0.5f},
      {"checkers_2_5_end", 1.5f},
      // Stage 3: three capture demonstrations, then four capture exercises.
      {"checkers_3_1_start", 0.3f},
      {"checkers_3_1_light", 0.3f},
      {"checkers_3_1_lightFalse", 0.6f},
      {"checkers_3_1_move", 1.0f},
      {"checkers_3_1_hide", 2.0f},
      {"checkers_3_1_end", 3.0f},
      {"checkers_3_2_start", 0.3f},
      {"checkers_3_2_light", 0.3f},
      {"checkers_3_2_lightFalse", 0.6f},
      {"checkers_3_2_move1", 1.0f},
      {"checkers_3_2_hide1", 1.0f},
      {"checkers_3_2_move2", 2.2f},
      {"checkers_3_2_hide2", 1.0f},
      {"checkers_3_2_end", 3.8f},
      {"checkers_3_3_start", 0.3f},
      {"checkers_3_3_lighted", 0.3f},
      {"checkers_3_3_move1", 0.6f},
      {"checkers_3_3_hide1", 2.1f},
      {"checkers_3_3_move2", 2.8f},
      {"checkers_3_3_hide2", 3.5f},
      {"checkers_3_3_end", 5.2f},
      {"checkers_3_4_start", 0.5f},
      {"checkers_3_4_hide", 0.3f},
      {"checkers_3_5_start", 0.6f},
      {"checkers_3_5_hide", 0.3f},
      {"checkers_3_6_start", 0.6f},
      {"checkers_3_6_hide", 0.3f},
      {"checkers_3_7_start", 0.6f},
      {"checkers_3_7_speek", 0.5f},
      {"checkers_3_7_end", 1.5f},
      // Stage 4: how a game ends.
      {"checkers_4_1_start", 0.3f},
      {"checkers_4_1_move", 0.3f},
      {"checkers_4_1_hide", 1.0f},
      {"checkers_4_1_end", 2.0f},
      {"checkers_4_2_start", 0.3f},
      {"checkers_4_2_light", 0.3f},
      {"checkers_4_2_end", 2.0f},
      {"checkers_4_3_start", 0.3f},
      {"checkers_4_3_end", 1.5f},
      {"checkers_4_4_start", 0.3f},
      {"checkers_4_4_end", 1.5f},
  };
  std::vector<AnimationDesc> script;
  for (const auto& entry : names) script.push_back(scriptName(entry.first, entry.second));
  return script;
}

}  // namespace

std::vector<LayerDesc> lessonLayers(LessonGame game) {
  return {learnLayer(game), soundsLayer(game), robotsLayer(), bolvikLayer(), playerMenuLayer(game), cardsLayer(game)};
}

void writeLessonContent(ContentBuild& build, LessonGame game) {
  const ContentFolder& folder = build.folder();
  const std::string dir = folderOf(game);
  folder.copyFirstExisting(fontOf(game), {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
  writeLessonList(folder, game);
  writeBoardPicture(folder.prepare(boardPicture(game)), 842, 840);
  writeAnimationFile(folder, dir + "/learns/animations_tasks.xml", baseAnimations());
  writeAnimationFile(folder, dir + "/learn_menu_animations.xml", chooserAnimations());
  writeAnimationFile(folder, dir + "/learns/animations.xml", tapeAnimations());
  if (game == LessonGame::Chess)
    writeAnimationFile(folder, "Chess/learns/tasks/animations_task10.xml", checkAndMateScript());
  if (game == LessonGame::Checkers)
    writeAnimationFile(folder, "Checkers/learns/tasks/animations_task3.xml", checkersMovesScript());
  // Both games' tutors read the chess file.
  writeAnimationFile(folder, "Chess/learns/animations_bolvik.xml", tutorAnimations());
  writeBoardLessonScripts(folder, game == LessonGame::Chess);
  if (game == LessonGame::Chess) writePieceLessonScripts(folder);
  const std::string scene = dir + "/game.xml";
  int order = kLessonLayerOrder;
  for (LayerDesc& layer : lessonLayers(game)) build.scenes().addLayer(scene, order++, std::move(layer));
}
