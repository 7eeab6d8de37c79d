#pragma once
// What the layout test reads of the sample content's pictures and scenes, as
// an outside reader would: a picture's pixels, where its label's ink lies,
// and every picture object of a scene file in drawing order.
//
// A label is the text the content writers print on a placeholder picture:
// its inner pixels are pure black or pure white and fully opaque (whichever
// reads on the fill). A picture's label ink is the rarer of the two that it
// holds, as long as it is less than half of the picture's opaque pixels (a
// plain white picture has no label).

#include "ofImage.h"
#include "ofPixels.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace screen_pictures {

namespace fs = std::filesystem;

// Every file under the folder with the extension, sorted.
inline std::vector<fs::path> filesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A pixel at or below this alpha cannot be seen against any background.
constexpr int kClearAlpha = 8;
// A pixel at or above this alpha hides what lies under it.
constexpr int kOpaqueAlpha = 128;

struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return w == 0 || h == 0; }
  const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
};

inline Picture readPicture(const fs::path& file) {
  Picture p;
  ofPixels pixels;
  if (!ofLoadImage(pixels, file.string())) return p;
  const int channels = static_cast<int>(pixels.getNumChannels());
  if (channels < 3) return p;
  p.w = static_cast<int>(pixels.getWidth());
  p.h = static_cast<int>(pixels.getHeight());
  p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
  const unsigned char* src = pixels.getData();
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.w) * p.h; ++i) {
    for (int c = 0; c < 3; ++c) p.rgba[i * 4 + c] = src[i * channels + c];
    p.rgba[i * 4 + 3] = channels == 4 ? src[i * channels + 3] : 255;
  }
  return p;
}

// Frame `frame` of a sprite strip of frames `frameWidth` pixels wide, as a
// picture of its own.
inline Picture spriteFrame(const Picture& strip, int frameWidth, int frame) {
  Picture p;
  p.w = frameWidth;
  p.h = strip.h;
  p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const std::uint8_t* from = strip.at(frame * frameWidth + x, y);
      std::copy(from, from + 4, p.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * p.w + x) * 4);
    }
  }
  return p;
}

// The picture turned clockwise (as it shows on the screen, y down) by
// `quarters` quarter turns.
inline Picture turned(const Picture& picture, int quarters) {
  Picture p = picture;
  for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
    Picture t;
    t.w = p.h;
    t.h = p.w;
    t.rgba.resize(p.rgba.size());
    for (int y = 0; y < p.h; ++y) {
      for (int x = 0; x < p.w; ++x) {
        const std::uint8_t* from = p.at(x, y);
        std::copy(from, from + 4, t.rgba.begin() + (static_cast<std::ptrdiff_t>(x) * t.w + (p.h - 1 - y)) * 4);
      }
    }
    p = std::move(t);
  }
  return p;
}

// A picture whose four corners are clear is a shape (a disc, a rounded
// panel, a glow); such a picture is whole when nothing of it shows on the
// file's edge, since a shape that reached the edge would be cut flat there.
inline bool isShape(const Picture& p) {
  return !p.empty() && p.alpha(0, 0) <= kClearAlpha && p.alpha(p.w - 1, 0) <= kClearAlpha &&
         p.alpha(0, p.h - 1) <= kClearAlpha && p.alpha(p.w - 1, p.h - 1) <= kClearAlpha;
}

// The number of edge pixels of a shape that show (0 for a whole shape or a
// picture that is no shape).
inline int shownEdgePixels(const Picture& p) {
  if (!isShape(p)) return 0;
  int shown = 0;
  for (int x = 0; x < p.w; ++x) shown += (p.alpha(x, 0) > kClearAlpha) + (p.h > 1 && p.alpha(x, p.h - 1) > kClearAlpha);
  for (int y = 1; y + 1 < p.h; ++y)
    shown += (p.alpha(0, y) > kClearAlpha) + (p.w > 1 && p.alpha(p.w - 1, y) > kClearAlpha);
  return shown;
}

struct Ink {
  std::vector<std::pair<int, int>> pixels;       // picture coordinates
  int left = 0, top = 0, right = 0, bottom = 0;  // bounding box, inclusive
  bool empty() const { return pixels.empty(); }
};

inline Ink labelInk(const Picture& p) {
  std::vector<std::pair<int, int>> black, white;
  std::size_t opaque = 0;
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const std::uint8_t* c = p.at(x, y);
      if (c[3] >= kOpaqueAlpha) ++opaque;
      if (c[3] != 255) continue;
      if (c[0] == 0 && c[1] == 0 && c[2] == 0) black.emplace_back(x, y);
      if (c[0] == 255 && c[1] == 255 && c[2] == 255) white.emplace_back(x, y);
    }
  }
  Ink ink;
  if (black.empty() && white.empty()) return ink;
  std::vector<std::pair<int, int>>& rarer =
      black.empty() ? white : (white.empty() ? black : (black.size() <= white.size() ? black : white));
  if (rarer.size() * 2 > opaque) return ink;
  ink.pixels = std::move(rarer);
  ink.left = ink.right = ink.pixels.front().first;
  ink.top = ink.bottom = ink.pixels.front().second;
  for (const auto& [x, y] : ink.pixels) {
    ink.left = std::min(ink.left, x);
    ink.right = std::max(ink.right, x);
    ink.top = std::min(ink.top, y);
    ink.bottom = std::max(ink.bottom, y);
  }
  return ink;
}

