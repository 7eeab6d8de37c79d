#pragma once
// Sample content of the players' panels of the chess and checkers screens:
// the layer "small_board" of "Chess/game.xml" and "Checkers/game.xml" and the
// panels' fonts (DejaVu Sans, which has Cyrillic, saved under the names the
// screens load: "Chess/content/AgencyFB.ttf" for the clocks,
// "Chess/content/HelveticaNeueCyr.ttf" and
// "Checkers/content/HelveticaNeueCyr.ttf" for the names).
//
// The layer: panel backgrounds "board1" and "board2" (kPanelWidth x
// kPanelHeight, the small board drawn at kSmallBoard inside), the status
// texts "checkmate_text", "win_text", "stalemate_text", "draw_text",
// "check_text" (font objects), the colour icons "wpp" and "bpp", the piece
// icons (chess "wk" ... "bp", checkers "wc", "wk", "bc", "bk"), each kind in
// a colour of its own (pieceIconFill), and the robot picture "bolvik".

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

#include <string>

namespace boardcontent {

constexpr int kPanelWidth = 520, kPanelHeight = 560;
constexpr float kSmallBoardX = 20, kSmallBoardY = 60, kSmallBoardSize = 480;
constexpr int kHudLayerOrder = 300;

// The icon's colour for a piece letter as the board texts spell it (upper
// case White, lower case Black).
Rgba pieceIconFill(char letter);
// The layer "small_board" of one game.
LayerDesc smallBoardLayer(bool checkers);
// The layer into the game's "game.xml" and the fonts.
void writeBoardHudContent(ContentBuild& build, bool checkers);

}  // namespace boardcontent
