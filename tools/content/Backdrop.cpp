#include "tools/content/Backdrop.h"

#include <cstdint>

Rgba backdropColour(const std::string& effectType) {
  // FNV-1a over the name, spread over channels 40..199: dark and light
  // enough to stay away from black, white and the menu's background.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : effectType) hash = (hash ^ c) * 16777619u;
  hash ^= hash >> 15;
  hash *= 0x2c1b3c6du;
  hash ^= hash >> 12;
  Rgba colour;
  colour.r = static_cast<std::uint8_t>(40 + (hash & 0xff) % 160);
  colour.g = static_cast<std::uint8_t>(40 + ((hash >> 8) & 0xff) % 160);
  colour.b = static_cast<std::uint8_t>(40 + ((hash >> 16) & 0xff) % 160);
  colour.a = 255;
  return colour;
}

ObjectDesc backdropObject(const std::string& effectType, int width, int height) {
  ObjectDesc backdrop = ObjectDesc::image("backdrop", 0, 0, width, height, backdropColour(effectType));
  backdrop.shape = PlaceholderShape::Rectangle;
  backdrop.label = " ";
  return backdrop;
}
