#pragma once
// Sample content of the picture puzzles: the loading scene, the game scene
// (main menu with the carousel's place, the level choice and its buttons;
// the game layer with the hint and exit buttons and the win display; the
// add-image screen with the crop window's place and the delete
// confirmation; the sounds), the animation templates, the carousel's frame,
// remove button and font, the board's start marker, and a seed store of six
// pictures with their thumbnails ("Puzzles/sample_store/"), which the
// working folder receives while its "Puzzles/" holds no file.
//
// Layout of "Puzzles/game.xml" (1920 x 1080): the carousel shows in the band
// y 60..465 of the menu (y 595..1000 on the add-image screen), the board is
// the 1068 square in the middle, the crop window the 562 square at (679, 21).
// Buttons lie outside those areas.

#include "tools/content/ContentBuild.h"

void writePuzzlesContent(ContentBuild& build);
