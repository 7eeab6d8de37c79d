#pragma once
// Sample content of the chess and checkers menus: the layers "start_menu",
// "params_menu", "game_menu", "history_menu" and "dialog_window" of each
// game's scene, the menu objects of the layer "player_menu" and the menu
// sounds of the layer "sounds" (both layers are written once, by the
// lessons' content, which takes these objects in), the six animation files
// "Chess/<menu>_animations.xml" (both games read the chess ones) and the
// fonts "Chess/content/font.ttf" and "Chess/content/HelveticaNeueCyr-Roman.otf".

#include <string>
#include <vector>

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

namespace boardcontent {

// The menus' own layers for "<gameFolder>/game.xml".
std::vector<LayerDesc> boardMenuLayers();
// "one", "two" and their captions, for the shared layer "player_menu".
std::vector<ObjectDesc> playerMenuObjects(const std::string& fontFile);
// "show_main_button", "menu_show", "dialog_show" for the shared layer "sounds"
// (which already holds "click", "click_play" and "menu_back").
std::vector<ObjectDesc> boardMenuSounds();

// Where the menu layers sit among the other layers of the game scene.
constexpr int kBoardMenuLayerOrder = 600;

// Files and layers of one game ("Chess" or "Checkers").
void writeBoardMenuContent(ContentBuild& build, const std::string& gameFolder);

}  // namespace boardcontent
