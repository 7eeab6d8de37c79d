// Image decoding and encoding, checked against ImageMagick (a decoder and
// encoder independent of FreeImage): files we write are read back by
// ImageMagick, files ImageMagick writes are read by us.

#include "ofDataPath.h"
#include "ofFreeImage.h"
#include "ofFreeImageLibrary.h"
#include "ofImage.h"
#include "tests/toolkit/core/ImageFiles.h"
#include "tests/support/LibraryTableCheck.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace image_files;

// A smooth picture for the lossy format.
ofPixels gradient(int width, int height) {
  ofPixels pixels;
  pixels.allocate(width, height, 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.setColor(x, y, ofColor(x * 255 / (width - 1), y * 255 / (height - 1), 128));
    }
  }
  return pixels;
}

int maxDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.size() != b.size()) return 256;
  int worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
  return worst;
}

class ImageTest : public image_files::ImageFolderTest {};

TEST_F(ImageTest, PngWithAlphaLoadsAsRgba) {
  const ofPixels source = pattern(7, 5, 4);
  encodeWithImageMagick(source, "rgba", "", "png32:" + (root / "data/alpha.png").string());
  ofImage image;
  image.setUseTexture(false);
  ASSERT_TRUE(image.loadImage("alpha.png"));
  EXPECT_EQ(image.getWidth(), 7);
  EXPECT_EQ(image.getHeight(), 5);
  EXPECT_EQ(image.getImageType(), OF_IMAGE_COLOR_ALPHA);
  EXPECT_EQ(image.getPixelsRef(), source);
  EXPECT_EQ(image.getColor(6, 4), source.getColor(6, 4));
}

TEST_F(ImageTest, RgbaSavedAsPngReadsBackExactly) {
  ofImage image(pattern(9, 4, 4));
  ASSERT_TRUE(image.saveImage("out.png"));
  const fs::path file = root / "data/out.png";
  EXPECT_EQ(identify(file, "%w %h %[channels]"), "9 4 srgba");
  const std::string raw = decodedByImageMagick(file, "rgba");
  EXPECT_EQ(std::vector<unsigned char>(raw.begin(), raw.end()), bytesOf(image.getPixelsRef()));
}

TEST_F(ImageTest, JpegIsRgbBothWays) {
  // ours -> ImageMagick
  ofImage image(gradient(32, 24));
  ASSERT_TRUE(image.saveImage("picture.jpg"));
  const fs::path file = root / "data/picture.jpg";
  EXPECT_EQ(identify(file, "%m %w %h %[channels]"), "JPEG 32 24 srgb");
  const std::string raw = decodedByImageMagick(file, "rgb");
  EXPECT_LE(maxDifference(std::vector<unsigned char>(raw.begin(), raw.end()), bytesOf(image.getPixelsRef())), 16);

  // ImageMagick -> ours: the same samples as ImageMagick decodes
  encodeWithImageMagick(gradient(20, 10), "rgb", "-quality 95", root / "data/theirs.jpeg");
  ofImage theirs;
  ASSERT_TRUE(theirs.loadImage("theirs.jpeg"));
  EXPECT_EQ(theirs.getImageType(), OF_IMAGE_COLOR);
  EXPECT_EQ(theirs.getPixelsRef().getNumChannels(), 3);
  const std::string reference = decodedByImageMagick(root / "data/theirs.jpeg", "rgb");
  EXPECT_LE(
      maxDifference(std::vector<unsigned char>(reference.begin(), reference.end()), bytesOf(theirs.getPixelsRef())), 2);

  // RGBA pixels saved as JPEG lose only the alpha
  ofImage withAlpha(pattern(8, 8, 4));
  ASSERT_TRUE(withAlpha.saveImage("alpha.jpeg", OF_IMAGE_QUALITY_HIGH));
  EXPECT_EQ(identify(root / "data/alpha.jpeg", "%[channels]"), "srgb");
}

