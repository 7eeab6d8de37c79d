/*
 * Writes the paint screen's content, and the shaders and water settings that the fish content also
 * calls for. The settings text grows in a stream while the pictures and objects are written, so
 * the paths it names are the very strings used for the files, and it is saved last. The buttons'
 * size and margin are shared by the object descriptions and the animations, which have to agree on
 * where a button starts.
 */
#include "tools/effects/PaintContent.h"

#include <sstream>
#include <string>
#include <vector>

#include "tools/content/EmbeddedFile.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"

namespace {

// The pointers refer to string literals, so nothing is owned. The name becomes part of two file
// paths and must be unique, or a later pair would overwrite the pictures of an earlier one.
struct PicturePair {
  const char* name;   // of the files
  const char* label;  // what the top picture shows
  Rgba top;
  Rgba bottom;
};

// Top and bottom far apart in hue and brightness, so a revealed patch shows.
const std::vector<PicturePair>& picturePairs() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<PicturePair> pairs{
      {"sun", "Солнце", {250, 210, 40, 255}, {30, 40, 100, 255}},
      {"flowers", "Цветы", {240, 90, 150, 255}, {20, 90, 50, 255}},
      {"sea", "Море", {110, 210, 250, 255}, {80, 45, 30, 255}},
  };
  return pairs;
}

// In pixels of the 1920 x 1080 native screen. Both the animations and the button objects are
// computed from these two, so a change here moves them together.
constexpr int kButtonSize = 160;
constexpr int kMargin = 40;

// The buttons fly in from beyond the left and right edges; a pressed button
// shrinks a little and comes back.
void writeAnimations(const ContentFolder& folder) {
  // 1080 - 40 - 160 = 880, the top edge of both buttons.
  const float bottomY = 1080 - kMargin - kButtonSize;
  // The plain key points give the value first and then the time (0.85 at 0.12), the 2D ones the
  // time first and then x and y. The previous button moves from x = -180 to 40, the next one from
  // 1940 to 1720. The starts lie 20 pixels beyond the screen edges and equal the positions of the
  // objects in writePaintContent.
  writeAnimationFile(
      folder, "Paint/animations.xml",
      {AnimationDesc("clickButton", {KeyPoint(1, 0), KeyPoint(0.85f, 0.12f), KeyPoint(1, 0.3f)})},
      {AnimationDesc2D("showPrevButton", {KeyPoint2D(0, -kButtonSize - 20, bottomY, "EASE_OUT"),
                                          KeyPoint2D(0.8f, kMargin, bottomY, "EASE_OUT")}),
       AnimationDesc2D("showNextButton", {KeyPoint2D(0, 1920 + 20, bottomY, "EASE_OUT"),
                                          KeyPoint2D(0.8f, 1920 - kMargin - kButtonSize, bottomY, "EASE_OUT")})});
}

}  // namespace

TESMIRA_EMBEDDED_FILES(effectShaderFiles);

// Source and target are built from the same name, so a file keeps its name in the data folder. A
// shader added to this list must also be among the embedded files.
void writeEffectShaders(const ContentFolder& folder) {
  for (const char* name : {"decay.frag", "mix.frag", "waterSimulate.frag", "waterRender.vert", "waterRender.frag"}) {
    writeEmbeddedFile(folder, effectShaderFiles(), std::string("../effects/shaders/") + name,
                      std::string("shaders/") + name);
  }
}

