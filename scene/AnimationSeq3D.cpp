/*
 * Spreads one file entry over three axis sequences that share its settings.
 */
#include "scene/AnimationSeq3D.h"

#include "scene/AnimationFile.h"

bool AnimationSeq3D::loadFromXml(const std::string& fileName, const std::string& entryName) {
  AnimationFile file;
  file.load(fileName);
  AnimationFileEntry entry;
  if (!file.readEntry(kAnimationSeq3DElement, entryName, 3, entry)) return false;
  name = entryName;
  scale = entry.scale;
  repeat = entry.repeat;
  // Array order is the mapping: entry axis 0 fills x, 1 fills y, 2 fills z.
  AnimationSeq* axes[3] = {&x, &y, &z};
  for (int axis = 0; axis < 3; ++axis) {
    axes[axis]->loadFromEntry(entry, axis);
  }
  return true;
}
