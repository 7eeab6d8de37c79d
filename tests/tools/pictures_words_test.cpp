// The words a child reads on the pictures games' sample pictures (colouring,
// puzzles, construction set): the system's Russian words for what a button
// does or a picture shows, never an object's name or an English word; and no
// words at all on the loading discs. Each picture is checked by drawing the
// placeholder again with the expected words (test_support::carriesWords).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/PlaceholderWords.h"
#include "tests/support/SampleContent.h"

namespace pictures_words {

namespace fs = std::filesystem;

struct Words {
  const char* file;  // under the data folder
  const char* words;
  PlaceholderShape shape = PlaceholderShape::Rounded;
};

constexpr PlaceholderShape kDisc = PlaceholderShape::Disc;

const Words kColoring[] = {
    {"games_data/Coloring/img/game_name.png", "Раскраска"},
    {"games_data/Coloring/img/btn_easy.png", "Легко"},
    {"games_data/Coloring/img/btn_normal.png", "Средне"},
    {"games_data/Coloring/img/btn_hard.png", "Трудно"},
    {"games_data/Coloring/img/btn_free.png", "Свободно"},
    {"games_data/Coloring/img/btn_next.png", "Дальше"},
    {"games_data/Coloring/img/btn_progress.png", "Итоги"},
    {"games_data/Coloring/img/btn_repeat.png", "Ещё раз"},
    {"games_data/Coloring/img/btn_mainpage.png", "Меню"},
    {"games_data/Coloring/img/loading_color.png", " ", kDisc},
    {"games_data/Coloring/img/load_circle.png", " ", kDisc},
    {"games_data/Coloring/img/ball_background.png", "Мяч"},
    {"games_data/Coloring/img/little_chicken_background.png", "Цыплёнок"},
    {"games_data/Coloring/img/raketa_background.png", "Ракета"},
    {"games_data/Coloring/paintingImages/Мяч.png", "Мяч"},
    {"games_data/Coloring/paintingImages/Цветок.png", "Цветок"},
};

const Words kPuzzles[] = {
    {"Puzzles/img/play.png", "Играть"},
    {"Puzzles/img/sound_on.png", "Звук", kDisc},
    {"Puzzles/img/sound_off.png", "Тихо", kDisc},
    {"Puzzles/img/button_add_image.png", "+ картинка"},
    {"Puzzles/img/exit.png", "Выход", kDisc},
    {"Puzzles/img/game_button_exit_puzzle.png", "Назад", kDisc},
    {"Puzzles/img/game_like_logo.png", "Молодец!"},
    {"Puzzles/img/add_button_add_image.png", "Открыть"},
    {"Puzzles/img/add_button_save_image.png", "Сохранить"},
    {"Puzzles/img/add_button_del_image.png", "Удалить"},
    {"Puzzles/img/add_button_exit.png", "Выход", kDisc},
    {"Puzzles/img/add_no_del.png", "Нет"},
    {"Puzzles/img/add_yes_del.png", "Да"},
};

const Words kConstructionSet[] = {
    {"ConstructionSet/img/logo.png", "Собери картинку"},
    {"ConstructionSet/img/sound_off.png", "Тихо", kDisc},
    {"ConstructionSet/img/level.png", "Уровень"},
    {"ConstructionSet/img/rotate_button.png", "↻", kDisc},
    {"ConstructionSet/img/scale_button.png", "⇲", kDisc},
    {"ConstructionSet/img/select_shape_bottom.png", "▼", kDisc},
    {"ConstructionSet/img/house.png", "Домик"},
    {"ConstructionSet/img/robot.png", "Робот"},
};

template <std::size_t N>
void expectWords(const Words (&table)[N]) {
  const fs::path data = test_support::sharedSampleContent("coloring,puzzles,construction_set");
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  for (const Words& w : table) EXPECT_TRUE(test_support::carriesWords((data / w.file).string(), w.words, w.shape));
}

TEST(PicturesWords, TheColouringGameSpeaksRussian) { expectWords(kColoring); }
TEST(PicturesWords, ThePuzzlesSpeakRussian) { expectWords(kPuzzles); }
TEST(PicturesWords, TheConstructionSetSpeaksRussian) { expectWords(kConstructionSet); }

}  // namespace pictures_words
