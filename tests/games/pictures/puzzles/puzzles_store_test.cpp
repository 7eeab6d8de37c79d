// The picture store and the add-image screen: the crop window's geometry,
// pictures saved and read back by ImageMagick, the hint's grey against
// ImageMagick's, a picture brought in through the open-file dialog (a fake
// one) and deleted again, and a store that cannot be written.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <filesystem>

#include "PuzzlesFixture.h"
#include "games/pictures/puzzles/FsUtils.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "ofxCvColorImage.h"
#include "ofxCvGrayscaleImage.h"
#include "platform/fileDialogs.h"
#include "tests/support/LogRecorder.h"

namespace puzzles_test {
namespace {

namespace store = pictures::store;

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

std::string identify(const std::string& path) { return run("identify -format '%wx%h' '" + path + "' 2>/dev/null"); }

// A picture whose red channel counts the column (mod 256) and green the row.
ofPixels ramp(int width, int height) {
  ofPixels p;
  p.allocate(width, height, 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.setColor(x, y, ofColor(x % 256, y % 256, (x / 256) * 40));
  }
  return p;
}

TEST(PuzzleStoreGeometry, TheCropWindowCoversTheBoxAndCutsWhereThePictureLies) {
  struct Case {
    int width, height;
    int scaledW, scaledH;
    bool vertical;
    float drawn, start, far;  // start position and the far end along the pan axis
    float cropAtFar;
  };
  const Case cases[] = {
      {4000, 3000, 1424, 1068, false, 749.33f, 585.33f, 491.67f, 356},
      {3000, 4000, 1068, 1424, true, 749.33f, 21 - 93.67f, 21 - 187.33f, 356},
      {2000, 2000, 1068, 1068, true, 562, 21, 21, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const store::PreviewLayout l = store::layoutPreview(c.width, c.height);
    EXPECT_EQ(l.width, c.scaledW);
    EXPECT_EQ(l.height, c.scaledH);
    EXPECT_EQ(l.panVertical, c.vertical);
    EXPECT_NEAR(l.drawn, c.drawn, 0.01);
    EXPECT_NEAR(c.vertical ? l.position.y : l.position.x, c.start, 0.01);
    // Slid far both ways it stops at the box's edges.
    const ofVec2f far = store::slide(l, l.position, ofVec2f(-5000, -5000));
    const ofVec2f near = store::slide(l, l.position, ofVec2f(5000, 5000));
    EXPECT_NEAR(c.vertical ? far.y : far.x, c.far, 0.01);
    EXPECT_NEAR(c.vertical ? near.y : near.x, c.vertical ? 21 : 679, 0.01);
    EXPECT_NEAR(c.vertical ? far.x : far.y, c.vertical ? 679 : 21, 0.01) << "the other axis never moves";
    const ofVec2f cropFar = store::cropOrigin(l, far), cropNear = store::cropOrigin(l, near);
    EXPECT_NEAR(cropFar.x + cropFar.y, c.cropAtFar, 0.01);
    EXPECT_NEAR(cropNear.x + cropNear.y, 0, 0.01);
  }
}

TEST(PuzzleStoreFiles, SavedPicturesReadBackWithTheirSizesAndTheCutAtTheCrop) {
  TempFolder work;
  const ofPixels scaled = ramp(1424, 1068);
  std::string error;
  ASSERT_TRUE(store::save(scaled, ofVec2f(356, 0), work.path() + "/", L"Ramp.png", &error)) << error;
  const std::string picture = store::picturePath(work.path() + "/", L"Ramp.png");
  const std::string thumbnail = store::thumbnailPath(work.path() + "/", L"Ramp.png");
  EXPECT_EQ(identify(picture), "1068x1068");
  EXPECT_EQ(identify(thumbnail), "350x350");
  // The saved picture's first pixel is the scaled one's (356, 0).
  EXPECT_NE(run("convert '" + picture + "' -format '%[pixel:p{0,0}]' info: 2>/dev/null").find("(100,0,40)"),
            std::string::npos);
  // Nothing is left under a temporary name.
  for (const auto& e : std::filesystem::recursive_directory_iterator(work.path())) {
    EXPECT_EQ(e.path().filename().string().rfind(".saving-", 0), std::string::npos) << e.path();
  }
}

TEST(PuzzleStoreFiles, AStoreInTheWayOfAFileFailsCleanly) {
  TempFolder work;
  work.write("Puzzles", "not a folder");
  std::string error;
  EXPECT_FALSE(store::save(ramp(1068, 1068), ofVec2f(0, 0), work.path() + "/", L"X.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST(PuzzleHint, TheGreyHintIsWithinOneOfImageMagicksRec601Grey) {
  TempFolder folder;
  ofPixels colours;
  colours.allocate(4, 1, 3);
  const ofColor samples[] = {{200, 30, 60}, {20, 220, 90}, {40, 50, 240}, {250, 250, 10}};
  for (int i = 0; i < 4; ++i) colours.setColor(i, 0, samples[i]);
  const std::string path = folder.file("c.png");
  ASSERT_TRUE(ofSaveImage(colours, path));
  ofxCvColorImage colour;
  colour.setFromPixels(colours);
  ofxCvGrayscaleImage grey;
  grey = colour;
  for (int i = 0; i < 4; ++i) {
    const std::string text = run("convert '" + path + "' -colorspace Rec601Luma -format '%[fx:int(255*p{" +
                                 std::to_string(i) + ",0}.r+0.5)]' info: 2>/dev/null");
    ASSERT_FALSE(text.empty());
    EXPECT_NEAR(grey.getPixels().getColor(i, 0).r, std::stoi(text), 1) << i;
  }
}

// The add-image screen, with the screen's dialog thread answered by a fake.
class AddImageTest : public PuzzlesFixture, public platform::FileDialogSink {
 protected:
  void SetUp() override {
    PuzzlesFixture::SetUp();
    listener = dialog.pathEvent.newListener([this](std::wstring& path) {
      game->onFileChosen(path);
      ++answers;
    });
    dialog.startThread();
  }
  void TearDown() override {
    dialog.stop();
    PuzzlesFixture::TearDown();
  }
  std::optional<std::string> fileDialog(const platform::FileDialogRequest& request) override {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(request);
    if (answer.empty()) return std::nullopt;
    return answer;
  }
  size_t requestCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests.size();
  }
  // The update of the screen: frames, and the dialog opened when wanted.
  void screenFrame() {
    frame();
    if (game->takeDialogRequest()) dialog.openDialog();
  }
  bool screenUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      screenFrame();
      if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
  void enterAddScreen() {
    ASSERT_TRUE(settle());
    tapButton("main_menu", "button_add_image");
    ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::AddImage && game->atRest(); }));
  }
  // Opens the dialog (answered with `path`) and waits for the preview.
  void choose(const std::string& path) {
    answer = path;
    const int before = answers.load();
    tapButton("add", "button_add_image");
    ASSERT_TRUE(screenUntil([&] { return answers.load() > before; }));
    screenFrame();  // takes the answer over
    ASSERT_TRUE(settle());
  }