TEST_F(ImageTest, GreyPngBothWays) {
  const ofPixels grey = pattern(6, 3, 1);
  encodeWithImageMagick(grey, "gray", "-define png:color-type=0", root / "data/grey.png");
  EXPECT_EQ(identify(root / "data/grey.png", "%[type]"), "Grayscale");
  ofImage image;
  ASSERT_TRUE(image.loadImage("grey.png"));
  EXPECT_EQ(image.getImageType(), OF_IMAGE_GRAYSCALE);
  EXPECT_EQ(image.getPixelsRef(), grey);

  ASSERT_TRUE(image.saveImage("grey_out.png"));
  EXPECT_EQ(identify(root / "data/grey_out.png", "%[channels]"), "gray");
  const std::string raw = decodedByImageMagick(root / "data/grey_out.png", "gray");
  EXPECT_EQ(std::vector<unsigned char>(raw.begin(), raw.end()), bytesOf(grey));
}

TEST_F(ImageTest, OtherLayoutsLoadAsTheNearestOfOurs) {
  // RGB PNG without alpha -> RGB
  const ofPixels rgb = pattern(5, 5, 3);
  encodeWithImageMagick(rgb, "rgb", "", "png24:" + (root / "data/rgb.png").string());
  ofImage a;
  ASSERT_TRUE(a.loadImage("rgb.png"));
  EXPECT_EQ(a.getImageType(), OF_IMAGE_COLOR);
  EXPECT_EQ(a.getPixelsRef(), rgb);

  // palette PNG with a transparent entry -> RGBA
  ofPixels keyed = pattern(4, 4, 4);
  for (std::size_t i = 3; i < keyed.size(); i += 4) keyed[i] = 255;
  keyed.setColor(1, 2, ofColor(0, 0, 0, 0));
  encodeWithImageMagick(keyed, "rgba", "", "png8:" + (root / "data/palette.png").string());
  ofImage b;
  ASSERT_TRUE(b.loadImage("palette.png"));
  EXPECT_EQ(b.getImageType(), OF_IMAGE_COLOR_ALPHA);
  EXPECT_EQ(b.getColor(1, 2).a, 0);
  EXPECT_EQ(b.getColor(0, 0), keyed.getColor(0, 0));

  // 16-bit channels -> 8 bits
  encodeWithImageMagick(rgb, "rgb", "-depth 16", "png48:" + (root / "data/deep.png").string());
  EXPECT_EQ(identify(root / "data/deep.png", "%z"), "16");
  ofImage c;
  ASSERT_TRUE(c.loadImage("deep.png"));
  EXPECT_EQ(c.getImageType(), OF_IMAGE_COLOR);
  EXPECT_LE(maxDifference(bytesOf(c.getPixelsRef()), bytesOf(rgb)), 1);

  // BMP by extension, read back by ImageMagick
  ASSERT_TRUE(a.saveImage("rgb.bmp"));
  const std::string raw = decodedByImageMagick(root / "data/rgb.bmp", "rgb");
  EXPECT_EQ(std::vector<unsigned char>(raw.begin(), raw.end()), bytesOf(rgb));
}

