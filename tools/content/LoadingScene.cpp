/*
 * Builds a one-layer scene description in memory from a backdrop and two placeholder shapes, then
 * hands it to writeScene.
 */
#include "tools/content/LoadingScene.h"

#include "tools/content/Backdrop.h"
#include "tools/content/SceneContent.h"

void writeLoadingScene(const ContentFolder& folder, const std::string& xmlPath, const std::string& effectType,
                       const std::string& title, Rgba bar, Rgba mark) {
  SceneDesc load;
  load.xmlPath = xmlPath;
  LayerDesc layer("load");
  ObjectDesc back = backdropObject(effectType);
  back.label = title;
  // push_back stores a copy, so the label has to be set first; a later change to back would not
  // reach the layer.
  layer.objects.push_back(back);
  ObjectDesc progress = ObjectDesc::image("progress", 460, 900, 1000, 24, bar);
  progress.label = " ";
  progress.shape = PlaceholderShape::Rectangle;
  layer.objects.push_back(progress);
  ObjectDesc right = ObjectDesc::image("right", 460, 890, 44, 44, mark);
  right.label = " ";
  right.shape = PlaceholderShape::Disc;
  layer.objects.push_back(right);
  load.layers.push_back(layer);
  writeScene(folder, load);
}
