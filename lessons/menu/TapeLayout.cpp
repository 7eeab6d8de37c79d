/*
 * Builds the two ready-made layouts: chess sets its file paths and keeps the default grid, while
 * checkers replaces most of the grid too.
 */
#include "lessons/menu/TapeLayout.h"

namespace lessons {

TapeLayout TapeLayout::chess() {
  TapeLayout layout;
  layout.lessonList = "Chess/learns/tasks.xml";
  layout.animationFile = "Chess\\learns\\animations.xml";
  layout.fontFile = "Chess/content/font.ttf";
  return layout;
}

TapeLayout TapeLayout::checkers() {
  TapeLayout layout;
  layout.lessonList = "Checkers/learns/tasks.xml";
  layout.animationFile = "Checkers\\learns\\animations.xml";
  layout.fontFile = "Checkers/content/font.ttf";
  // One row of three wider cells; cellHeight keeps its default.
  layout.columns = 3;
  layout.rows = 1;
  layout.firstX = 260;
  layout.firstY = 380;
  layout.cellWidth = 500;
  layout.logInteract = true;
  return layout;
}

}  // namespace lessons
