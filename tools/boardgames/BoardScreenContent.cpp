/*
 * Builds the loading scene of a board game and the pieces its other screens borrow: sounds and a
 * title plate. The game folder's name selects everything, through boardEffectType for the backdrop
 * and its colour and boardGameTitle for the words.
 */
#include "tools/boardgames/BoardScreenContent.h"

#include "tools/content/Backdrop.h"

namespace boardcontent {

// Only the exact spelling "Checkers" selects checkers; any other name, even "checkers", counts as
// chess.
std::string boardEffectType(const std::string& gameFolder) { return gameFolder == "Checkers" ? "checkers" : "chess"; }

std::string boardGameTitle(const std::string& gameFolder) {
  return gameFolder == "Checkers" ? "\xD0\xA8\xD0\xB0\xD1\x88\xD0\xBA\xD0\xB8"                   // Шашки
                                  : "\xD0\xA8\xD0\xB0\xD1\x85\xD0\xBC\xD0\xB0\xD1\x82\xD1\x8B";  // Шахматы
}

void writeBoardLoadScene(const ContentFolder& folder, const std::string& gameFolder) {
  const std::string type = boardEffectType(gameFolder);
  SceneDesc load;
  load.xmlPath = gameFolder + "/load.xml";
  LayerDesc layer("load");
  layer.objects.push_back(backdropObject(type));
  ObjectDesc title = ObjectDesc::image("title", 560, 300, 800, 300, Rgba{245, 240, 225, 255});
  title.shape = PlaceholderShape::Rounded;
  title.label = boardGameTitle(gameFolder);
  layer.objects.push_back(title);
  // The bar grows from its left edge; the marker rides on its right end.
  ObjectDesc bar = ObjectDesc::image("progress", 460, 860, 1000, 24, Rgba{250, 220, 90, 255});
  bar.shape = PlaceholderShape::Rectangle;
  bar.label = " ";
  layer.objects.push_back(bar);
  // The marker starts at the bar's left edge, x 460, and is centred on it: 850 + 44 / 2 and 860 +
  // 24 / 2 are both 872.
  ObjectDesc right = ObjectDesc::image("right", 460, 850, 44, 44, Rgba{255, 255, 255, 255});
  right.shape = PlaceholderShape::Disc;
  right.label = " ";
  layer.objects.push_back(right);
  // The layer is copied in here, so objects added to it afterwards would miss the scene.
  load.layers.push_back(layer);
  writeScene(folder, load);
}

std::vector<ObjectDesc> boardScreenSounds() {
  return {ObjectDesc::sound("piece_capture", 392, 200), ObjectDesc::sound("move_pawn", 494, 120),
          ObjectDesc::sound("check", 880, 300), ObjectDesc::sound("end_game", 262, 500),
          ObjectDesc::sound("draw", 349, 400)};
}

ObjectDesc boardTitlePlate(const std::string& gameFolder) {
  // Centred on x 960 and ending at y 200, clear of the start menu's buttons at 380.
  ObjectDesc plate = ObjectDesc::image("title", 660, 60, 600, 140, backdropColour(boardEffectType(gameFolder)));
  plate.shape = PlaceholderShape::Rounded;
  plate.label = boardGameTitle(gameFolder);
  // Shrunk like the menu's buttons until the menu shows it.
  plate.scale = {0, 0, 0};
  return plate;
}

}  // namespace boardcontent
