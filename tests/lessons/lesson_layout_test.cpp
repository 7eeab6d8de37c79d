// The sample layout of every shipped lesson compared as rectangles in the
// 1920 x 1080 scene: the small control buttons and their labels lie inside
// the screen, apart from each other, from the board, the tutor, the stage
// heading and the description, and from every cell on which the lesson
// shows a piece, a toy or a tray while it runs each stage by itself (a
// piece there would cover a control, and one dropped there would press it).

#include "LessonTestSupport.h"
#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"
#include "ofxFTGLFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using lessons::LessonBase;

struct Box {
  std::string what;
  ofRectangle rect;
};

// Strict overlap: rectangles that only touch along an edge do not overlap.
bool overlap(const ofRectangle& a, const ofRectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const ofRectangle& r) {
  return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) +
         " x " + std::to_string(int(r.height)) + ")";
}

struct LayoutCase {
  const char* scene;
  const char* card;
  // The right-most column of the pieces the lesson shows beside the board
  // by itself (a tray, toys, animals); 0 when they all stay on the board.
  int besideColumn;
};

class LessonLayout : public lesson_test::SceneFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  LessonLayout() : SceneFixture(GetParam().scene) {}

  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    const bool chess = std::string(GetParam().scene).rfind("Chess/", 0) == 0;
    if (chess) {
      lessons::LessonCards<lessons::LearnTask> cards;
      lessons::addChessLessonCards(cards);
      lesson = cards.create(GetParam().card);
    } else {
      lessons::LessonCards<lessons::LearnTaskCheckers> cards;
      lessons::addCheckersLessonCards(cards);
      lesson = cards.create(GetParam().card);
    }
    ASSERT_NE(lesson, nullptr);
    ::testing::internal::CaptureStdout();
    // The longest caption of the lesson lists stands for the description.
    lesson->setup(scene.get(), GetParam().card, L"\u0428\u0430\u0445 \u0438 \u043C\u0430\u0442");
    lesson->showBoard();
    ::testing::internal::GetCapturedStdout();
    perFrame = [this] { lesson->update(); };
  }

  // An object of layer "learn" as laid out (scale 1; texts by their font).
  Box learnBox(const std::string& name) {
    ofxInteractiveObject* o = object("learn", name);
    if (o == nullptr) return {name, ofRectangle()};
    const ofVec3f p = o->getPosition() + scene->getLayer("learn")->getPosition();
    if (o->getType() == RESOURCE_FONT) {
      EXPECT_NE(o->getFont(), nullptr) << name;
      EXPECT_FALSE(o->getText().empty()) << name;
      if (o->getFont() == nullptr) return {name, ofRectangle()};
      return {name, o->getFont()->getStringBoundingBox(o->getText(), p.x, p.y)};
    }
    return {name, ofRectangle(p.x, p.y, o->getSize().x, o->getSize().y)};
  }

  std::vector<Box> controls() {
    std::vector<Box> boxes;
    for (const char* base : {"back_stage", "repeat_stage", "next_stage", "exit_learn_task"}) {
      boxes.push_back(learnBox(std::string(base) + "_btn"));
      boxes.push_back(learnBox(std::string(base) + "_text"));
    }
    return boxes;
  }

  // What the controls share the screen with for the whole lesson: the board,
  // the heading, the description and the tutor (which hovers 12 up and down).
  std::vector<Box> fixedNeighbours() {
    std::vector<Box> boxes = {learnBox("board"), learnBox("stage_text"), learnBox("task_decription_text")};
    for (ofxInteractiveObject* o : scene->getLayer("bolvik")->getObjects()) {
      ofRectangle r(o->getPosition().x, o->getPosition().y - 12, o->getSize().x, o->getSize().y + 24);
      boxes.push_back({"bolvik:" + o->getName(), r});
    }
    return boxes;
  }

  // The cell of every piece the lesson shows now.
  std::vector<Box> shownPieces() {
    std::vector<Box> boxes;
    const lessons::LearnBoard& board = *lesson->board;
    for (const lessons::LessonPiece* piece : lesson->pieces) {
      if (piece->isHidden()) continue;
      ofRectangle cell(board.x + piece->column * board.cellWidth, board.y + piece->row * board.cellHeight,
                       board.cellWidth, board.cellHeight);
      boxes.push_back({"piece at (" + std::to_string(piece->column) + ", " + std::to_string(piece->row) + ")", cell});
    }
    return boxes;
  }

  std::unique_ptr<LessonBase> lesson;
};

