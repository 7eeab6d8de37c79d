// The image-or-video loaders and their collections (headless: textures
// record their size and format without a GL context).
#include <gtest/gtest.h>

#include "ofImage.h"
#include "ofTexture.h"
#include "scene/ofxIaV2_Collection.h"
#include "scene/ofxIaV2_Image.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/LogRecorder.h"

namespace {

// Each test writes its pictures into a temporary data folder and loads them back by paths relative
// to it. Pictures get different sizes where a test must tell which file was loaded, since width
// and height are all it can compare without drawing.
class ImageVideoLoaderTest : public ::testing::Test {
 protected:
  ImageVideoLoaderTest() : data("iav2") {}
  TempDataFolder data;
};

}  // namespace

TEST_F(ImageVideoLoaderTest, FolderLoadsItsPicturesInPathOrder) {
  // "b.png" is written first, so finding the 3 pixel wide "a.png" at index 0 shows that the order
  // comes from the paths and not from the order of creation.
  data.png("particles\\b.png", 5, 1, 0xFFFFFFFF);
  data.png("particles\\a.png", 3, 2, 0xFFFFFFFF);
  data.write("particles\\t.txt", "not a picture");
  ofxIaV2_Collection collection;
  {
    // Recorded in a block of its own, so the failing loads further down do not count against the
    // empty log.
    LogRecorder log;  // the note is passed over without a word
    ASSERT_TRUE(collection.load("particles", true, false));
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
  }
  ASSERT_EQ(collection.getCount(), 2);
  EXPECT_EQ(collection.getItems()[0].width, 3.0f);
  EXPECT_EQ(collection.getItems()[0].height, 2.0f);
  EXPECT_EQ(collection.getItems()[1].width, 5.0f);
  EXPECT_EQ(collection.getItems()[0].type, "IMAGE");
  collection.draw(2, 0, 0, 10, 10);  // past the count: nothing
  collection.draw(-1, 0, 0, 10, 10);

  ASSERT_TRUE(collection.load("particles\\b.png", true, false));  // one file, the rest released
  EXPECT_EQ(collection.getCount(), 1);
  EXPECT_EQ(collection.getItems()[0].width, 5.0f);

  // A failed load empties the collection as well: the picture loaded just before is gone.
  EXPECT_FALSE(collection.load("nowhere", true, false));
  EXPECT_EQ(collection.getCount(), 0);
  data.write("clip.mov", "not a movie either");
  EXPECT_FALSE(collection.load("clip.mov", true, false));   // images only: not even tried as a video
  EXPECT_FALSE(collection.load("clip.mov", false, false));  // tried as a video, which fails too
}

TEST_F(ImageVideoLoaderTest, TextureFormatFollowsTheChannels) {
  data.png("alpha.png", 2, 2, 0xFF000080);
  ofPixels rgb;
  rgb.allocate(2, 2, 3);
  rgb.set(200);
  ASSERT_TRUE(ofSaveImage(rgb, data.file("photo.jpg")));
  ofPixels grey;
  grey.allocate(2, 2, 1);
  grey.set(100);
  ASSERT_TRUE(ofSaveImage(grey, data.file("grey.png")));

  struct Case {
    const char* file;
    GLint format;
  };
  for (Case c : {Case{"alpha.png", GL_RGBA8}, Case{"photo.jpg", GL_RGB8}, Case{"grey.png", GL_LUMINANCE8}}) {
    // The caller owns the returned texture, so it is held in a unique_ptr.
    std::unique_ptr<ofTexture> texture(ofxIaV2_Loader::loadTexture(c.file));
    ASSERT_NE(texture, nullptr) << c.file;
    EXPECT_EQ(texture->getTextureData().glInternalFormat, c.format) << c.file;
  }
  EXPECT_EQ(ofxIaV2_Loader::loadTexture("missing.png"), nullptr);
}

TEST_F(ImageVideoLoaderTest, LoaderReplacesItselfThroughItsHolder) {
  data.png("one.png", 7, 4, 0xFFFFFFFF);
  ofxIaV2_Loader* holder = new ofxIaV2_Loader();
  EXPECT_EQ(holder->getType(), "LOADER");
  EXPECT_EQ(holder->getWidth(), -1.0f);
  EXPECT_EQ(holder->getHeight(), -1.0f);
  // The holder is passed to its own load, which puts an image object in its place. From here on
  // the pointer must be read anew, and any copy of it taken before the call must not be used.
  ASSERT_TRUE(holder->load("one.png", holder, false, false));
  ASSERT_NE(dynamic_cast<ofxIaV2_Image*>(holder), nullptr);
  EXPECT_EQ(holder->getType(), "IMAGE");
  EXPECT_EQ(holder->getWidth(), 7.0f);
  holder->release();
  delete holder;

  ofxIaV2_Loader base;
  testing::internal::CaptureStdout();
  // The plain loader only prints a message for either call and stays a "LOADER".
  base.setupImage(nullptr);
  base.setupVideo(nullptr, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "UNKNOWN CALL SETUP IMAGE\nUNKNOWN CALL SETUP VIDEO\n");
  EXPECT_EQ(base.getType(), "LOADER");

  ofxIaV2_Image image;
  testing::internal::CaptureStdout();
  // An image gives the same answer to a video set-up, and can still load a picture afterwards.
  image.setupVideo(nullptr, false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "UNKNOWN CALL SETUP VIDEO\n");
  EXPECT_TRUE(image.loadFile("one.png"));
  EXPECT_EQ(image.getHeight(), 4.0f);
}
