// Map archives written by Python's zipfile and checked with `unzip -t`:
// the grid layout, cell types, pictures, and every kind of bad archive the
// shared maps folder may hold.

#include <Poco/Zip/ZipArchive.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "ofLoopClock.h"
#include "ofxXmlSettings.h"
#include "robot_game/map/MapArchive.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/ZipEntry.h"
#include "../support/LogRecorder.h"
#include "robot_test_support.h"

using namespace robot_game;
using namespace robot_test;
using scene::readZipEntry;
using scene::ZipEntryStatus;

namespace {

// The figure is the process's high-water mark, given in KiB on Linux. It never falls, so the tests
// subtract an earlier reading to bound how much extra memory a step needed at its worst. Child
// processes such as Python are not counted under RUSAGE_SELF.
long peakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class MapArchiveTest : public ::testing::Test {
 protected:
  // Returns a value, so it has to use EXPECT_TRUE: the ASSERT macros only work in functions
  // returning void. After a failed write the failure is recorded, but the path is still returned
  // and the test goes on with it.
  std::string zip(const std::string& name, const std::vector<ZipItem>& items) {
    std::string path = temp.file(name);
    EXPECT_TRUE(writeZip(temp, path, items));
    return path;
  }
  TempFolder temp;
  ofManualClock clock{1000};
};

// One expected layout: side is the edge of a square cell and board the rectangle covered by all
// cells, both in screen pixels.
struct LayoutCase {
  int cols, rows;
  float side;
  ofRectangle board;
};

TEST_F(MapArchiveTest, GridFitsTheCentralSquareColumnByColumn) {
  // The cell side is 1080 divided by the larger of columns and rows, and the board is centred in a
  // 1080 pixel square that starts at x 420. For 3 by 5 the side is 1080 / 5 = 216, so the board is
  // 648 wide and starts at 420 + (1080 - 648) / 2 = 636. For 4 by 3 the side is 270, the height
  // 810 and the top (1080 - 810) / 2 = 135.
  const LayoutCase cases[] = {
      {4, 3, 270, {420, 135, 1080, 810}},
      {3, 5, 216, {636, 0, 648, 1080}},
      {1, 1, 1080, {420, 0, 1080, 1080}},
      {64, 2, 16.875f, {420, 523.125f, 1080, 33.75f}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    const bool stored = c.cols % 2 == 1;  // map.xml stored as it is for some, deflated for others
    std::string path = zip("grid.zip", {{"map.xml", mapXml(c.cols, c.rows), !stored}});
    ASSERT_EQ(unzipTest(path), 0);
    RobbyMap map;
    ASSERT_TRUE(map.load(path, nullptr));
    EXPECT_FLOAT_EQ(map.cellWidth, c.side);
    EXPECT_FLOAT_EQ(map.cellHeight, c.side);
    EXPECT_FLOAT_EQ(map.getBoardRect().x, c.board.x);
    EXPECT_FLOAT_EQ(map.getBoardRect().y, c.board.y);
    EXPECT_FLOAT_EQ(map.getBoardRect().width, c.board.width);
    EXPECT_FLOAT_EQ(map.getBoardRect().height, c.board.height);
    ASSERT_EQ(map.cells.size(), static_cast<size_t>(c.cols * c.rows));
    // The index is column * rows + row, so with 4 columns and 3 rows index 7 is column 2, row 1.
    // An occupant of -1 marks a cell nobody stands on right after loading.
    for (size_t i = 0; i < map.cells.size(); ++i) {
      EXPECT_EQ(map.cells[i].column, static_cast<int>(i) / c.rows);
      EXPECT_EQ(map.cells[i].row, static_cast<int>(i) % c.rows);
      EXPECT_EQ(map.cells[i].occupant, -1);
    }
  }
  RobbyMap map;
  ASSERT_TRUE(map.load(zip("4x3.zip", {{"map.xml", mapXml(4, 3)}}), nullptr));
  // The last cell starts at x 420 + 3 * 270 = 1230 and y 135 + 2 * 270 = 675. Integer arguments
  // look a cell up by column and row, float arguments by screen point, so a point one pixel inside
  // the corner must give the same cell.
  RobbyCell* corner = map.cellAt(3, 2);
  ASSERT_NE(corner, nullptr);
  EXPECT_FLOAT_EQ(corner->rect.x, 1230);
  EXPECT_FLOAT_EQ(corner->rect.y, 675);
  EXPECT_EQ(map.cellAt(1231.0f, 676.0f), corner);
}

TEST_F(MapArchiveTest, CellTypesTilesBackgroundAndTexts) {
  // Tile pictures are found under tiles/ although the XML names only "red.png", while the
  // background is looked up at the top of the archive. The fixture puts each entry where its kind
  // of name is resolved.
  const std::string red = solidPng(16, 16, ofColor(255, 0, 0, 255));
  std::string path = zip("types.zip", {{"map.xml", mapXml(4, 3,
                                                          "<background file=\"bg.png\"/>"
                                                          "<default_robby>robot_green</default_robby>"
                                                          "<tile_0_0 file=\"red.png\"/>"
                                                          "<tile_1_0 type=\"1\" file=\"red.png\"/>"
                                                          "<tile_2_0 type=\"2\"/>"
                                                          "<tile_3_0 type=\"4\" file=\"absent.png\"/>"
                                                          "<tile_3_2 type=\"2\"/>")},
                                       {"tiles/red.png", red, false},
                                       {"bg.png", solidPng(40, 30, ofColor(0, 0, 255, 255))}});
  ASSERT_EQ(unzipTest(path), 0);
  RobbyMap map;
  ASSERT_TRUE(map.load(path, nullptr));
  EXPECT_EQ(map.getName(), "Карта");
  EXPECT_EQ(map.getDescription(), "Описание");
  EXPECT_EQ(map.defaultRobot, "robot_green");
  EXPECT_EQ(map.background.getWidth(), 40);
  EXPECT_EQ(map.cellAt(0, 0)->type, -1);  // element without "type": not free
  ASSERT_TRUE(map.cellAt(0, 0)->image);
  EXPECT_TRUE(map.cellAt(0, 0)->image->isAllocated());
  EXPECT_EQ(map.cellAt(1, 0)->image, map.cellAt(0, 0)->image);  // one picture per file
  EXPECT_EQ(map.cellAt(1, 0)->type, CELL_OBSTACLE);
  EXPECT_EQ(map.cellAt(1, 0)->image->getColor(3, 3), ofColor(255, 0, 0, 255));
  EXPECT_EQ(map.cellAt(2, 0)->type, CELL_STAR);
  EXPECT_EQ(map.cellAt(3, 0)->type, CELL_FINISH);
  EXPECT_FALSE(map.cellAt(3, 0)->image);         // a missing tile entry leaves no picture
  EXPECT_EQ(map.cellAt(1, 1)->type, CELL_FREE);  // no element: free
  // Each cell of type 2 gets one star that takes over the cell's rectangle. The other cell types
  // add none, so five tile elements give two stars.
  ASSERT_EQ(map.stars.size(), 2u);
  EXPECT_EQ(map.stars[0].rect, map.cellAt(2, 0)->rect);
  EXPECT_EQ(map.stars[1].rect, map.cellAt(3, 2)->rect);

  // A new load replaces everything.
  ASSERT_TRUE(map.load(zip("plain.zip", {{"map.xml", mapXml(3, 5)}}), nullptr));
  EXPECT_TRUE(map.stars.empty());
  EXPECT_FALSE(map.background.isAllocated());
  EXPECT_EQ(map.defaultRobot, "");
}

// Every unreadable archive leaves an empty map and says nothing is loaded;
// `unzip -t` agrees on which ones are damaged.
TEST_F(MapArchiveTest, UnreadableArchivesLeaveAnEmptyMap) {
  const std::string valid = zip("valid.zip", {{"map.xml", mapXml(4, 3)}, {"icon.jpg", std::string(5000, 'x')}});
  const std::string raw = readWholeFile(valid);
  struct Case {
    std::string name;
    std::string path;
    bool unzipGood;  // what `unzip -t` says
  };
  std::vector<Case> cases;
  cases.push_back({"no map.xml", zip("nomap.zip", {{"other.xml", mapXml(4, 3)}}), true});
  cases.push_back({"bad XML", zip("badxml.zip", {{"map.xml", "<map><cols>4</cols><rows>3"}}), true});
  cases.push_back({"not a zip", temp.write("text.zip", "just some text, not an archive\n"), false});
  // A zip keeps its central directory at the end, so the first half of the bytes has lost the list
  // of entries even though the first local header is intact.
  cases.push_back({"truncated", temp.write("truncated.zip", raw.substr(0, raw.size() / 2)), false});
  {
    // Bytes of the deflated "map.xml" changed in the middle of its data.
    std::string damaged = zip("damaged-src.zip", {{"map.xml", mapXml(4, 3, std::string(4000, ' ') + "<x/>")}});
    std::string bytes = readWholeFile(damaged);
    // A local header is 30 bytes plus the 7 of the name "map.xml", so without an extra field the
    // data starts at offset 37 and bytes 40 to 59 fall inside it. XOR with a non-zero value
    // changes every one of them, while the headers and the directory stay readable. The long run
    // of spaces is there to give the entry a body to damage.
    for (size_t i = 40; i < 60; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    cases.push_back({"damaged", temp.write("damaged.zip", bytes), false});
  }
  // The archive is well formed, but its entry is packed with bzip2, a method the loader is
  // expected to turn down. That separates an unsupported entry from a damaged one.
  ASSERT_EQ(runPython("import sys, zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_BZIP2) as z:\n"
                      "    z.writestr('map.xml', '<map><cols>4</cols><rows>3</rows></map>')\n",
                      {temp.file("bzip2.zip")}),
            0);
  cases.push_back({"unknown method", temp.file("bzip2.zip"), true});
  cases.push_back({"missing file", temp.file("nothing-here.zip"), false});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These two skip the cross-check, so their unzipGood value is not used. A missing file has
    // nothing to test, and whether unzip can read bzip2 depends on how it was built.
    if (c.name != "missing file" && c.name != "unknown method") {
      EXPECT_EQ(unzipTest(c.path) == 0, c.unzipGood);
    }
    RobbyMap map;
    {
      // The recorder lives only for this one load, so the count covers no other lines, such as any
      // caused by the second attempt through MapArchive below. Two lines naming the archive would
      // fail the test just as none would.
      LogRecorder log;
      EXPECT_FALSE(map.load(c.path, nullptr));
      EXPECT_EQ(log.count(c.path), 1) << "one line naming the archive";
    }
    EXPECT_TRUE(map.cells.empty());
    EXPECT_TRUE(map.stars.empty());
    MapArchive archive;
    ofxXmlSettings xml;
    // Cases may fail at different stages: an archive without map.xml can open and then fail on
    // reading, while a missing file fails at once. The && accepts either and never reads from an
    // archive that did not open.
    EXPECT_FALSE(archive.open(c.path) && archive.readMapXml(xml));
  }
}

TEST_F(MapArchiveTest, FifoAndFolderAreRefusedWithoutWaiting) {
  const std::string fifo = temp.file("fifo.zip");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = temp.file("folder.zip");
  std::filesystem::create_directories(folder);
  // Both names end in .zip, so the refusal has to come from what the path is, not from its name. A
  // regression on the FIFO would show as a hanging test rather than a failed check.
  for (const std::string& path : {fifo, folder}) {
    SCOPED_TRACE(path);
    MapArchive archive;
    EXPECT_FALSE(archive.open(path));  // a FIFO with no writer would block a plain open
    RobbyMap map;
    EXPECT_FALSE(map.load(path, nullptr));
    EXPECT_TRUE(map.cells.empty());
  }
}

TEST_F(MapArchiveTest, InflationBombStopsAtTheLimit) {
  // 256 MiB of spaces deflate to about 250 KiB.
  const std::string bomb = temp.file("bomb.zip");
  // Python writes both entries in 1 MiB blocks, so the large contents are never held whole there
  // either. force_zip64 is set because the final size is not known when a streamed entry is
  // opened. The XML is complete and valid, which leaves its size as the only reason to refuse it.
  ASSERT_EQ(runPython("import sys, zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                      "    with z.open('map.xml', 'w', force_zip64=True) as f:\n"
                      "        f.write(b'<map><cols>4</cols><rows>3</rows>')\n"
                      "        block = b' ' * (1 << 20)\n"
                      "        for i in range(256): f.write(block)\n"
                      "        f.write(b'</map>')\n"
                      "    with z.open('tiles/big.png', 'w', force_zip64=True) as f:\n"
                      "        block = b'\\0' * (1 << 20)\n"
                      "        for i in range(64): f.write(block)\n",
                      {bomb}),
            0);
  ASSERT_EQ(unzipTest(bomb), 0);
  ASSERT_LT(std::filesystem::file_size(bomb), 2u << 20);
  // Read after the archive is built, so the difference covers only the load and the two direct
  // reads.
  const long before = peakKiB();
  RobbyMap map;
  EXPECT_FALSE(map.load(bomb, nullptr));
  MapArchive archive;
  ASSERT_TRUE(archive.open(bomb));
  // An entry over the limit comes back empty instead of cut short, so a caller cannot mistake a
  // partial picture for a whole one. readPicture then has to report failure for the same entry.
  EXPECT_TRUE(archive.readEntry("tiles/big.png", MapArchive::kMaxPictureBytes).empty());
  ofPixels pixels;
  EXPECT_FALSE(archive.readPicture("tiles/big.png", pixels));
  // The bound is 48 MiB, below the 64 MiB of the smaller entry and far below the 256 MiB of the
  // larger. Holding either one inflated in memory would need more than that.
  EXPECT_LT(peakKiB() - before, 48 * 1024) << "memory grew with the inflated size";
}

// A small archive whose cells all name one large tile: the cells share one
// decoded picture, so memory does not grow with the number of cells.
TEST_F(MapArchiveTest, CellsNamingOneTileShareOnePicture) {
  std::string cells;
  // Every one of the 16 * 16 = 256 cells names the same file. The picture has 512 * 512 pixels,
  // which is 1 MiB at four bytes each, so a copy per cell would be plain to see in the peak.
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r)
      cells += "<tile_" + std::to_string(c) + "_" + std::to_string(r) + " type=\"0\" file=\"big.png\"/>";
  std::string path = zip("shared.zip", {{"map.xml", mapXml(16, 16, cells)},
                                        {"tiles/big.png", solidPng(512, 512, ofColor(0, 128, 0, 255))}});
  ASSERT_LT(std::filesystem::file_size(path), 64u << 10);
  const long before = peakKiB();
  RobbyMap map;
  ASSERT_TRUE(map.load(path, nullptr));
  ASSERT_EQ(map.cells.size(), 256u);
  for (const RobbyCell& cell : map.cells) {
    // The comparison is between the image handles, not the pixels, so equal but separately decoded
    // pictures would fail here.
    ASSERT_TRUE(cell.image);
    EXPECT_EQ(cell.image, map.cells[0].image);
  }
  EXPECT_EQ(map.cells[0].image->getColor(511, 511), ofColor(0, 128, 0, 255));
  // 256 copies would take 256 MiB.
  EXPECT_LT(peakKiB() - before, 48 * 1024) << "memory grew with the number of cells";
}

// Distinct pictures over the map's pixel budget, counted from their headers:
// the map is refused whole with one line, and the picture that would go over
// is never decoded. Each case is its own archive.
TEST_F(MapArchiveTest, MapsOverThePixelBudgetAreRefused) {
  // Two of these make 8 Mi pixels and still fit, while 16 more from a 4 by 4 tile do not, so the
  // cases pin the budget to within 16 pixels. The first case names a.png twice and must count it
  // once, since counting it per cell would give 12 Mi.
  const std::string big = solidPng(2048, 2048, ofColor(0, 0, 255, 255));  // 4 Mi pixels each
  struct Case {
    const char* what;
    std::string inner;
    std::vector<ZipItem> pictures;
    bool refused;
  } cases[] = {
      {"two tiles fit",
       "<tile_0_0 file=\"a.png\"/><tile_1_0 file=\"b.png\"/><tile_2_0 file=\"a.png\"/>",
       {{"tiles/a.png", big}, {"tiles/b.png", big}},
       false},
      {"a third tile does not",
       "<tile_0_0 file=\"a.png\"/><tile_1_0 file=\"b.png\"/><tile_2_0 file=\"c.png\"/><tile_2_0 type=\"2\"/>",
       {{"tiles/a.png", big}, {"tiles/b.png", big}, {"tiles/c.png", solidPng(4, 4, ofColor::white)}},
       true},
      {"the background counts",
       "<background file=\"bg.png\"/><tile_0_0 file=\"a.png\"/><tile_1_0 file=\"b.png\"/>",
       {{"bg.png", solidPng(8, 8, ofColor::white)}, {"tiles/a.png", big}, {"tiles/b.png", big}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ZipItem> items = c.pictures;
    // The pictures are copied first because the case is const. map.xml then goes in front, so each
    // archive begins with the grid that refers to them.
    items.insert(items.begin(), ZipItem{"map.xml", mapXml(3, 1, c.inner)});
    std::string path = zip("budget.zip", items);
    LogRecorder log;
    RobbyMap map;
    EXPECT_EQ(map.load(path, nullptr), !c.refused);
    EXPECT_EQ(log.count("refused: its pictures need over"), c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_TRUE(map.cells.empty());
      EXPECT_TRUE(map.stars.empty());
      EXPECT_FALSE(map.background.isAllocated());
      // An empty map reports a board of zero size at the centre of a 1920 by 1080 screen, the same
      // result as for a grid that gets no cells.
      EXPECT_EQ(map.getBoardRect(), ofRectangle(960, 540, 0, 0));
    } else {
      ASSERT_EQ(map.cells.size(), 3u);
      EXPECT_EQ(map.cells[0].image, map.cells[2].image);
      EXPECT_NE(map.cells[0].image, map.cells[1].image);
    }
  }
}

TEST_F(MapArchiveTest, HugeGridsGetNoCells) {
  // The grids fail for different reasons: far too many columns, one row more than the 64 a side
  // that the layout test accepts for columns, nothing at all, and a negative count. The archive
  // itself is readable, so load still returns true and only the grid is dropped.
  for (auto [cols, rows] : {std::pair{10000, 3}, std::pair{4, 65}, std::pair{0, 0}, std::pair{-3, 4}}) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    RobbyMap map;
    // The star tile names a cell that would exist in a normal grid. With no cells it must not
    // leave a star behind.
    EXPECT_TRUE(map.load(zip("huge.zip", {{"map.xml", mapXml(cols, rows, "<tile_0_0 type=\"2\"/>")}}), nullptr));
    EXPECT_TRUE(map.cells.empty());
    EXPECT_TRUE(map.stars.empty());
    EXPECT_EQ(map.cellWidth, 0);
    EXPECT_EQ(map.cellHeight, 0);
    EXPECT_EQ(map.getBoardRect(), ofRectangle(960, 540, 0, 0));
  }
}

TEST_F(MapArchiveTest, PicturesOutsideTheBoundsCountAsMissing) {
  std::string wide;
  {
    ofPixels pixels;
    // One pixel over the side limit but only 2 high, so the picture is tiny in area and is refused
    // for its width alone.
    pixels.allocate(MapArchive::kMaxPictureSide + 1, 2, OF_IMAGE_COLOR);
    ofBuffer buffer;
    ofSaveImage(pixels, buffer, OF_IMAGE_FORMAT_PNG);
    wide.assign(buffer.getData(), buffer.size());
  }
  // One byte over the limit on an entry's inflated size, the smallest entry that must be turned
  // away for its length.
  std::string big(MapArchive::kMaxPictureBytes + 1, '\0');
  std::string path = zip("pictures.zip", {{"map.xml", mapXml(3, 1,
                                                             "<tile_0_0 type=\"0\" file=\"wide.png\"/>"
                                                             "<tile_1_0 type=\"0\" file=\"big.png\"/>"
                                                             "<tile_2_0 type=\"0\" file=\"junk.png\"/>"
                                                             "<background file=\"../../etc/passwd\"/>")},
                                          {"tiles/wide.png", wide},
                                          {"tiles/big.png", big},
                                          {"tiles/junk.png", "not a picture at all"}});
  ASSERT_EQ(unzipTest(path), 0);
  RobbyMap map;
  ASSERT_TRUE(map.load(path, nullptr));
  ASSERT_EQ(map.cells.size(), 3u);
  // A bad picture costs the map only that picture: the load succeeds and all three cells are there
  // without an image.
  for (const RobbyCell& cell : map.cells) EXPECT_FALSE(cell.image);
  EXPECT_FALSE(map.background.isAllocated());  // names are entries, never paths on disk
}

TEST_F(MapArchiveTest, ReadZipEntryNeedsTheExactNameAndCountsInflatedBytes) {
  const std::string text(10000, 'a');
  std::string path = zip("entries.zip", {{"map.xml", text, true}, {"stored.txt", "stored bytes", false}});
  std::ifstream in(path, std::ios::binary);
  Poco::Zip::ZipArchive archive(in);
  // Starts at a value the first call must not leave in place, so the check for Read proves that
  // the call wrote the status.
  ZipEntryStatus status = ZipEntryStatus::Damaged;
  EXPECT_EQ(readZipEntry(archive, in, "map.xml", 1 << 20, &status).getText(), text);
  EXPECT_EQ(status, ZipEntryStatus::Read);
  EXPECT_EQ(readZipEntry(archive, in, "stored.txt").getText(), "stored bytes");
  EXPECT_TRUE(readZipEntry(archive, in, "MAP.XML", 1 << 20, &status).empty());
  EXPECT_EQ(status, ZipEntryStatus::Missing);
  // The entry inflates to 10000 bytes, so a limit of 9999 is one short and gives TooLarge with no
  // data. The last call, with a limit of exactly 10000, succeeds: the limit itself is still
  // allowed.
  EXPECT_TRUE(readZipEntry(archive, in, "map.xml", 9999, &status).empty());
  EXPECT_EQ(status, ZipEntryStatus::TooLarge);
  EXPECT_EQ(readZipEntry(archive, in, "map.xml", 10000, &status).size(), 10000u);
}

// The generator's sample maps, read back by Python's zipfile and `unzip -t`
// and loaded as the game loads them.
TEST_F(MapArchiveTest, SampleMapsAreSoundArchivesWithDistinctTimes) {
  const std::string folder = SampleContent::folder() + "/Robby/sample_maps";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().string());
  // A directory iterator gives no particular order, and the time checks below rely on name order.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 6u);
  std::set<std::pair<int, int>> sizes;
  // These flags, like the sets of sizes and types, collect over all six maps. A feature only has
  // to appear in one of them, so they are checked after the loop.
  bool withDefault = false, withoutDefault = false, withBackground = false;
  std::set<int> types;
  std::filesystem::file_time_type previous = std::filesystem::file_time_type::min();
  for (const std::string& path : names) {
    SCOPED_TRACE(path);
    EXPECT_EQ(unzipTest(path), 0);
    EXPECT_EQ(runPython("import sys, zipfile\n"
                        "names = zipfile.ZipFile(sys.argv[1]).namelist()\n"
                        "sys.exit(0 if 'map.xml' in names and 'icon.jpg' in names else 1)\n",
                        {path}),
              0);
    auto time = std::filesystem::last_write_time(path);
    // The comparison is strict, so two maps with the same time fail as well. Starting from the
    // smallest possible time lets the first one pass.
    EXPECT_GT(time, previous) << "oldest first in name order";
    previous = time;
    RobbyMap map;
    ASSERT_TRUE(map.load(path, nullptr));
    EXPECT_FALSE(map.getName().empty());
    EXPECT_FALSE(map.getDescription().empty());
    EXPECT_EQ(map.cells.size(), static_cast<size_t>(map.cols * map.rows));
    sizes.insert({map.cols, map.rows});
    (map.defaultRobot.empty() ? withoutDefault : withDefault) = true;
    withBackground = withBackground || map.background.getWidth() == 1080;
    for (const RobbyCell& cell : map.cells) types.insert(cell.type);
    MapArchive archive;
    ASSERT_TRUE(archive.open(path));
    ofPixels icon;
    EXPECT_TRUE(archive.readPicture(MapArchive::kIconEntry, icon));
  }
  EXPECT_TRUE(sizes.count({4, 3}) && sizes.count({3, 5}));
  EXPECT_TRUE(withDefault && withoutDefault && withBackground);
  // The samples together must show each cell type from 0 to 4. A tile without a type loads as -1
  // and would not count toward any of them.
  for (int type : {0, 1, 2, 3, 4}) EXPECT_TRUE(types.count(type)) << type;
}

}  // namespace
