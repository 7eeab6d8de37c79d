#pragma once
// Pieces of the sorting games' sample content that both writers share: the
// loading scene, the celebration layer (rays and a sign, hidden until the
// game shows them) and the menu's common buttons, in one layout so both
// games' menus look alike.

#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

namespace sorting_content {

// "<dir>/load.xml": layer "load" with the game's backdrop, "progress" and
// "right".
void writeLoadingScene(const ContentFolder& folder, const std::string& path, const std::string& effectType);

// Rays behind a sign in the middle of the frame, both hidden.
LayerDesc celebrationLayer(const std::string& layer, const std::string& rays, const std::string& sign,
                           const std::string& text);

// The logo with the game's title, play in the middle, sound (with its
// crossed-out mark "sound_off") at the lower left and exit at the lower right
// of a panel at (560, 80)-(1360, 1000); all hidden until the menu grows them.
std::vector<ObjectDesc> menuButtons(const std::string& title);

}  // namespace sorting_content
