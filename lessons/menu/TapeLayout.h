#pragma once
// What differs between the chess and the checkers lesson tape: the files it
// reads and the grid its cards fill on each page.

#include <string>

namespace lessons {

struct TapeLayout {
  std::string lessonList;     // "Chess/learns/tasks.xml"
  std::string animationFile;  // "Chess\learns\animations.xml"
  std::string fontFile;       // "Chess/content/font.ttf"
  int columns = 5, rows = 2;  // grid per page
  float firstX = 160, firstY = 180;
  float cellWidth = 300, cellHeight = 270;
  bool logInteract = false;  // the checkers tape writes each card click to the console

  static TapeLayout chess();
  static TapeLayout checkers();
};

}  // namespace lessons
