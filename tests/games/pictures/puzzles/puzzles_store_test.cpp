// The picture store and the add-image screen: the crop window's geometry,
// pictures saved and read back by ImageMagick, the hint's grey against
// ImageMagick's, a picture brought in through the open-file dialog (a fake
// one) and deleted again, and a store that cannot be written.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "PuzzlesFixture.h"
#include "games/pictures/puzzles/FsUtils.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "ofxCvColorImage.h"
#include "ofxCvGrayscaleImage.h"
#include "platform/fileDialogs.h"
#include "tests/support/LogRecorder.h"

namespace puzzles_test {
namespace {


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

// The thumbnail's rename is the second of the pair: a folder where the
// thumbnail should go makes it fail (also for root), after the picture's
// rename has gone through. The stored pair must come out as it was.
TEST(PuzzleStoreFiles, AFailedThumbnailRenameLeavesThePictureAsItWas) {
  namespace fs = std::filesystem;
  const struct {
    const char* label;
    bool stored;  // a picture of that name is in the store before
  } cases[] = {{"replacing a stored picture", true}, {"a new picture", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder work;
    const std::string root = work.path() + "/";
    const std::string picture = store::picturePath(root, L"Pair.png");
    const std::string thumbnail = store::thumbnailPath(root, L"Pair.png");
    std::string error, before;
    if (c.stored) {
      ASSERT_TRUE(store::save(ramp(1068, 1068), ofVec2f(0, 0), root, L"Pair.png", &error)) << error;
      before = readWholeFile(picture);
      fs::remove(thumbnail);
    }
    fs::create_directories(fs::path(thumbnail) / "in the way");
    EXPECT_FALSE(store::save(ramp(1424, 1068), ofVec2f(356, 0), root, L"Pair.png", &error));
    EXPECT_NE(error.find("cannot store the picture Pair.png"), std::string::npos) << error;
    if (c.stored) {
      EXPECT_TRUE(readWholeFile(picture) == before) << "the stored picture was overwritten";
    } else {
      EXPECT_FALSE(fs::exists(picture)) << "a picture without its thumbnail was left";
    }
    EXPECT_TRUE(fs::is_directory(thumbnail));
    for (const auto& e : fs::recursive_directory_iterator(work.path())) {
      EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
    }
  }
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

  // Presses the remove button of the tile with this key and waits.
  void pressRemove(int key) {
    RemoveButton& remove = carousel().findTile(key)->removeButton();
    remove.pressAt(remove.x + remove.originX, remove.y + remove.originY);
    ASSERT_TRUE(settle());
  }

  platform::ScopedFileDialogSink sink{*this};
  FsUtils dialog;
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

// The screen says in Russian, in its crop window, why it took nothing: an
// unreadable file, a picture too long, a store that cannot be written. The
// words stay until the next choice or until the screen is left.
TEST_F(AddImageTest, ARefusedPictureIsSaidInTheCropWindowUntilTheNextChoice) {
  TempFolder outside;
  const std::string broken = outside.write("broken.png", "not a picture");
  const std::string banner = outside.file("banner.png");
  ASSERT_TRUE(ofSaveImage(ramp(900, 100), banner));
  const std::string good = outside.file("good.png");
  ASSERT_TRUE(ofSaveImage(ramp(1200, 1100), good));
  enterAddScreen();
  EXPECT_EQ(game->refusal(), L"");

  choose(broken);
  EXPECT_NE(game->refusal().find(L"не удалось открыть"), std::wstring::npos) << wideToUtf8(game->refusal());
  EXPECT_FALSE(game->moving()) << "the words have come in";
  choose(banner);
  EXPECT_NE(game->refusal().find(L"слишком вытянутая"), std::wstring::npos) << wideToUtf8(game->refusal());
  choose(good);
  EXPECT_EQ(game->refusal(), L"");
  EXPECT_TRUE(game->previewShown());

  // The store's picture folder is in the way of a file: nothing is saved.
  const std::string pictures = work.path() + "/Puzzles/images";
  std::filesystem::rename(pictures, pictures + ".away");
  { std::ofstream(pictures) << "in the way"; }
  tapButton("add", "button_save_image");
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->refusal(), L"Картинку не удалось сохранить.");
  EXPECT_EQ(carousel().tileCount(), 6);

  choose(broken);
  ASSERT_NE(game->refusal(), L"");
  tapButton("add", "button_exit");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
  EXPECT_EQ(game->refusal(), L"");
}

// While alive, the process may take at most `extra` bytes of data more than
// it holds now: an allocation past that fails (std::bad_alloc) at once
// instead of the machine paging for it.
class MemoryCap {
 public:
  explicit MemoryCap(rlim_t extra) {
    getrlimit(RLIMIT_DATA, &saved_);
    rlimit capped = saved_;
    capped.rlim_cur = std::min<rlim_t>(dataBytes() + extra, saved_.rlim_max);
    setrlimit(RLIMIT_DATA, &capped);
  }
  ~MemoryCap() { setrlimit(RLIMIT_DATA, &saved_); }

 private:
  static rlim_t dataBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmData:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    }
    return 0;
  }
  rlimit saved_{};
};

// Pictures of extreme proportions through the add button: a one-pixel
// banner, a one-pixel strip and a tiny bitmap would scale to gigabytes and
// are refused with one line each; a panorama of eight times its height is
// the longest taken. The screen goes on working after every refusal.
TEST_F(AddImageTest, PicturesTooLongForTheCropWindowAreRefusedAndTheScreenGoesOn) {
  TempFolder outside;
  const struct {
    const char* name;
    int width, height;
    bool taken;
  } cases[] = {{"banner.png", 1, 1000, false},   {"strip.png", 4000, 1, false}, {"tiny.bmp", 253, 2, false},
               {"too wide.png", 801, 100, false}, {"panorama.png", 800, 100, true}, {"tower.png", 100, 800, true}};
  enterAddScreen();
  LogRecorder log;
  int refused = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = outside.file(c.name);
    ASSERT_TRUE(ofSaveImage(ramp(c.width, c.height), path));
    {
      MemoryCap cap(256u << 20);
      choose(path);
    }
    EXPECT_EQ(game->previewShown(), c.taken);
    EXPECT_EQ(game->chosenPath().empty(), !c.taken);
    if (!c.taken) {
      EXPECT_EQ(log.count("is too long for a puzzle"), ++refused);
      continue;
    }
    // Taken: its long side scaled to the limit, shown at the drawn size.
    const store::PreviewLayout& layout = game->previewLayout();
    EXPECT_EQ(std::max(layout.width, layout.height), store::kMaxScaledSide);
    EXPECT_NEAR(layout.drawn, 8 * 562, 0.01);
    tapButton("add", "button_save_image");
    ASSERT_TRUE(settle());
    EXPECT_EQ(identify(store::picturePath(work.path() + "/", utf8ToWide(c.name))), "1068x1068");
  }
  EXPECT_EQ(carousel().tileCount(), 8);
}

