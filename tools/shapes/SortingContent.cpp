/*
 * Lays out scene pieces at fixed coordinates in a 1920 x 1080 frame. writeLoadingScene hands a
 * finished scene to writeScene, while celebrationLayer and menuButtons only return descriptions
 * that the caller must add to a scene of its own. Everything those two return is passed through
 * hidden(); the loading scene's objects are not.
 */
#include "tools/shapes/SortingContent.h"

#include "tools/content/Backdrop.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"

namespace sorting_content {

void writeLoadingScene(const ContentFolder& folder, const std::string& path, const std::string& effectType) {
  SceneDesc load;
  load.xmlPath = path;
  LayerDesc layer("load");
  layer.objects.push_back(backdropObject(effectType));
  layer.objects.push_back(labelled(ObjectDesc::image("progress", 460, 900, 1000, 24, Rgba{250, 220, 90, 255}), " ",
                                   PlaceholderShape::Rectangle));
  // Shares the bar's centre line: 890 + 44/2 = 900 + 24/2 = 912, so change both together.
  layer.objects.push_back(
      labelled(ObjectDesc::image("right", 460, 890, 44, 44, Rgba{250, 120, 40, 255}), " ", PlaceholderShape::Disc));
  load.layers.push_back(layer);
  writeScene(folder, load);
}

LayerDesc celebrationLayer(const std::string& layer, const std::string& rays, const std::string& sign,
                           const std::string& text) {
  LayerDesc result(layer);
  // Rays and sign share the centre (960, 540): 560 + 800/2 and 710 + 500/2 both give 960.
  result.objects.push_back(hidden(
      labelled(ObjectDesc::image(rays, 560, 140, 800, 800, Rgba{255, 240, 150, 150}), " ", PlaceholderShape::Disc)));
  result.objects.push_back(hidden(
      labelled(ObjectDesc::image(sign, 710, 390, 500, 300, Rgba{250, 200, 40, 255}), text, PlaceholderShape::Rounded)));
  return result;
}

// The panel is not included, so the caller adds its own first. "sound_off" repeats the rectangle
// of "sound" and must move with it.
std::vector<ObjectDesc> menuButtons(const std::string& title) {
  return {
      hidden(labelled(ObjectDesc::image("logo", 660, 130, 600, 200, Rgba{250, 190, 60, 255}), title,
                      PlaceholderShape::Rounded)),
      hidden(labelled(ObjectDesc::button("play", 830, 400, 260, 260, Rgba{90, 200, 90, 255}), "Играть",
                      PlaceholderShape::Disc)),
      hidden(labelled(ObjectDesc::button("sound", 640, 760, 160, 160, Rgba{90, 180, 230, 255}), "Звук",
                      PlaceholderShape::Rounded)),
      hidden(labelled(ObjectDesc::image("sound_off", 640, 760, 160, 160, Rgba{220, 60, 60, 160}), "X",
                      PlaceholderShape::Rounded)),
      hidden(labelled(ObjectDesc::button("exit", 1120, 760, 160, 160, Rgba{230, 110, 90, 255}), "Выход",
                      PlaceholderShape::Rounded)),
  };
}

}  // namespace sorting_content