  platform::ScopedFileDialogSink sink{*this};
  pictures::FsUtils dialog;
  ofEventListener listener;
  std::mutex mutex;
  std::vector<platform::FileDialogRequest> requests;
  std::string answer;
  std::atomic<int> answers{0};
};

TEST_F(AddImageTest, APictureChosenSlidAndSavedBecomesTheSelectedTileBackInTheMenu) {
  TempFolder outside;
  const std::string big = outside.file("Big photo.png");
  ASSERT_TRUE(ofSaveImage(ramp(4000, 3000), big));
  enterAddScreen();
  EXPECT_TRUE(carousel().findTile(1)->deleteMode);
  choose(big);
  ASSERT_TRUE(game->previewShown());
  EXPECT_NEAR(game->previewPosition().x, 585.33f, 0.01);
  EXPECT_EQ(requests.back().filters.at(0).patterns.size(), 4u);
  // A finger slides the picture as far left as it goes.
  game->pointerDown(900, 300, 5);
  screenFrame();
  game->pointerMoved(300, 300, 5);
  screenFrame();
  game->pointerUp(300, 300, 5);
  EXPECT_NEAR(game->previewPosition().x, 491.67f, 0.01);
  tapButton("add", "button_save_image");
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->lastAddedName(), L"Big photo.png");
  EXPECT_EQ(carousel().tileCount(), 7);
  EXPECT_EQ(identify(work.path() + "/Puzzles/images/Big photo.png"), "1068x1068");
  EXPECT_EQ(identify(work.path() + "/Puzzles/images_thumbnail/Big photo.png"), "350x350");
  // Saved again after the preview has faded: the same files, no second tile.
  EXPECT_FALSE(game->previewShown());
  tapButton("add", "button_save_image");
  ASSERT_TRUE(settle());
  EXPECT_EQ(carousel().tileCount(), 7);
  // The second dialog proposes the first choice.
  choose("");
  EXPECT_EQ(platform::rememberedFileDialogPath(requests.back().rememberAs), big);
  tapButton("add", "button_exit");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
  EXPECT_EQ(carousel().selectedFileName, L"Big photo.png");
}

