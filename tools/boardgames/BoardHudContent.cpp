/*
 * Describes one game's panel layer and copies the fonts it names. writeBoardHudContent places the
 * fonts first, then hands the layer from smallBoardLayer to the build's scenes under
 * kHudLayerOrder. Inside the layer, each piece icon takes its letter from pieceLetters, which
 * matches lower case alone, and its colour from pieceIconFill, where the letter's case carries the
 * side. No object is given a place here: images are put at 0, 0 and texts keep their default
 * position, so this code settles only names, sizes and looks.
 */
#include "tools/boardgames/BoardHudContent.h"

#include <cctype>

namespace boardcontent {

namespace {

const char* const kNameFontChess = "Chess/content/HelveticaNeueCyr.ttf";
const char* const kNameFontCheckers = "Checkers/content/HelveticaNeueCyr.ttf";
const char* const kClockFont = "Chess/content/AgencyFB.ttf";

ObjectDesc statusText(const std::string& name, const std::string& words, const char* font) {
  ObjectDesc o;
  o.name = name;
  o.type = "font";
  o.fontFile = font;
  o.fontSize = 40;
  o.text = words;
  o.colour = {240, 70, 60, 255};
  return o;
}

ObjectDesc icon(const std::string& name, int size, Rgba fill, PlaceholderShape shape, const std::string& label) {
  ObjectDesc o = ObjectDesc::image(name, 0, 0, size, size, fill);
  o.shape = shape;
  o.label = label;
  return o;
}

}  // namespace

// The letter a captured piece's icon shows, as Russian notation writes it
// (a pawn, which it leaves unwritten, and a checkers man show theirs small
// or none).
std::string pieceLetters(char letter, bool checkers) {
  // A checkers man gets a space, not an empty string: a picture writer may fall back to the
  // object's name when the label is empty, as writeBoardMenuContent does.
  if (checkers) return letter == 'k' ? "Д" : " ";
  switch (letter) {
    case 'k':
      return "Кр";
    case 'q':
      return "Ф";
    case 'r':
      return "Л";
    case 'b':
      return "С";
    case 'n':
      return "К";
    default:
      return "п";
  }
}

Rgba pieceIconFill(char letter) {
  Rgba light{200, 200, 200, 255};
  // The cast keeps a negative char out of tolower, where it would be undefined behaviour. A
  // checkers man ('c') lands in the default case and stays grey.
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'k':
      light = {230, 190, 60, 255};
      break;
    case 'q':
      light = {210, 90, 210, 255};
      break;
    case 'r':
      light = {80, 170, 230, 255};
      break;
    case 'b':
      light = {90, 210, 120, 255};
      break;
    case 'n':
      light = {240, 140, 60, 255};
      break;
    default:  // pawns and men
      break;
  }
  if (std::isupper(static_cast<unsigned char>(letter))) return light;
  // Black's shade is two fifths of White's, worked out in int so that the product can't overflow a
  // byte: the king's 230, 190, 60 becomes 92, 76, 24.
  return {static_cast<unsigned char>(light.r * 2 / 5), static_cast<unsigned char>(light.g * 2 / 5),
          static_cast<unsigned char>(light.b * 2 / 5), 255};
}

LayerDesc smallBoardLayer(bool checkers) {
  const char* nameFont = checkers ? kNameFontCheckers : kNameFontChess;
  LayerDesc layer("small_board");
  for (const char* board : {"board1", "board2"}) {
    ObjectDesc o = ObjectDesc::image(board, 0, 0, kPanelWidth, kPanelHeight, {40, 50, 70, 255});
    o.shape = PlaceholderShape::Rounded;
    o.label = " ";
    layer.objects.push_back(o);
  }
  layer.objects.push_back(statusText("checkmate_text", "Мат", nameFont));
  layer.objects.push_back(statusText("win_text", "Победа!", nameFont));
  layer.objects.push_back(statusText("stalemate_text", "Пат", nameFont));
  layer.objects.push_back(statusText("draw_text", "Ничья", nameFont));
  layer.objects.push_back(statusText("check_text", "Шах", nameFont));
  layer.objects.push_back(icon("wpp", 60, {250, 250, 250, 255}, PlaceholderShape::Disc, " "));
  layer.objects.push_back(icon("bpp", 60, {20, 20, 20, 255}, PlaceholderShape::Disc, " "));
  const std::string letters = checkers ? "ck" : "kqrbnp";
  for (const char side : {'w', 'b'}) {
    for (const char letter : letters) {
      // Only the colour lookup sees the upper case letter. Object names keep the lower case one
      // after the side, so the white king is "wk" though its colour is asked for as 'K'.
      const char spelt = side == 'w' ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
      const std::string label = pieceLetters(letter, checkers);
      layer.objects.push_back(
          icon(std::string(1, side) + letter, 80, pieceIconFill(spelt), PlaceholderShape::Rounded, label));
    }
  }
  // The robot player's picture, named as the parameters menu names it.
  layer.objects.push_back(icon("bolvik", 200, {120, 170, 220, 255}, PlaceholderShape::Rounded,
                               "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82"));  // Робот
  return layer;
}

void writeBoardHudContent(ContentBuild& build, bool checkers) {
  const ContentFolder& folder = build.folder();
  // The clock font lies under "Chess/" for both games, so a checkers run writes into that folder
  // too.
  for (const char* font : {kClockFont, checkers ? kNameFontCheckers : kNameFontChess}) {
    folder.copyFirstExisting(font, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"});
  }
  build.scenes().addLayer(checkers ? "Checkers/game.xml" : "Chess/game.xml", kHudLayerOrder, smallBoardLayer(checkers));
}

}  // namespace boardcontent