// Shown at the size it is drawn, and within what the GL takes.
TEST(PuzzleStoreGeometry, ThePreviewIsShownAtItsDrawnSizeWithinTheLargestTexture) {
  const struct {
    int width, height, maxTexture;
    int shownW, shownH;
  } cases[] = {{4000, 3000, 0, 749, 562},   {3000, 4000, 16384, 562, 749}, {800, 100, 0, 4496, 562},
               {800, 100, 2048, 2048, 256}, {100, 800, 2048, 256, 2048},   {2000, 2000, 0, 562, 562}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " max " + std::to_string(c.maxTexture));
    int w = 0, h = 0;
    store::shownSize(store::layoutPreview(c.width, c.height), c.maxTexture, w, h);
    EXPECT_EQ(w, c.shownW);
    EXPECT_EQ(h, c.shownH);
  }
}

TEST_F(AddImageTest, NoClosesTheConfirmationAndKeepsThePicture) {
  enterAddScreen();
  pressRemove(2);
  ASSERT_EQ(game->deleteDialogTarget(), 1);
  tapButton("add", "no_del");
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->deleteDialogTarget(), 0);
  EXPECT_TRUE(game->pendingDeleteName().empty());
  EXPECT_EQ(carousel().tileCount(), 6);
  EXPECT_TRUE(std::filesystem::exists(work.path() + "/Puzzles/images/Зима.png"));
  EXPECT_TRUE(std::filesystem::exists(work.path() + "/Puzzles/images_thumbnail/Зима.png"));
  // Closed, the screen's buttons act again: the next request names its own
  // picture.
  pressRemove(3);
  EXPECT_EQ(game->pendingDeleteName(), L"Луг.png");
}