TEST_F(AddImageTest, ACancelledOrUndecodableChoiceShowsNothingAndSavesNothing) {
  TempFolder outside;
  const std::string broken = outside.write("broken.png", "not a picture");
  enterAddScreen();
  LogRecorder log;
  for (const std::string& path : {std::string(), broken}) {
    SCOPED_TRACE(path);
    choose(path);
    EXPECT_FALSE(game->previewShown());
    EXPECT_TRUE(game->chosenPath().empty());
    tapButton("add", "button_save_image");
    ASSERT_TRUE(settle());
    EXPECT_EQ(carousel().tileCount(), 6);
  }
  EXPECT_EQ(log.count("cannot read the picture"), 1);
}

// The remove buttons take the game's presses, already in scene pixels: a
// press on the protected picture's spot asks nothing, one on another
// picture's remove button asks for that picture.
TEST_F(AddImageTest, ARemoveButtonTakesTheGamesPress) {
  enterAddScreen();
  auto removeSpot = [&](int key) {
    const pictures::RemoveButton& remove = carousel().findTile(key)->removeButton();
    return ofVec2f(remove.x + remove.originX, remove.y + remove.originY);
  };
  tap(removeSpot(1));
  EXPECT_EQ(game->deleteDialogTarget(), 0);
  EXPECT_TRUE(game->pendingDeleteName().empty());
  tap(removeSpot(2));
  EXPECT_EQ(game->pendingDeleteName(), L"Meadow.png");
  EXPECT_EQ(game->deleteDialogTarget(), 1);
}

TEST_F(AddImageTest, AProtectedPictureHasNoRemoveButtonAndAnOtherIsDeletedAfterYes) {
  enterAddScreen();
  CarouselManager& c = carousel();
  // Key 1 is "Lilac_quarngames_no_delete.png", key 2 "Meadow.png".
  EXPECT_FALSE(c.findTile(1)->removeButton().enabled);
  pictures::RemoveButton& remove = c.findTile(2)->removeButton();
  ASSERT_TRUE(remove.enabled);
  remove.pressAt(remove.x + remove.originX, remove.y + remove.originY);
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->pendingDeleteName(), L"Meadow.png");
  EXPECT_EQ(game->deleteDialogTarget(), 1);
  tapButton("add", "yes_del");
  ASSERT_TRUE(settle());
  EXPECT_EQ(c.tileCount(), 5);
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images/Meadow.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images_thumbnail/Meadow.png"));
  EXPECT_EQ(c.findTile(3)->getIndex(), 1) << "the next tile follows the first now";
}

}  // namespace
}  // namespace puzzles_test