TEST_P(LessonLayout, ControlsOverlapNothingTheLessonShows) {
  const std::vector<Box> own = controls();
  const ofRectangle screen(0, 0, 1920, 1080);
  for (size_t i = 0; i < own.size(); ++i) {
    EXPECT_GT(own[i].rect.width, 0) << own[i].what;
    EXPECT_TRUE(screen.inside(own[i].rect.getTopLeft()) && screen.inside(own[i].rect.getBottomRight()))
        << own[i].what << " " << describe(own[i].rect);
    for (size_t j = i + 1; j < own.size(); ++j) {
      EXPECT_FALSE(overlap(own[i].rect, own[j].rect))
          << own[i].what << " " << describe(own[i].rect) << " and " << own[j].what << " " << describe(own[j].rect);
    }
  }
  for (const Box& other : fixedNeighbours()) {
    for (const Box& control : own) {
      EXPECT_FALSE(overlap(control.rect, other.rect))
          << control.what << " " << describe(control.rect) << " under " << other.what << " " << describe(other.rect);
    }
  }

  // Each stage from its start, by itself, until its end panel opens or it
  // waits for the child; every frame the pieces are compared.
  float rightMost = -1;
  int overlaps = 0;
  for (int stage = 0; stage < lesson->stageCount; ++stage) {
    SCOPED_TRACE("stage index " + std::to_string(stage));
    ::testing::internal::CaptureStdout();
    lesson->resetStage(lesson->stage);
    lesson->endPanelOpen = false;  // as the panel's buttons leave it
    lesson->stage = stage;
    lesson->setupStage(stage, false);
    for (int i = 0; i < 1800 && !lesson->endPanelOpen; ++i) {
      frame();
      for (const lessons::LessonPiece* piece : lesson->pieces) {
        if (!piece->isHidden()) rightMost = std::max(rightMost, piece->column);
      }
      for (const Box& piece : shownPieces()) {
        for (const Box& control : own) {
          if (!overlap(control.rect, piece.rect) || overlaps >= 5) continue;
          ++overlaps;
          ADD_FAILURE() << piece.what << " " << describe(piece.rect) << " covers " << control.what << " "
                        << describe(control.rect);
        }
      }
    }
    ::testing::internal::GetCapturedStdout();
  }
  // The run did reach the pieces beside the board where the lesson has them.
  if (GetParam().besideColumn > 0)
    EXPECT_FLOAT_EQ(rightMost, static_cast<float>(GetParam().besideColumn));
  else
    EXPECT_LE(rightMost, 7);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLessons, LessonLayout,
    ::testing::Values(LayoutCase{"Chess/game.xml", "task1", 10}, LayoutCase{"Chess/game.xml", "task2", 11},
                      LayoutCase{"Chess/game.xml", "task3", 10}, LayoutCase{"Chess/game.xml", "task4", 0},
                      LayoutCase{"Chess/game.xml", "task5", 0}, LayoutCase{"Chess/game.xml", "task6", 0},
                      LayoutCase{"Chess/game.xml", "task7", 0}, LayoutCase{"Chess/game.xml", "task8", 0},
                      LayoutCase{"Chess/game.xml", "task9", 0}, LayoutCase{"Chess/game.xml", "task10", 0},
                      LayoutCase{"Checkers/game.xml", "task1", 10}, LayoutCase{"Checkers/game.xml", "task2", 11},
                      LayoutCase{"Checkers/game.xml", "task3", 11}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      return std::string(std::string(info.param.scene).rfind("Chess/", 0) == 0 ? "Chess_" : "Checkers_") +
             info.param.card;
    });

}  // namespace
