#pragma once
// Sample content of the chess and checkers screens themselves:
//   "<Game>/load.xml"  the loading screen: layer "load" with the game's
//                      backdrop (tools/content/Backdrop.h), its title, the
//                      bar "progress" and its end marker "right";
//   the screens' sounds for the shared layer "sounds" of "<Game>/game.xml"
//   (the lessons' content writes that layer and takes these in);
//   the title plate in the game's backdrop colour that the start menu shows,
//   so a screenshot tells the two games apart.

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

#include <string>
#include <vector>

namespace boardcontent {

// "Chess" -> "chess", "Checkers" -> "checkers": the effect type of a game folder.
std::string boardEffectType(const std::string& gameFolder);
// The game's name as the screens show it ("Шахматы", "Шашки").
std::string boardGameTitle(const std::string& gameFolder);

// The loading scene "<gameFolder>/load.xml".
void writeBoardLoadScene(const ContentFolder& folder, const std::string& gameFolder);

// "piece_capture", "move_pawn", "check", "end_game", "draw": the screens'
// sounds that the shared layer lacks ("start_game" and "move_piece" are the
// lessons' own and serve the screens too).
std::vector<ObjectDesc> boardScreenSounds();

// The start menu's title plate "title" (an image, not a button), shrunk until
// the menu grows it with its learn button.
ObjectDesc boardTitlePlate(const std::string& gameFolder);

}  // namespace boardcontent