TEST_F(ImageTest, DecodeFromBufferAndUtf8Paths) {
  const ofPixels source = pattern(6, 6, 4);
  const fs::path folder = root / "data/Картинки";
  fs::create_directories(folder);
  encodeWithImageMagick(source, "rgba", "", "png32:" + (folder / "ёжик.png").string());

  // a zip entry arrives as bytes in a buffer
  const std::vector<unsigned char> bytes = readBytes(folder / "ёжик.png");
  ofBuffer buffer(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ofImage fromMemory;
  ASSERT_TRUE(fromMemory.loadImage(buffer));
  EXPECT_EQ(fromMemory.getPixelsRef(), source);

  // the path with other letter case and separators
  ofImage fromFile;
  ASSERT_TRUE(fromFile.load("КАРТИНКИ\\ЁЖИК.PNG"));
  EXPECT_EQ(fromFile.getPixelsRef(), source);

  // encode to memory and decode again
  ofBuffer encoded;
  ASSERT_TRUE(fromFile.saveImage(encoded, OF_IMAGE_FORMAT_PNG));
  ofPixels again;
  ASSERT_TRUE(ofLoadImage(again, encoded));
  EXPECT_EQ(again, source);

  ASSERT_TRUE(fromFile.save("картинки/копия.png"));
  EXPECT_TRUE(fs::exists(folder / "копия.png"));
}

TEST_F(ImageTest, FailedLoadsLeaveAnEmptyImage) {
  ofImage image(pattern(3, 3, 3));
  EXPECT_FALSE(image.loadImage("missing.png"));
  EXPECT_FALSE(image.isAllocated());
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_EQ(image.getHeight(), 0);
  EXPECT_EQ(image.getImageType(), OF_IMAGE_UNDEFINED);

  writeBytes(root / "data/broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0});
  EXPECT_FALSE(image.loadImage("broken.png"));
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_FALSE(image.loadImage(ofBuffer(std::string("not a picture"))));
  EXPECT_FALSE(image.loadImage(ofBuffer()));
  // A folder, or an empty path (the data folder itself): refused, not thrown.
  fs::create_directories(root / "data/folder.png");
  EXPECT_FALSE(image.loadImage("folder.png"));
  EXPECT_FALSE(image.loadImage(""));
  EXPECT_FALSE(image.isAllocated());
  EXPECT_FALSE(image.saveImage("empty.png"));  // nothing to save
  ofImage other(pattern(2, 2, 3));
  EXPECT_FALSE(other.saveImage("name.unknownext"));
}

TEST_F(ImageTest, DecodesOnSeveralThreadsAtOnce) {
  const ofPixels source = pattern(64, 48, 4);
  ofImage(source).saveImage("shared.png");
  std::vector<ofPixels> results(6);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&result] {
      for (int i = 0; i < 10; ++i) {
        ofImage image;
        image.setUseTexture(false);
        if (image.loadImage("shared.png")) result = image.getPixelsRef();
      }
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& result : results) EXPECT_EQ(result, source);
}

// The size probe reads what ImageMagick wrote, format by format; formats the
// content does not use are not read at all.
TEST_F(ImageTest, ProbeReadsTheSizeOfEveryAcceptedFormat) {
  struct Case {
    const char* file;
    int width, height;
    bool accepted;
  } cases[] = {{"a.png", 33, 17, true},  {"b.jpg", 40, 9, true},  {"bmp3:c.bmp", 5, 71, true},
               {"d.gif", 12, 13, false}, {"e.tga", 21, 3, false}, {"f.tif", 8, 8, false}};
  for (const Case& c : cases) {
    const std::string written = c.file, name = written.substr(written.find(':') + 1);
    const std::string prefix = written.substr(0, written.size() - name.size());
    const fs::path file = root / "data" / name;
    encodeWithImageMagick(gradient(c.width, c.height), "rgb", "", prefix + file.string());
    const std::vector<unsigned char> bytes = readBytes(file);
    int width = -1, height = -1;
    EXPECT_EQ(ofFreeImageProbeSize(bytes.data(), bytes.size(), name, width, height), c.accepted) << c.file;
    if (!c.accepted) {
      EXPECT_EQ(width, 0) << c.file;
      continue;
    }
    EXPECT_EQ(identify(file, "%w %h"), std::to_string(width) + " " + std::to_string(height)) << c.file;
    EXPECT_EQ(width, c.width) << c.file;
    EXPECT_EQ(height, c.height) << c.file;
  }
  int width = -1, height = -1;
  const std::string text = "not a picture";
  EXPECT_FALSE(
      ofFreeImageProbeSize(reinterpret_cast<const unsigned char*>(text.data()), text.size(), "x.png", width, height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_FALSE(ofFreeImageProbeSize(nullptr, 0, "", width, height));
}

// A PNG header that claims 100000 x 50000 pixels over a few bytes of data:
// the probe reports the claim, the loader refuses it without decoding.
TEST_F(ImageTest, PicturesOverTheLimitAreRefusedWithAWarning) {
  const fs::path big = root / "data/big.png";
  encodeWithImageMagick(gradient(20, 20), "rgb", "", "png24:" + big.string());
  std::vector<unsigned char> bytes = readBytes(big);
  ASSERT_GT(bytes.size(), 33u);
  const auto putBigEndian = [&bytes](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
  };
  putBigEndian(16, 100000);  // IHDR width
  putBigEndian(20, 50000);   // IHDR height
  // The header's checksum, so that the reader trusts it.
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 12; i < 29; ++i) {
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  putBigEndian(29, crc ^ 0xffffffffu);
  writeBytes(big, bytes);

  int width = 0, height = 0;
  ASSERT_TRUE(ofFreeImageProbeSize(bytes.data(), bytes.size(), "big.png", width, height));
  EXPECT_EQ(width, 100000);
  EXPECT_EQ(height, 50000);

  LogRecorder log;
  ofImage image(pattern(3, 3, 3));
  EXPECT_FALSE(image.loadImage("big.png"));
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_EQ(image.getHeight(), 0);
  EXPECT_FALSE(image.isAllocated());
  EXPECT_EQ(log.count("100000x50000, larger than the limit of 8192x8192"), 1);

  // The limit is a setting, per side; BMP obeys it too.
  encodeWithImageMagick(gradient(30, 10), "rgb", "", "bmp3:" + (root / "data/wide.bmp").string());
  encodeWithImageMagick(gradient(10, 30), "rgb", "", root / "data/tall.png");
  ofSetImageSizeLimit(20, 0);
  EXPECT_FALSE(image.loadImage("wide.bmp"));
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_TRUE(image.loadImage("tall.png"));
  ofSetImageSizeLimit(0, 20);
  EXPECT_TRUE(image.loadImage("wide.bmp"));
  EXPECT_FALSE(image.loadImage("tall.png"));
  ofPixels pixels;
  const std::vector<unsigned char> tall = readBytes(root / "data/tall.png");
  EXPECT_FALSE(ofLoadImage(pixels, ofBuffer(reinterpret_cast<const char*>(tall.data()), tall.size())));
  EXPECT_FALSE(pixels.isAllocated());
  ofSetImageSizeLimit(8192, 8192);
  EXPECT_TRUE(image.loadImage("tall.png"));
  EXPECT_EQ(image.getHeight(), 30);
}

// Pictures in formats the content does not use (an icon file made the
// system's decoder write past its buffer) are refused by their first bytes
// whatever their names say, with one line each; the bytes decide, so a PNG
// under another name still loads.
TEST_F(ImageTest, OnlyPngJpegAndBmpBytesAreDecoded) {
  struct Case {
    const char* written;  // ImageMagick's output, format prefix included
    const char* loadedAs;
    bool accepted;
  } cases[] = {
      {"ico:icon.ico", "icon.ico", false},       {"ico:icon.png", "icon.png", false},
      {"gif:anim.png", "anim.png", false},       {"tiff:page.jpg", "page.jpg", false},
      {"tga:texture.bmp", "texture.bmp", false}, {"png:picture.gif", "picture.gif", true},
      {"jpeg:photo.ico", "photo.ico", true},     {"bmp3:plain.tif", "plain.tif", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const std::string written = c.written;
    const std::string format = written.substr(0, written.find(':') + 1);
    encodeWithImageMagick(gradient(16, 16), "rgb", "", format + (root / "data" / c.loadedAs).string());
    LogRecorder log;
    ofImage image;
    EXPECT_EQ(image.loadImage(c.loadedAs), c.accepted);
    EXPECT_EQ(image.getWidth(), c.accepted ? 16 : 0);
    const std::vector<unsigned char> bytes = readBytes(root / "data" / c.loadedAs);
    EXPECT_EQ(ofIsPictureFile(c.loadedAs), c.accepted);
    ofPixels pixels;
    std::string error;
    EXPECT_EQ(ofFreeImageDecode(bytes.data(), bytes.size(), c.loadedAs, pixels, error), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(log.lines().size(), 0u);
      continue;
    }
    EXPECT_EQ(error, "not a PNG, JPEG or BMP picture");
    EXPECT_EQ(ofFreeImageFormatFromBytes(bytes.data(), bytes.size()), -1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("not a PNG, JPEG or BMP picture"), std::string::npos) << log.lines()[0];
  }
  const unsigned char shortPng[] = {0x89, 'P', 'N', 'G'};
  EXPECT_EQ(ofFreeImageFormatFromBytes(shortPng, sizeof shortPng), -1);
  EXPECT_EQ(ofFreeImageFormatFromBytes(nullptr, 0), -1);
}

// A folder of pictures sorted quietly: the first bytes decide whatever the
// name, and only regular files are opened (a pipe would block the reader).
TEST_F(ImageTest, PictureFilesAreToldByTheirFirstBytesWithoutAWord) {
  encodeWithImageMagick(gradient(8, 8), "rgb", "", "png:" + (root / "data/a.png").string());
  encodeWithImageMagick(gradient(8, 8), "rgb", "", "jpeg:" + (root / "data/b.txt").string());
  encodeWithImageMagick(gradient(8, 8), "rgb", "", "bmp3:" + (root / "data/c").string());
  encodeWithImageMagick(gradient(8, 8), "rgb", "", "gif:" + (root / "data/d.png").string());
  writeBytes(root / "data/notes.txt", {'n', 'o', 't', 'e', 's'});
  writeBytes(root / "data/empty.png", {});
  writeBytes(root / "data/short.png", {0x89, 'P', 'N', 'G'});
  fs::create_directories(root / "data/folder.png");
  ASSERT_EQ(::mkfifo((root / "data/pipe.png").c_str(), 0600), 0);
  struct Case {
    const char* path;
    bool picture;
  } cases[] = {
      {"a.png", true},       {"b.txt", true},       {"c", true},
      {"d.png", false},      {"notes.txt", false},  {"empty.png", false},
      {"short.png", false},  {"folder.png", false}, {"pipe.png", false},
      {"missing.png", false},
  };
  LogRecorder log;
  for (const Case& c : cases) EXPECT_EQ(ofIsPictureFile(c.path), c.picture) << c.path;
  EXPECT_TRUE(ofIsPictureFile((root / "data/a.png").string())) << "an absolute path";
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// The image library is opened with the first picture: the installed library
// gives every function the toolkit calls; a library file that is not there
// is named, and a library without the functions names the first one looked
// up.
TEST(ImageLibrary, OpensOnFirstUseOrSaysWhatIsMissing) {
  test_support::expectTableOpensOrSaysWhatIsMissing(&ofFreeImageLibrary::FreeImage_Rescale, ofFreeImageFunctions,
                                                    "libfreeimage.so.0-not-installed",
                                                    "no function FreeImage_Initialise");
}

TEST(ImageEdit, SizesSurviveFreeingThePixels) {
  ofImage image(pattern(10, 7, 3));
  image.freePixels();
  EXPECT_EQ(image.getWidth(), 10);
  EXPECT_EQ(image.getHeight(), 7);
  EXPECT_EQ(image.getImageType(), OF_IMAGE_COLOR);
  EXPECT_FALSE(image.isAllocated());  // no texture headless
  EXPECT_EQ(image.getPixels(), nullptr);
  image.resize(5, 5);  // nothing to resize: sizes stay
  EXPECT_EQ(image.getWidth(), 10);
  image.clear();
  EXPECT_EQ(image.getWidth(), 0);
}

TEST(ImageEdit, ResizeCropTypeAndClone) {
  ofImage image;
  image.allocate(40, 20, OF_IMAGE_COLOR_ALPHA);
  image.getPixelsRef().setColor(ofColor(10, 200, 30, 128));
  image.resize(13, 9);
  EXPECT_EQ(image.getWidth(), 13);
  EXPECT_EQ(image.getHeight(), 9);
  EXPECT_EQ(image.getImageType(), OF_IMAGE_COLOR_ALPHA);
  // a flat picture stays flat under any interpolation
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x) ASSERT_EQ(image.getColor(x, y), ofColor(10, 200, 30, 128)) << x << "," << y;

  ofImage grey;
  grey.setFromPixels(pattern(50, 30, 1));
  grey.resize(20, 12);
  EXPECT_EQ(grey.getImageType(), OF_IMAGE_GRAYSCALE);
  EXPECT_EQ(grey.getPixelsRef().getNumChannels(), 1);

  const ofPixels source = pattern(8, 6, 3);
  ofImage cropped(source);
  cropped.crop(2, 1, 4, 3);
  ASSERT_EQ(cropped.getWidth(), 4);
  ASSERT_EQ(cropped.getHeight(), 3);
  EXPECT_EQ(cropped.getColor(0, 0), source.getColor(2, 1));
  EXPECT_EQ(cropped.getColor(3, 2), source.getColor(5, 3));
  // a rectangle reaching past the edge keeps the part inside
  ofImage edge;
  edge.cropFrom(ofImage(source), 6, 4, 10, 10);
  EXPECT_EQ(edge.getWidth(), 2);
  EXPECT_EQ(edge.getHeight(), 2);
  EXPECT_EQ(edge.getColor(1, 1), source.getColor(7, 5));

  ofImage typed(source);
  typed.setImageType(OF_IMAGE_COLOR_ALPHA);
  EXPECT_EQ(typed.getColor(3, 3), source.getColor(3, 3));  // alpha 255 added
  typed.setImageType(OF_IMAGE_GRAYSCALE);
  const ofColor c = source.getColor(3, 3);
  EXPECT_EQ(typed.getColor(3, 3).r, ofPixelsLuminance(c.r, c.g, c.b));

  ofImage copy = cropped;
  copy.setColor(0, 0, ofColor(1, 2, 3));
  EXPECT_EQ(cropped.getColor(0, 0), source.getColor(2, 1));  // the original is untouched
  ofImage moved(std::move(copy));
  EXPECT_EQ(moved.getColor(0, 0), ofColor(1, 2, 3));
  EXPECT_EQ(copy.getWidth(), 0);

  ofImage bgr;
  const unsigned char bytes[] = {1, 2, 3, 4, 5, 6};
  bgr.setFromPixels(bytes, 2, 1, OF_IMAGE_COLOR, false);
  EXPECT_EQ(bgr.getColor(0, 0), ofColor(3, 2, 1));
}

// A texture that records what the image asks of it.
struct RecordingTexture : ofImageTexture {
  int* uploads;
  int* draws;
  bool allocated = false;
  float w = 0, h = 0;
  RecordingTexture(int* u, int* d) : uploads(u), draws(d) {}
  void loadData(const ofPixels& pixels) override {
    ++*uploads;
    allocated = true;
    w = static_cast<float>(pixels.getWidth());
    h = static_cast<float>(pixels.getHeight());
  }
  void clear() override { allocated = false; }
  bool isAllocated() const override { return allocated; }
  float getWidth() const override { return w; }
  float getHeight() const override { return h; }
  void draw(float, float, float, float) override { ++*draws; }
  void drawSubsection(float, float, float, float, float, float, float, float) override { ++*draws; }
  void bind() override {}
  void unbind() override {}
};

TEST(ImageTexture, UploadsThroughTheInstalledFactoryOnlyWhenNeeded) {
  int uploads = 0, draws = 0;
  ofImage image(pattern(4, 4, 4));
  image.draw(0, 0);  // no factory: nothing happens
  EXPECT_EQ(image.getTexture(), nullptr);

  ofSetImageTextureFactory([&] { return std::make_unique<RecordingTexture>(&uploads, &draws); });
  image.draw(0, 0);  // the first draw uploads
  image.draw(0, 0, 8, 8);
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(draws, 2);
  image.setColor(0, 0, ofColor(1, 2, 3, 4));
  image.drawSubsection(0, 0, 2, 2, 1, 1);  // changed pixels upload again
  EXPECT_EQ(uploads, 2);

  // an image that is only drawn keeps its texture and sizes without pixels
  image.update();
  EXPECT_EQ(uploads, 3);
  image.freePixels();
  EXPECT_TRUE(image.isAllocated());
  EXPECT_EQ(image.getWidth(), 4);
  image.draw(0, 0);
  EXPECT_EQ(uploads, 3);
  EXPECT_EQ(draws, 4);

  // texture use off: no texture is made (a loader thread's images)
  ofImage offThread(pattern(2, 2, 3));
  offThread.setUseTexture(false);
  offThread.update();
  offThread.draw(0, 0);
  EXPECT_EQ(offThread.getTexture(), nullptr);
  EXPECT_EQ(uploads, 3);

  ofSetImageTextureFactory(nullptr);
}

TEST(Pixels, MirrorSwapPasteAndBounds) {
  const ofPixels source = pattern(3, 2, 3);
  ofPixels p = source;
  p.mirror(true, false);
  EXPECT_EQ(p.getColor(0, 0), source.getColor(0, 1));
  p = source;
  p.mirror(false, true);
  EXPECT_EQ(p.getColor(0, 1), source.getColor(2, 1));
  EXPECT_EQ(p.getColor(1, 1), source.getColor(1, 1));
  p.mirror(true, true);
  p.mirror(true, false);
  EXPECT_EQ(p, source);

  p.swapRgb();
  EXPECT_EQ(p.getColor(1, 0).r, source.getColor(1, 0).b);

  ofPixels canvas;
  canvas.allocate(4, 4, 3);
  EXPECT_TRUE(source.pasteInto(canvas, 2, 3));  // clipped at the corner
  EXPECT_EQ(canvas.getColor(2, 3), source.getColor(0, 0));
  EXPECT_EQ(canvas.getColor(3, 3), source.getColor(1, 0));
  EXPECT_EQ(canvas.getColor(1, 3), ofColor(0, 0, 0));
  ofPixels grey;
  grey.allocate(2, 2, 1);
  EXPECT_FALSE(source.pasteInto(grey, 0, 0));

  EXPECT_EQ(source.getColor(-1, 0), ofColor(0, 0, 0, 0));
  EXPECT_EQ(source.getColor(3, 0), ofColor(0, 0, 0, 0));
  ofPixels untouched = source;
  untouched.setColor(5, 5, ofColor(9));
  EXPECT_EQ(untouched, source);

  ofPixels bad;
  bad.allocate(0, 5, 3);
  EXPECT_FALSE(bad.isAllocated());
  bad.allocate(2, 2, 2);
  EXPECT_FALSE(bad.isAllocated());
  EXPECT_EQ(bad.getImageType(), OF_IMAGE_UNDEFINED);
}

// Pixels allocated to be overwritten take the sizes allocate() takes; a later
// allocate() over the same memory still starts from zeros.
TEST(Pixels, AllocatingToOverwriteKeepsTheSizeRulesAndAllocateStillClears) {
  struct Case {
    int width, height, channels;
    bool allocated;
  };
  for (const Case& c : {Case{3, 2, 4, true}, Case{1, 1, 1, true}, Case{0, 5, 3, false}, Case{2, 2, 2, false}}) {
    ofPixels p;
    p.allocateToOverwrite(c.width, c.height, c.channels);
    EXPECT_EQ(p.isAllocated(), c.allocated) << c.width << "x" << c.height << "x" << c.channels;
    EXPECT_EQ(p.size(), c.allocated ? static_cast<std::size_t>(c.width * c.height * c.channels) : 0u);
    EXPECT_EQ(p.getWidth(), c.allocated ? c.width : 0);
  }
  ofPixels p;
  p.allocateToOverwrite(64, 64, 4);
  p.set(200);
  p.allocate(64, 64, 4);
  for (std::size_t i = 0; i < p.size(); ++i) ASSERT_EQ(p[i], 0) << i;
  p.setNumChannels(3);  // a conversion writes every byte of its new layout
  EXPECT_EQ(p.getColor(63, 63), ofColor(0, 0, 0));
}

}  // namespace
