/*
 * Builds small sample files in memory and returns each set as a map from file name to bytes. TGA
 * and BMP files are put together field by field, while PNG frames, saved games and lesson lists
 * come from the libraries' and the game's own writers, so a change in those writers changes the
 * seeds. The rest is literal XML or model text, in part filled in by the particle fixture. No
 * random value or clock is used here, and the seed functions share no state, so they can be called
 * in any order.
 */
#include "tests/fuzz/GameSeeds.h"

#include "boardgames/screens/SavedGame.h"
#include "ofImage.h"
#include "ofPixels.h"
#include "ofxXmlSettings.h"
#include "tests/effects/ParticlesFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>

namespace fuzz_seeds {

namespace {

// Reads in binary so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An uncompressed TGA: the 18-byte header, the image ID, then the pixels as
// stored (BGR(A) or grey), bottom row first.
std::string tga(int type, int width, int height, int bits, const std::string& id) {
  // The fields left at zero matter too: no colour map, origin at 0,0, and a descriptor byte whose
  // clear bits mean bottom row first.
  std::string bytes(18, '\0');
  bytes[0] = char(id.size());
  // 2 is uncompressed true colour and 3 uncompressed grey. The byte before it holds the ID length,
  // so an ID may have at most 255 bytes.
  bytes[2] = char(type);
  bytes[12] = char(width & 0xff);
  bytes[13] = char(width >> 8);
  bytes[14] = char(height & 0xff);
  bytes[15] = char(height >> 8);
  bytes[16] = char(bits);
  bytes += id;
  // The step of 37 is odd, so bytes repeat only after 256: 11, 48, 85 and so on, wrapping at the
  // eighth (270 becomes 14). A swapped channel or row therefore shows. Rows have no padding: 3 x 2
  // at 24 bits is 18 bytes.
  for (int i = 0; i < width * height * bits / 8; ++i) bytes += char(i * 37 + 11);
  return bytes;
}

// BMP fields are stored lowest byte first: 0x07e0 becomes e0 07 00 00.
std::string le32(uint32_t v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

// A Windows BMP: the file header, an info header of `infoSize` bytes (its
// bytes past the first 40, masks among them, in `headerTail`), then `table`
// (masks after a short header, or the palette) and the pixels as stored.
std::string bmp(uint32_t infoSize, int32_t width, int32_t height, int bits, uint32_t compression,
                const std::string& headerTail, const std::string& table, uint32_t colours, const std::string& pixels) {
  // The braces in std::string{1, 0} make two bytes, 1 and 0, the 16-bit plane count; parentheses
  // would make one zero character. The bit depth is written the same way. A negative height keeps
  // its two's complement bits, so -2 is stored as fe ff ff ff and marks a top-down picture.
  std::string info = le32(infoSize) + le32(uint32_t(width)) + le32(uint32_t(height)) + std::string{1, 0} +
                     std::string{char(bits), 0} + le32(compression) + le32(uint32_t(pixels.size())) + le32(2835) +
                     le32(2835) + le32(colours) + le32(0) + headerTail;
  // The fixed fields take 40 bytes. With 16 bytes of masks the 124-byte header is at 56 here and
  // gets 68 zeros. A tail too long for infoSize would be cut off.
  info.resize(infoSize, '\0');
  // Pixels start after the 14-byte file header, the info header and the table: with two palette
  // entries, 14 + 40 + 8 = 62.
  const uint32_t offset = uint32_t(14 + info.size() + table.size());
  return "BM" + le32(uint32_t(offset + pixels.size())) + le32(0) + le32(offset) + info + table + pixels;
}

// Four channels, so the colour's alpha reaches the file. The result is built with its size because
// PNG data contains zero bytes.
std::string png(int width, int height, const ofColor& colour) {
  ofPixels pixels;
  pixels.allocate(width, height, 4);
  pixels.setColor(colour);
  ofBuffer buffer;
  ofSaveImage(pixels, buffer, OF_IMAGE_FORMAT_PNG);
  return std::string(buffer.getData(), buffer.size());
}

// writeSavedGame writes to a path, so the game takes a detour through a file, read back while the
// folder object is still alive.
std::string savedGame(const boardgames::SavedGame& game) {
  TempFolder folder;
  const std::string path = folder.file("game.xml");
  boardgames::writeSavedGame(path, game);
  return readFile(path);
}

}  // namespace

// The five-byte ID "board" moves the pixels of its picture from byte 18 to byte 23, so a reader
// that ignores the ID length gets wrong colours.
Seeds tgaImageSeeds() {
  return {{"rgb.tga", tga(2, 3, 2, 24, "")},
          {"rgba-with-id.tga", tga(2, 2, 2, 32, "board")},
          {"grey.tga", tga(3, 4, 3, 8, "")}};
}

Seeds bmpImageSeeds() {
  // Red, green, blue, alpha, in the order the header stores them. With these masks the pixel bytes
  // 10 20 30 ff mean blue 10, green 20, red 30, alpha ff.
  const std::string masks8888 = le32(0x00ff0000) + le32(0x0000ff00) + le32(0x000000ff) + le32(0xff000000u);
  // Five bits of red, six of green, five of blue: the pixel bytes 1f 00, e0 07 and 00 f8 are full
  // blue, green and red.
  const std::string masks565 = le32(0xf800) + le32(0x07e0) + le32(0x001f);
  // Palette entries read as 0x00RRGGBB here and land in the file as blue, green, red, zero.
  const std::string twoColours = le32(0x00204080) + le32(0x00f0e0d0);
  // The 4-bit runs use indices 0 to 2. Bytes 05 12 alternate to 1 2 1 2 1; 00 03 21 00 gives 2 1 0
  // literally, padded to an even byte count, and 02 22 adds 2 2, which fills the second row of
  // five.
  const std::string threeColours = twoColours + le32(0x00000000);
  // Each pixel string states its length, since a plain literal would end at its first zero byte.
  // The count must change with the data.
  return {
      // 3 x 2, 24 bits: rows of 9 bytes padded to 12.
      {"rgb-40.bmp", bmp(40, 3, 2, 24, 0, "", "", 0, std::string("\x10\x20\x30\x40\x50\x60\x70\x80\x90\0\0\0"
                                                                      "\xa0\xb0\xc0\xd0\xe0\xf0\x01\x02\x03\0\0\0",
                                                                      24))},
      // 2 x 2, 32 bits with an alpha mask, the newest header.
      {"alpha-124.bmp", bmp(124, 2, 2, 32, 3, masks8888, "", 0,
                            std::string("\x10\x20\x30\xff\x40\x50\x60\x80\x70\x80\x90\x00\xa0\xb0\xc0\x40", 16))},
      // 3 x 2, 16 bits 5-6-5, the Windows 95 header; rows of 6 bytes padded to 8.
      {"rgb565-108.bmp", bmp(108, 3, 2, 16, 3, masks565, "", 0,
                             std::string("\x1f\x00\xe0\x07\x00\xf8\0\0\xff\xff\x00\x00\x10\x84\0\0", 16))},
      // 4 x 2, 8-bit runs: a run, an absolute run, the row ends, a move.
      {"rle8.bmp", bmp(40, 4, 2, 8, 1, "", twoColours, 2,
                       std::string("\x02\x01\x00\x02\x00\x01\x00\x00\x00\x02\x01\x00\x02\x01\x00\x01", 16))},
      // 5 x 2 top-down, 4-bit runs with an absolute run of three.
      {"rle4-top-down.bmp", bmp(40, 5, -2, 4, 2, "", threeColours, 3,
                                std::string("\x05\x12\x00\x00\x00\x03\x21\x00\x02\x22\x00\x01", 12))},
  };
}

// The first model has full v/vt/vn corners, a triangle and a quad. The second leaves out texture
// coordinates (1//1) and mixes in a sign, an exponent and one "\r\n" line end; its second face
// reverses the corner order.
Seeds objModelSeeds() {
  return {{"textured.obj",
           "# board\nmtllib board.mtl\no Board\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
           "vn 0 0 1\ng top\nusemtl wood\nf 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1 2/2/1\n"},
          {"normals-only.obj", "v -1.5 0.25 2e-3\nv 1 0 0\nv 0 1 +0\nvn 0 1 0\r\nf 1//1 2//1 3//1\nf 3//1 2//1 1//1\n"}};
}

Seeds savedGameSeeds() {
  boardgames::SavedGame chess;
  // Castling and captures, then a last move that White cannot make: e4 holds the black knight that
  // arrived there three moves earlier.
  chess.moves = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1", "f6e4", "d2d4", "e5d4", "e4f2"};
  chess.player1 = L"Маша";
  chess.player2 = L"Computer";
  chess.onePlayer = true;
  chess.gameOnTime = true;
  chess.player1Time = 290;
  chess.timeMode = 2;
  chess.aiLevel = 3;
  boardgames::SavedGame checkers;
  // A colon marks a capture. The last move, a7b7, is a sideways step and not a diagonal.
  checkers.moves = {"c3d4", "f6e5", "d4:f6", "g7:e5", "b2c3", "h6g5", "a7b7"};
  checkers.player1 = L"Petya";
  checkers.player2 = L"Vasya";
  checkers.player1Black = true;
  checkers.verticalMode = true;
  checkers.gameOnTime = true;
  checkers.player1Time = 100;
  checkers.player2Time = 0;
  checkers.timeMode = 1;
  return {{"chess.xml", savedGame(chess)}, {"checkers.xml", savedGame(checkers)}};
}

Seeds robotMapSeeds() {
  const std::string head = "<map><name>Карта</name><description>Описание</description>";
  // Tile tags carry column, then row, both from 0: tile_3_2 is the last cell of 4 x 3, tile_0_63
  // that of 1 x 64. Some tiles lack a type, some a file, and some cells have no tag at all.
  return {{"tiles.xml", head +
                            "<cols>4</cols><rows>3</rows><background file=\"bg.png\"/>"
                            "<default_robby>robot_green</default_robby><tile_0_0 file=\"a.png\"/>"
                            "<tile_1_0 type=\"1\" file=\"a.png\"/><tile_2_0 type=\"2\"/>"
                            "<tile_3_0 type=\"4\" file=\"b.png\"/><tile_3_2 type=\"2\" file=\"bad.png\"/>"
                            "<tile_1_1 type=\"3\" file=\"absent.png\"/></map>"},
          {"big-tiles.xml", head +
                                "<cols>2</cols><rows>2</rows><tile_0_0 file=\"big.png\"/><tile_0_1 file=\"big.png\"/>"
                                "<tile_1_0 file=\"big2.png\"/><tile_1_1 file=\"huge.png\"/></map>"},
          {"tall.xml", head + "<cols>1</cols><rows>64</rows><tile_0_63 type=\"2\" file=\"b.png\"/></map>"}};
}

Seeds animatedSpriteSeeds() {
  // Must equal the separator the sprite target cuts at. It begins with a zero byte, so without the
  // length 4 the string would be empty.
  const std::string separator("\0F\0R", 4);
  return {{"two-frames", png(4, 3, ofColor(255, 0, 0, 255)) + separator + png(2, 2, ofColor(0, 0, 255, 128))},
          {"frame-and-junk", png(3, 3, ofColor(0, 255, 0, 255)) + separator + "not a picture"}};
}

Seeds effectSettingsSeeds() {
  using particles_test::Emitter;
  using particles_test::Type;
  Emitter point;
  Type moving;
  moving.velocity = 50;
  moving.weight = 2;
  moving.lifeVariation = 20;
  moving.extra = "<angle_type angle=\"45\">random</angle_type><fps_animation>12</fps_animation>";
  // One type with changed values beside one left at the fixture's defaults.
  point.types = {moving, Type{}};
  Emitter line;
  line.shape = "<type>line</type><line_position Ax=\"10\" Ay=\"10\" Bx=\"300\" By=\"40\"/><through_line>1</through_line>";
  const std::string particles = particles_test::configXml(
      {point, line},
      "<static_emitter x=\"100\" y=\"100\" id=\"0\"/><static_emitter x=\"5\" y=\"5\" id=\"1\"/>"
      "<deflector><friction>0.5</friction><center_x>200</center_x><center_y>300</center_y>"
      "<polygon_point x=\"0\" y=\"0\"/><polygon_point x=\"50\" y=\"0\"/><polygon_point x=\"25\" y=\"40\"/></deflector>"
      "<static_deflector x=\"200\" y=\"300\" id=\"0\"/>");
  const std::string water =
      "<ofxWaterSimulation><gridWidth>256</gridWidth><gridHeight>144</gridHeight><gridGeomW>64</gridGeomW>"
      "<gridGeomH>36</gridGeomH><surfaceWidth>1920</surfaceWidth><surfaceHeight>1080</surfaceHeight>"
      "<viscosity>0.02</viscosity><modeSimulation>1</modeSimulation><waveHeightScale>20</waveHeightScale>"
      "<reflectPower>40</reflectPower><interactPower>80</interactPower><borderBlock>2</borderBlock>"
      "<iterationStep>2</iterationStep><borderDistortion>1</borderDistortion></ofxWaterSimulation>";
  const std::string blur = "<ofxBlurMask><decay>3</decay><blur r=\"1.5\" it=\"2\"/></ofxBlurMask>";
  const std::string paint =
      "<native_width>1920</native_width><native_height>1080</native_height>"
      "<image><top>a_top.jpg</top><bottom>a_bottom.jpg</bottom></image><mask_path>settings.xml</mask_path>"
      "<change_time>30</change_time><reveal_percent>70</reveal_percent>";
  // The second file joins three groups of settings side by side, with no common root element.
  return {{"particles.xml", particles}, {"water-blur-paint.xml", water + blur + paint}};
}

// Covers one, two and three axes, points with and without an interpolation name, a different
// interpolation per axis, and a sequence of a single point.
Seeds lessonScriptSeeds() {
  return {{"script.xml",
           "<animationSeq name=\"fade\" speed=\"2\" scale=\"255\">"
           "<point value=\"0\" time=\"0\" interp=\"LINEAR\"/><point value=\"1\" time=\"0.5\" interp=\"EASE_IN\"/>"
           "</animationSeq>"
           "<animationSeq name=\"blink\" repeat=\"1\"><point value=\"0\" time=\"0\"/>"
           "<point value=\"1\" time=\"0.1\" interp=\"BLINK_3\"/><point value=\"0\" time=\"0.2\"/></animationSeq>"
           "<animationSeq name=\"still\"><point value=\"5\" time=\"0\"/></animationSeq>"
           "<animationSeq2D name=\"fly\" autoStart=\"1\"><point time=\"0\" x=\"0\" y=\"0\"/>"
           "<point time=\"1\" x=\"100\" y=\"-50\" interpX=\"EASE_OUT\" interpY=\"TANH\"/></animationSeq2D>"
           "<animationSeq3D name=\"turn\" scale=\"0.5\"><point time=\"0\" x=\"0\" y=\"0\" z=\"0\"/>"
           "<point time=\"2\" x=\"1\" y=\"2\" z=\"3\" interpX=\"SQUARE\" interpY=\"SINH\" interpZ=\"OBJECT_DROP\"/>"
           "</animationSeq3D>"}};
}

// Lesson lists as the content tool writes them: one element per card under
// "learn_tasks", with its shift and its UTF-8 caption.
Seeds cardTableSeeds() {
  ofxXmlSettings chess;
  chess.addTag("learn_tasks");
  // Moves into the new element, so the cards added next become its children and not its siblings.
  chess.pushTag("learn_tasks");
  const char* captions[] = {"Доска", "Линии", "Фигуры", "Ладья", "Пешка", "Конь", "Слон", "Ферзь", "Король", "Шах и мат"};
  for (int i = 0; i < 10; ++i) {
    const std::string card = "task" + std::to_string(i + 1);
    chess.addTag(card);
    // Only task3 (i = 2) is shifted, by -15 and 20; the other cards carry explicit zeros.
    chess.setAttribute(card, "offsetX", i == 2 ? -15 : 0);
    chess.setAttribute(card, "offsetY", i == 2 ? 20 : 0);
    chess.setAttribute(card, "name", std::string(captions[i]));
  }
  ofxXmlSettings partial;  // some cards without an element, one without a caption
  partial.addTag("learn_tasks");
  partial.pushTag("learn_tasks");
  partial.addTag("task2");
  partial.setAttribute("task2", "name", std::string("Шашки"));
  partial.addTag("task3");
  partial.setAttribute("task3", "offsetX", 40);
  // A card with a shift on one axis only, numbered past the ten cards of the full list.
  partial.addTag("task11");
  partial.setAttribute("task11", "offsetY", -30);
  partial.setAttribute("task11", "name", std::string("Дамка"));
  ofxXmlSettings otherRoot;  // no "learn_tasks": no shifts, no captions
  // The card below has a familiar name and caption but the wrong parent. The card table target
  // accepts a successful read only if the text contains "learn_tasks", so this list must be
  // refused.
  otherRoot.addTag("tasks");
  otherRoot.pushTag("tasks");
  otherRoot.addTag("task1");
  otherRoot.setAttribute("task1", "name", std::string("Доска"));
  return {{"chess.xml", chess.toString()}, {"partial.xml", partial.toString()}, {"other-root.xml", otherRoot.toString()}};
}

}  // namespace fuzz_seeds