// Pictures read once per test run.
class PictureCache {
 public:
  explicit PictureCache(fs::path data) : data_(std::move(data)) {}
  const Picture& picture(const std::string& file) {
    auto found = pictures_.find(file);
    if (found == pictures_.end()) found = pictures_.emplace(file, readPicture(data_ / file)).first;
    return found->second;
  }
  // Holds a picture made from the files (a strip's frame, a turned picture)
  // under `key`, for `picture` and `ink` to find as if it were a file.
  void hold(const std::string& key, Picture p) {
    pictures_[key] = std::move(p);
    inks_.erase(key);
  }
  const Ink& ink(const std::string& file) {
    auto found = inks_.find(file);
    if (found == inks_.end()) found = inks_.emplace(file, labelInk(picture(file))).first;
    return found->second;
  }

 private:
  fs::path data_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, Ink> inks_;
};

// A picture object of a scene as its files place it: the layer's and its
// own position, its scale about its middle (scale 0 counts as 1: it pops in
// there), its colour's alpha.
struct SceneObject {
  std::string layer, name, type, file;
  double x = 0, y = 0, scaleX = 1, scaleY = 1;
  int alpha = 255;
  bool hidden = false;  // scale 0 in its file
};

inline std::string childText(const TiXmlElement* parent, const char* child) {
  const TiXmlElement* e = parent->FirstChildElement(child);
  return e != nullptr && e->GetText() != nullptr ? e->GetText() : "";
}

inline double attributeOf(const TiXmlElement* e, const char* name, double fallback) {
  double value = fallback;
  if (e != nullptr) e->QueryDoubleAttribute(name, &value);
  return value;
}

// Every image or button object of a 2D scene, in drawing order (layers in
// scene order, objects in layer order).
inline std::vector<SceneObject> pictureObjects(const fs::path& data, const std::string& scenePath) {
  std::vector<SceneObject> objects;
  TiXmlDocument sceneDoc;
  if (!sceneDoc.LoadFile((data / scenePath).string().c_str()) || sceneDoc.RootElement() == nullptr) return objects;
  const TiXmlElement* layers = sceneDoc.RootElement()->FirstChildElement("layers");
  if (layers == nullptr) return objects;
  for (const TiXmlElement* l = layers->FirstChildElement("layer"); l; l = l->NextSiblingElement("layer")) {
    if (l->GetText() == nullptr) continue;
    TiXmlDocument layerDoc;
    if (!layerDoc.LoadFile((data / l->GetText()).string().c_str()) || layerDoc.RootElement() == nullptr) continue;
    const TiXmlElement* layer = layerDoc.RootElement();
    const TiXmlElement* layerAt = layer->FirstChildElement("currentPos");
    const TiXmlElement* list = layer->FirstChildElement("objects");
    if (list == nullptr) continue;
    for (const TiXmlElement* o = list->FirstChildElement("obj"); o; o = o->NextSiblingElement("obj")) {
      if (o->GetText() == nullptr) continue;
      TiXmlDocument objectDoc;
      if (!objectDoc.LoadFile((data / o->GetText()).string().c_str()) || objectDoc.RootElement() == nullptr) continue;
      const TiXmlElement* object = objectDoc.RootElement();
      SceneObject s;
      s.type = childText(object, "type_resource");
      if (s.type != "image" && s.type != "button" && s.type != "opacity_button" && s.type != "rotation_button")
        continue;
      s.layer = childText(layer, "name");
      s.name = childText(object, "name");
      s.file = childText(object, "fileName");
      const TiXmlElement* at = object->FirstChildElement("currentPos");
      s.x = attributeOf(layerAt, "x", 0) + attributeOf(at, "x", 0);
      s.y = attributeOf(layerAt, "y", 0) + attributeOf(at, "y", 0);
      const TiXmlElement* scale = object->FirstChildElement("currentScale");
      s.scaleX = std::fabs(attributeOf(scale, "x", 1));
      s.scaleY = std::fabs(attributeOf(scale, "y", 1));
      s.hidden = s.scaleX == 0 || s.scaleY == 0;
      if (s.hidden) s.scaleX = s.scaleY = 1;
      s.alpha = static_cast<int>(attributeOf(object->FirstChildElement("color"), "a", 255));
      objects.push_back(s);
    }
  }
  return objects;
}

}  // namespace screen_pictures