// The grid, its geometry and the surface all have the ratio 16:9, so a grid cell is square on the
// surface: 1920 / 256 and 1080 / 144 are both 7.5. Change the sizes together to keep that.
void writeWaterSettings(const ContentFolder& folder, const std::string& path) {
  folder.writeText(path,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<ofxWaterSimulation>\n"
                   "  <gridWidth>256</gridWidth>\n"
                   "  <gridHeight>144</gridHeight>\n"
                   "  <gridGeomW>96</gridGeomW>\n"
                   "  <gridGeomH>54</gridGeomH>\n"
                   "  <surfaceWidth>1920</surfaceWidth>\n"
                   "  <surfaceHeight>1080</surfaceHeight>\n"
                   "  <viscosity>0.015</viscosity>\n"
                   "  <modeSimulation>1</modeSimulation>\n"
                   "  <waveHeightScale>40</waveHeightScale>\n"
                   "  <reflectPower>35</reflectPower>\n"
                   "  <interactPower>60</interactPower>\n"
                   "  <borderBlock>1</borderBlock>\n"
                   "  <iterationStep>2</iterationStep>\n"
                   "  <borderDistortion>1</borderDistortion>\n"
                   "</ofxWaterSimulation>\n");
}

void writePaintContent(ContentBuild& build) {
  const ContentFolder& folder = build.folder();
  writeEffectShaders(folder);
  // The water file lies below "Fish/" for this screen too. It is the same path and text as in the
  // fish content.
  writeWaterSettings(folder, "Fish/water.xml");

  std::ostringstream settings;
  settings << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << "<native_width>1920</native_width>\n<native_height>1080</native_height>\n";
  // A pair gives two pictures and one image entry: "sun" becomes Paint/pictures/sun_top.jpg and
  // sun_bottom.jpg. The entries keep the order of the table.
  for (const PicturePair& pair : picturePairs()) {
    const std::string top = std::string("Paint/pictures/") + pair.name + "_top.jpg";
    const std::string bottom = std::string("Paint/pictures/") + pair.name + "_bottom.jpg";
    writePlaceholderImage(folder.prepare(top), 1920, 1080, pair.label, pair.top, PlaceholderShape::Rectangle);
    writePlaceholderImage(folder.prepare(bottom), 1920, 1080, "?", pair.bottom, PlaceholderShape::Rectangle);
    settings << "<image>\n  <top>" << top << "</top>\n  <bottom>" << bottom << "</bottom>\n</image>\n";
  }

  // The object starts hidden beyond the left edge, at the first key point of "showPrevButton".
  // With another position here the button would jump when its animation begins.
  ObjectDesc prev = ObjectDesc::button("prev_button", -kButtonSize - 20, 1080 - kMargin - kButtonSize, kButtonSize,
                                       kButtonSize, {250, 250, 250, 255});
  prev.label = "<";
  prev.shape = PlaceholderShape::Disc;
  ObjectDesc next = ObjectDesc::button("next_button", 1920 + 20, 1080 - kMargin - kButtonSize, kButtonSize, kButtonSize,
                                       {250, 250, 250, 255});
  next.label = ">";
  next.shape = PlaceholderShape::Disc;
  // The settings need the paths these calls return, so the objects are written before the end of
  // the settings text is put together.
  const std::string prevPath = writeObjectFile(folder, "Paint/", "buttons", prev);
  const std::string nextPath = writeObjectFile(folder, "Paint/", "buttons", next);
  const std::string soundPath =
      writeObjectFile(folder, "Paint/", "buttons", ObjectDesc::sound("click_sound", 880, 120));

  folder.writeText("Paint/mask.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<ofxBlurMask>\n"
                   "  <decay>4</decay>\n"
                   "  <blur r=\"1.5\" it=\"2\"/>\n"
                   "  <sourceA></sourceA>\n"
                   "  <sourceB></sourceB>\n"
                   "</ofxBlurMask>\n");
  writeAnimations(folder);

  settings << "<mask_path>Paint/mask.xml</mask_path>\n"
           << "<prev_button>" << prevPath << "</prev_button>\n"
           << "<next_button>" << nextPath << "</next_button>\n"
           << "<sound_clicked_button>" << soundPath << "</sound_clicked_button>\n"
           << "<anim_path>Paint/animations.xml</anim_path>\n"
           << "<change_time>30</change_time>\n"
           << "<reveal_percent>70</reveal_percent>\n";
  // Saved only now, when the stream holds the pictures, the object paths and the closing values.
  // Like the fish settings, the text has no common root element.
  folder.writeText("Paint/settings.xml", settings.str());
}
