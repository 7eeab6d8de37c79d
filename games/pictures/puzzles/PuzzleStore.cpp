/*
 * Computes how a picture lies in the crop window and keeps the cropped pictures with their
 * thumbnails on disk. layoutPreview() fixes the scaled size and the centred start position;
 * slide() moves that position within its limits, and cropOrigin() turns it into the pixel origin
 * that save() cuts from. These functions hold no state, so the same layout must be passed to each
 * of them for one picture. save() treats picture and thumbnail as a pair and undoes the first
 * rename when the second fails.
 */
#include "games/pictures/puzzles/PuzzleStore.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "ofImage.h"
#include "ofMath.h"
#include "ofTextConversions.h"
#include "platform/folders/WorkFolder.h"

namespace fs = std::filesystem;

namespace pictures::puzzles {

std::wstring getWorkFolderPathW() { return utf8ToWide(getWorkFolderPath()); }

namespace store {

std::string folder(const std::string& workFolder) {
  std::string root = workFolder;
  if (!root.empty() && root.back() != '/') root += '/';
  return root + "Puzzles/";
}

std::string picturePath(const std::string& workFolder, const std::wstring& name) {
  return folder(workFolder) + "images/" + wideToUtf8(name);
}

std::string thumbnailPath(const std::string& workFolder, const std::wstring& name) {
  return folder(workFolder) + "images_thumbnail/" + wideToUtf8(name);
}

PreviewLayout layoutPreview(int width, int height) {
  PreviewLayout layout;
  if (width <= 0 || height <= 0) return layout;
  const double longSide = std::max(width, height), shortSide = std::min(width, height);
  // The ratio is worked out in double before any scaled size becomes an int. 4000 x 500 gives
  // exactly 8544 and is accepted, 4001 x 500 is refused.
  if (longSide * kPictureSide / shortSide > kMaxScaledSide) return layout;
  const ofRectangle& box = kPreviewBox;
  if (width > height) {
    // For 1600 x 900 the width becomes 1898 (cut down from 1898.67), drawn is about 998.8, and the
    // left edge starts at about 460.6, leaving an equal overhang of 218.4 px on both sides of the
    // box.
    layout.width = static_cast<int>(static_cast<float>(width) * kPictureSide / static_cast<float>(height));
    layout.height = kPictureSide;
    layout.drawn = static_cast<float>(layout.width) * kBoxSide / kPictureSide;
    layout.position.set(box.x - (layout.drawn - kBoxSide) * 0.5f, box.y);
    layout.panVertical = false;
  } else {
    layout.width = kPictureSide;
    layout.height = static_cast<int>(static_cast<float>(height) * kPictureSide / static_cast<float>(width));
    layout.drawn = static_cast<float>(layout.height) * kBoxSide / kPictureSide;
    layout.position.set(box.x, box.y - (layout.drawn - kBoxSide) * 0.5f);
    layout.panVertical = true;
  }
  return layout;
}

void shownSize(const PreviewLayout& layout, int maxTexture, int& width, int& height) {
  const float longSide = std::max(std::round(layout.drawn), 1.0f);
  float shortSide = kBoxSide, along = longSide;
  // Both sides shrink by the same factor. A picture of 8:1 is drawn 4496 long; with a limit of
  // 4096 it becomes 4096 x 512.
  if (maxTexture > 0 && along > static_cast<float>(maxTexture)) {
    shortSide = std::max(std::floor(kBoxSide * static_cast<float>(maxTexture) / along), 1.0f);
    along = static_cast<float>(maxTexture);
  }
  width = static_cast<int>(layout.panVertical ? shortSide : along);
  height = static_cast<int>(layout.panVertical ? along : shortSide);
}

ofVec2f slide(const PreviewLayout& layout, ofVec2f position, ofVec2f delta) {
  const ofRectangle& box = kPreviewBox;
  if (!layout.panVertical) {
    position.x += delta.x;
    // The near edge may not pass the box's near edge, nor the far edge its far edge. With drawn at
    // 998.8 x stays between about 242.2 and 679.
    if (position.x > box.x) position.x = box.x;
    if (position.x < box.x + kBoxSide - layout.drawn) position.x = box.x + kBoxSide - layout.drawn;
  } else {
    position.y += delta.y;
    if (position.y > box.y) position.y = box.y;
    if (position.y < box.y + kBoxSide - layout.drawn) position.y = box.y + kBoxSide - layout.drawn;
  }
  return position;
}

ofVec2f cropOrigin(const PreviewLayout& layout, ofVec2f position) {
  const ofRectangle& box = kPreviewBox;
  if (!layout.panVertical) {
    // The travel of the slide is mapped linearly onto the spare pixels: at x = 679 the crop starts
    // at 0, at the far limit at width - 1068. A width of 1898 in the centred position gives 415.
    return ofVec2f(ofMap(position.x, box.x, box.x + kBoxSide - layout.drawn, 0,
                         static_cast<float>(layout.width - kPictureSide)),
                   0);
  }
  // A square picture has no travel and no spare pixels, so both ends of the mapping coincide and
  // the origin is 0.
  return ofVec2f(0, ofMap(position.y, box.y, box.y + kBoxSide - layout.drawn, 0,
                          static_cast<float>(layout.height - kPictureSide)));
}

bool save(const ofPixels& scaled, ofVec2f origin, const std::string& workFolder, const std::wstring& name,
          std::string* error) {
  if (!scaled.isAllocated() || name.empty()) {
    if (error) *error = "nothing to save";
    return false;
  }
  const fs::path pictures = fs::path(folder(workFolder)) / "images";
  const fs::path thumbnails = fs::path(folder(workFolder)) / "images_thumbnail";
  std::error_code code;
  for (const fs::path& dir : {pictures, thumbnails}) {
    fs::create_directories(dir, code);
    if (code || !fs::is_directory(dir)) {
      if (error) *error = "cannot make " + dir.string();
      return false;
    }
  }
  ofPixels crop;
  // The origin loses its fraction here, so the crop starts on a whole pixel.
  scaled.cropTo(crop, static_cast<int>(origin.x), static_cast<int>(origin.y), kPictureSide, kPictureSide);
  // Made from the crop and not from the scaled picture, so the thumbnail shows the same square as
  // the stored picture.
  ofPixels thumbnail = crop;
  thumbnail.resize(kThumbnailSide, kThumbnailSide, OF_INTERPOLATE_BICUBIC);
  // Both written aside first, then both renamed: a failure leaves the store
  // as it was.
  const std::string fileName = wideToUtf8(name);
  const fs::path pictureTarget = pictures / fileName, thumbnailTarget = thumbnails / fileName;
  const fs::path pictureAside = pictures / (".saving-" + fileName), thumbnailAside = thumbnails / (".saving-" + fileName);
  auto discard = [&] {
    std::error_code ignored;
    fs::remove(pictureAside, ignored);
    fs::remove(thumbnailAside, ignored);
  };
  if (!ofSaveImage(crop, pictureAside.string(), OF_IMAGE_QUALITY_BEST) ||
      !ofSaveImage(thumbnail, thumbnailAside.string(), OF_IMAGE_QUALITY_BEST)) {
    discard();
    if (error) *error = "cannot write the picture " + fileName;
    return false;
  }
  // The picture in place (if any) steps aside until the thumbnail is in too:
  // a failed second rename puts it back, so the pair stays as it was.
  const fs::path pictureOld = pictures / (".replaced-" + fileName);
  // Clears what an earlier save may have left under this name; a file that does not exist is no
  // error for fs::remove.
  fs::remove(pictureOld, code);
  std::error_code probe;  // "not found" is no failure here
  const bool hadPicture = fs::is_regular_file(pictureTarget, probe);
  if (hadPicture) fs::rename(pictureTarget, pictureOld, code);
  bool placed = false;
  if (!code) {
    fs::rename(pictureAside, pictureTarget, code);
    placed = !code;
  }
  // Runs only while no step before it has failed, so a thumbnail is not replaced without its
  // picture.
  if (!code) fs::rename(thumbnailAside, thumbnailTarget, code);
  if (code) {
    // The reason is taken from the step that failed; the undo steps report into their own variable
    // so that they cannot overwrite it.
    const std::string reason = code.message();
    std::error_code ignored;
    // With an old picture set aside, renaming it back also replaces the new one. Without one, a
    // new picture that was already placed is removed, since it would stand without its thumbnail.
    if (hadPicture && fs::is_regular_file(pictureOld, ignored)) {
      fs::rename(pictureOld, pictureTarget, ignored);
    } else if (placed) {
      fs::remove(pictureTarget, ignored);
    }
    discard();
    if (error) *error = "cannot store the picture " + fileName + ": " + reason;
    return false;
  }
  fs::remove(pictureOld, code);  // the old picture is no longer wanted
  return true;
}

void remove(const std::string& workFolder, const std::wstring& name) {
  std::error_code ignored;
  fs::remove(picturePath(workFolder, name), ignored);
  fs::remove(thumbnailPath(workFolder, name), ignored);
}

}  // namespace store
}  // namespace pictures::puzzles