TEST_F(AddImageTest, DeletingThePictureAddedOnThisVisitBringsTheMenuBackAtItsStart) {
  TempFolder outside;
  const std::string path = outside.file("Added.png");
  ASSERT_TRUE(ofSaveImage(ramp(1200, 1068), path));
  enterAddScreen();
  choose(path);
  tapButton("add", "button_save_image");
  ASSERT_TRUE(settle());
  ASSERT_EQ(game->lastAddedName(), L"Added.png");
  ASSERT_EQ(carousel().tileCount(), 7);
  pressRemove(7);
  ASSERT_EQ(game->pendingDeleteName(), L"Added.png");
  tapButton("add", "yes_del");
  // The row was at its end: it closes onto its new end and rests there.
  ASSERT_TRUE(settle());
  EXPECT_TRUE(game->lastAddedName().empty());
  EXPECT_EQ(carousel().tileCount(), 6);
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images/Added.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images_thumbnail/Added.png"));
  tapButton("add", "button_exit");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
  EXPECT_NE(carousel().selectedFileName, L"Added.png");
  EXPECT_EQ(carousel().mode, CarouselManager::Mode::Shown);
  EXPECT_NEAR(carousel().scroll, 0, 0.5) << "the row starts at its first picture";
}

// The remove buttons take the game's presses, already in scene pixels: a
// press on the protected picture's spot asks nothing, one on another
// picture's remove button asks for that picture.
TEST_F(AddImageTest, ARemoveButtonTakesTheGamesPress) {
  enterAddScreen();
  auto removeSpot = [&](int key) {
    const RemoveButton& remove = carousel().findTile(key)->removeButton();
    return ofVec2f(remove.x + remove.originX, remove.y + remove.originY);
  };
  tap(removeSpot(1));
  EXPECT_EQ(game->deleteDialogTarget(), 0);
  EXPECT_TRUE(game->pendingDeleteName().empty());
  tap(removeSpot(2));
  EXPECT_EQ(game->pendingDeleteName(), L"Зима.png");
  EXPECT_EQ(game->deleteDialogTarget(), 1);
}

TEST_F(AddImageTest, AProtectedPictureHasNoRemoveButtonAndAnOtherIsDeletedAfterYes) {
  enterAddScreen();
  CarouselManager& c = carousel();
  // Key 1 is "Закат_quarngames_no_delete.png", key 2 "Зима.png".
  EXPECT_FALSE(c.findTile(1)->removeButton().enabled);
  RemoveButton& remove = c.findTile(2)->removeButton();
  ASSERT_TRUE(remove.enabled);
  remove.pressAt(remove.x + remove.originX, remove.y + remove.originY);
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->pendingDeleteName(), L"Зима.png");
  EXPECT_EQ(game->deleteDialogTarget(), 1);
  tapButton("add", "yes_del");
  ASSERT_TRUE(settle());
  EXPECT_EQ(c.tileCount(), 5);
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images/Зима.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/Puzzles/images_thumbnail/Зима.png"));
  EXPECT_EQ(c.findTile(3)->getIndex(), 1) << "the next tile follows the first now";
}

}  // namespace
}  // namespace puzzles_test
