#pragma once
// The picture store of the puzzles in the working folder, and the geometry
// of the crop window through which a new picture enters it.
//
// Folders: W + "Puzzles/images/" holds the 1068 x 1068 pictures,
// W + "Puzzles/images_thumbnail/" one 350 x 350 thumbnail of each under the
// same file name (W = getWorkFolderPathW(), ending with "/").
//
// Crop window: a chosen picture is scaled so that its shorter side is 1068
// px and shown with that side 562 px long in the square box (679, 21, 562,
// 562); the child slides it along its longer side, never uncovering the box,
// and the square under the box is what is saved. A picture whose longer side
// would scale past kMaxScaledSide (eight times the short one) is refused: a
// banner of one pixel's height would otherwise ask for gigabytes.
//
// Saving writes each file under a temporary name in its folder (".saving-"
// before the name, so the carousel never lists it) and renames it into place,
// so an interrupted save leaves the stored picture as it was; the store
// folders are made when missing.

#include <string>

#include "ofPixels.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

namespace pictures::puzzles {

// The working folder as a wide string (UTF-8 decoded), ending with "/".
std::wstring getWorkFolderPathW();

namespace store {

constexpr int kPictureSide = 1068;
constexpr int kThumbnailSide = 350;
constexpr float kBoxSide = 562;
constexpr int kMaxScaledSide = 8 * kPictureSide;
const ofRectangle kPreviewBox(679, 21, 562, 562);

// "<work folder>Puzzles/" in UTF-8 and its two folders.
std::string folder(const std::string& workFolder);
std::string picturePath(const std::string& workFolder, const std::wstring& name);
std::string thumbnailPath(const std::string& workFolder, const std::wstring& name);

// How a picture of width x height lies in the crop window.
struct PreviewLayout {
  int width = 0, height = 0;  // after scaling (shorter side 1068)
  bool panVertical = false;   // portrait or square: slides along y
  float drawn = 0;            // the drawn length of the longer side
  ofVec2f position;           // top-left corner, centred on the box
};
// Empty (width 0) for an empty picture or one too long to scale.
PreviewLayout layoutPreview(int width, int height);
// The size the preview is shown with: as drawn in the box (shorter side 562),
// scaled down so that no side passes `maxTexture` (0: no such limit).
void shownSize(const PreviewLayout& layout, int maxTexture, int& width, int& height);
// The position after a slide by `delta` along the pan axis, kept so that the
// picture covers the box.
ofVec2f slide(const PreviewLayout& layout, ofVec2f position, ofVec2f delta);
// The crop's top-left in picture pixels for the picture at `position`.
ofVec2f cropOrigin(const PreviewLayout& layout, ofVec2f position);

// Writes the crop at `origin` of `scaled` (a picture already scaled by
// layoutPreview) and its thumbnail under `name`. False, with the reason in
// `error`, when either could not be written; then no stored file changed.
bool save(const ofPixels& scaled, ofVec2f origin, const std::string& workFolder, const std::wstring& name,
          std::string* error);
// Removes the picture and its thumbnail; failures are ignored.
void remove(const std::string& workFolder, const std::wstring& name);

}  // namespace store
}  // namespace pictures::puzzles
