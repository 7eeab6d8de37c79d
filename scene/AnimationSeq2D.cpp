/*
 * Spreads one file entry over two axis sequences, which share its repeat, speed, scale and
 * autoStart.
 */
#include "scene/AnimationSeq2D.h"

#include "scene/AnimationFile.h"

bool AnimationSeq2D::loadFromXml(const std::string& fileName, const std::string& entryName) {
  AnimationFile file;
  file.load(fileName);
  AnimationFileEntry entry;
  // Leaving before the first assignment keeps the old name and settings too.
  if (!file.readEntry(kAnimationSeq2DElement, entryName, 2, entry)) return false;
  name = entryName;
  repeat = entry.repeat;
  speed = entry.speed;
  scale = entry.scale;
  AnimationSeq* axes[2] = {&x, &y};
  for (int axis = 0; axis < 2; ++axis) {
    axes[axis]->loadFromEntry(entry, axis);
  }
  return true;
}
