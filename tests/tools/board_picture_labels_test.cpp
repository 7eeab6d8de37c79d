// The words a child reads on the placeholder pictures of the chess and
// checkers screens and their lessons, as the writers print them: the
// system's own words or nothing, never a program's name for a picture, and
// nothing on a button whose caption beside or under it names it.

#include "tools/boardgames/BoardHudContent.h"
#include "tools/boardgames/BoardMenuContent.h"
#include "tools/boardgames/BoardScreenContent.h"
#include "tools/lessons/LessonContent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace board_picture_labels {

struct Layer {
  std::string where;  // "<game>: <layer>"
  LayerDesc layer;
};

std::vector<Layer> layersShown() {
  std::vector<Layer> layers;
  for (const char* game : {"Chess", "Checkers"}) {
    const bool checkers = std::string(game) == "Checkers";
    for (LayerDesc& layer : lessonLayers(checkers ? LessonGame::Checkers : LessonGame::Chess)) {
      layers.push_back({game + std::string(": ") + layer.name, std::move(layer)});
    }
    for (LayerDesc& layer : boardcontent::boardMenuLayers()) {
      if (layer.name == "start_menu") layer.objects.push_back(boardcontent::boardTitlePlate(game));
      layers.push_back({game + std::string(": ") + layer.name, std::move(layer)});
    }
    LayerDesc hud = boardcontent::smallBoardLayer(checkers);
    layers.push_back({game + std::string(": ") + hud.name, std::move(hud)});
  }
  return layers;
}

// A picture the writers draw as a placeholder (not one given a file of its own).
bool isPlaceholder(const ObjectDesc& o) {
  static const std::set<std::string> kinds{"image", "button", "opacity_button", "rotation_button", "animation_sprite"};
  return kinds.count(o.type) > 0 && o.fileName.empty();
}

// The words printed on the placeholder: its label, else its name.
std::string printed(const ObjectDesc& o) { return o.label.empty() ? o.name : o.label; }

bool blank(const std::string& words) { return words.find_first_not_of(' ') == std::string::npos; }

bool latinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Words a child reads as the program's own: a word of two or more Latin
// letters or one joined by "_" ("next_stage_btn", "eyeLeft", "fire_0",
// "task1", "ball.png"). The system speaks Russian; single letters, digits
// and signs such as "<" are no names.
bool readsAsProgramWords(const std::string& words) {
  if (words.find('_') != std::string::npos) return true;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (latinLetter(words[i]) && latinLetter(words[i + 1])) return true;
  }
  return false;
}

// The caption that names a button in its layer: the font object
// "<name>_text", or "<stem>_text" for a button "<stem>_btn".
const ObjectDesc* captionOf(const LayerDesc& layer, const ObjectDesc& button) {
  std::string stem = button.name;
  const std::string tail = "_btn";
  if (stem.size() > tail.size() && stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0) {
    stem.resize(stem.size() - tail.size());
  }
  for (const ObjectDesc& o : layer.objects) {
    if (o.type == "font" && o.name == stem + "_text" && !blank(o.text)) return &o;
  }
  return nullptr;
}

// Some of the pictures each check must have read: the buttons, the tutor's
// parts, the toys, the pieces and the panels' pictures.
const char* const kSomeRead[] = {"next_stage_btn",
                                 "exit_learn_task_big_btn",
                                 "repeat_task_btn",
                                 "eyeLeft",
                                 "eyeRight",
                                 "mouth",
                                 "fire_0",
                                 "win",
                                 "left_button",
                                 "battery",
                                 "whiteKnight",
                                 "checkerWhiteQueen",
                                 "robot_red",
                                 "task10",
                                 "back",
                                 "one",
                                 "learn",
                                 "sound",
                                 "white",
                                 "level_easy",
                                 "undo_move",
                                 "menu",
                                 "save",
                                 "yes",
                                 "bolvik",
                                 "wk"};
const char* const kSomeCaptioned[] = {"learn/back_stage_btn",
                                      "learn/repeat_stage_btn",
                                      "learn/next_stage_btn",
                                      "learn/exit_learn_task_btn",
                                      "learn/repeat_stage_big_btn",
                                      "learn/next_stage_big_btn",
                                      "learn/exit_learn_task_big_btn",
                                      "player_menu/back",
                                      "player_menu/one",
                                      "player_menu/two",
                                      "start_menu/learn",
                                      "start_menu/play",
                                      "start_menu/exit",
                                      "params_menu/white",
                                      "params_menu/robot",
                                      "params_menu/level_easy",
                                      "params_menu/time_blitz",
                                      "params_menu/back",
                                      "game_menu/undo_move",
                                      "game_menu/exit",
                                      "history_menu/save"};

}  // namespace board_picture_labels

TEST(BoardPictureLabels, NoPictureShowsAProgramsNameForIt) {
  using namespace board_picture_labels;
  std::set<std::string> seen;
  for (const Layer& l : layersShown()) {
    for (const ObjectDesc& o : l.layer.objects) {
      if (!isPlaceholder(o)) continue;
      seen.insert(o.name);
      EXPECT_FALSE(readsAsProgramWords(printed(o)))
          << l.where << ": \"" << o.name << "\" reads \"" << printed(o) << "\"";
    }
  }
  for (const char* name : kSomeRead) {
    EXPECT_EQ(seen.count(name), 1u) << name;
  }
}

TEST(BoardPictureLabels, AButtonNamedByItsCaptionCarriesNoWords) {
  using namespace board_picture_labels;
  std::set<std::string> captioned;
  for (const Layer& l : layersShown()) {
    for (const ObjectDesc& o : l.layer.objects) {
      if (!isPlaceholder(o) || captionOf(l.layer, o) == nullptr) continue;
      captioned.insert(l.layer.name + "/" + o.name);
      EXPECT_TRUE(blank(printed(o))) << l.where << ": \"" << o.name << "\" reads \"" << printed(o)
                                     << "\" over its caption \"" << captionOf(l.layer, o)->text << "\"";
    }
  }
  for (const char* name : kSomeCaptioned) {
    EXPECT_EQ(captioned.count(name), 1u) << name;
  }
}
