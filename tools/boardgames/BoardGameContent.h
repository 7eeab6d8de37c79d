#pragma once
// Sample content of the 3D chess and checkers boards, into "Chess/" and
// "Checkers/" of the data folder:
//   models/    piece kinds (chess: roi, dame, tour, fou, cavalier, pion;
//              checkers: check, pion), plane.obj (the textured playing area,
//              x -303..305, z -305..303, rank 8 at -z, file a at -x) and
//              table.obj (textured; its top stands at y -34.63 once the scene
//              raises it by 10)
//   textures/  board.tga (24-bit, 512x256: the 8x8 board on the left half,
//              the table's wood on the right) and six square sky_*.jpg
//   shaders/   shader, shader_SM, selection_shader (.vert, .frag)
//   animations.xml  the view, turn and tilt sequences and the warning pulse
//              (checkers also the blackout)

#include "tools/content/ContentBuild.h"
#include "tools/content/ContentFolder.h"

#include <string>

// The 3D board content of each game (rows "chess" and "checkers" of the table
// of games); the game screens' own scenes and menus come on top. The chess
// row also writes the engine's files beside the data folder
// (tools/boardgames/ChessEngineContent.h).
void writeChessBoardContent(ContentBuild& build);
void writeCheckersBoardContent(ContentBuild& build);

namespace boardcontent {

// One game's folder ("Chess" or "Checkers").
void writeBoardScene3dContent(const ContentFolder& folder, const std::string& gameFolder, bool checkers);

// The board texture: a type-2, 24-bit TGA, rows stored bottom first.
std::string boardTextureTga();

}  // namespace boardcontent
