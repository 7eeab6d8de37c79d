// The words the sample content shows a child are the system's own (Russian):
// no picture carries an object's or a file's name, a type name or an English
// word as its label. Every label the placeholder writer prints while the
// whole sample content is written is read as it is printed. The games that
// draw a file's name under its picture (the puzzles' carousel, the colouring
// strip) draw the sample files' names: those names are words too.

#include "ContentTable.h"
#include "games/pictures/puzzles/Tile.h"
#include "ofImage.h"
#include "ofTextConversions.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Placeholder.h"
#include "tools/content/WorkFolderSeed.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content_words {

// Labels in Latin letters that a child is meant to read, with the reason.
struct Allowed {
  const char* label;
  const char* why;
};
const Allowed kAllowed[] = {
    {"X", "the close button's cross"},
    {"i", "the information button's sign"},
    {"o", "an eye's pupil"},
    {"v", "the down arrow, beside \"^\", \"<\" and \">\""},
    {"Tesmira", "the product's name on its logo"},
};

bool hasLatinLetter(const std::string& label) {
  return std::any_of(label.begin(), label.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool allowed(const std::string& label) {
  return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed& a) { return label == a.label; });
}

// Every label printed while `write` runs, by data-relative file.
std::map<std::string, std::set<std::string>> labelsWritten(const std::filesystem::path& root,
                                                           const std::function<void()>& write) {
  std::map<std::string, std::set<std::string>> labels;
  const PlaceholderLabelWatcher before = watchPlaceholderLabels([&](const std::string& path, const std::string& label) {
    labels[std::filesystem::path(path).lexically_relative(root).string()].insert(label);
  });
  write();
  watchPlaceholderLabels(before);
  return labels;
}

}  // namespace content_words

TEST(ContentWords, NoPictureOfTheSampleContentShowsANameInLatinLetters) {
  using namespace content_words;
  TempFolder folder;
  const std::filesystem::path data = std::filesystem::path(folder.path()) / "data";
  const auto labels = labelsWritten(data, [&] { tesmira::writeSampleContent(data.string(), nullptr); });
  std::size_t printed = 0;
  std::string lines;
  for (const auto& [file, texts] : labels) {
    for (const std::string& label : texts) {
      printed += !label.empty();
      if (hasLatinLetter(label) && !allowed(label)) lines += "  " + file + ": \"" + label + "\"\n";
    }
  }
  EXPECT_GT(labels.size(), 500u);
  EXPECT_GT(printed, 500u);
  EXPECT_TRUE(lines.empty()) << "labels that are no words of the system's:\n" << lines;
}

// The watcher is told each label as printed, a sprite strip's once per
// frame: the same on every frame.
TEST(ContentWords, TheWatcherHearsEveryLabelAsPrinted) {
  using namespace content_words;
  TempFolder folder;
  const std::filesystem::path root = folder.path();
  const auto labels = labelsWritten(root, [&] {
    writePlaceholderImage((root / "a.png").string(), 80, 40, "Играть", Rgba{});
    writeSpriteStrip((root / "b.png").string(), 40, 40, 2, "Корова", Rgba{});
  });
  EXPECT_EQ(labels,
            (std::map<std::string, std::set<std::string>>{{"a.png", {"Играть"}}, {"b.png", {"Корова"}}}));
  // The watcher it replaced hears again once it is given back.
  std::set<std::string> outer;
  const PlaceholderLabelWatcher before =
      watchPlaceholderLabels([&](const std::string&, const std::string& label) { outer.insert(label); });
  labelsWritten(root, [&] { writePlaceholderImage((root / "c.png").string(), 80, 40, "Звук", Rgba{}); });
  writePlaceholderImage((root / "d.png").string(), 80, 40, "Выход", Rgba{});
  watchPlaceholderLabels(before);
  EXPECT_EQ(outer, (std::set<std::string>{"Выход"}));
}

// The names the games draw from the sample files' names, each with its file:
// the puzzles' carousel titles of the pictures seeded into a working folder
// (drawn as the carousel makes them), and the colouring strip's names, which
// keep their extension (the strip draws the whole name; the extension is
// left out of the check). Each names a picture the game can open: the
// puzzles' picture beside its thumbnail, the colouring picture in the list.
TEST(ContentWords, TheNamesGamesDrawFromTheSampleFilesNamesAreWordsOfTheSystems) {
  using namespace content_words;
  namespace fs = std::filesystem;
  TempFolder folder;
  const fs::path data = fs::path(folder.path()) / "data", work = fs::path(folder.path()) / "work";
  const std::set<std::string> games{"puzzles", "coloring"};
  tesmira::writeSampleContent(data.string(), &games);
  std::string error;
  ASSERT_TRUE(seedWorkFolder(data.string(), work.string(), tesmira::workFilesOf(tesmira::contentTable()), &error))
      << error;

  std::map<std::string, std::string> drawn;  // file -> the name drawn
  for (const fs::directory_entry& e : fs::directory_iterator(work / "Puzzles/images_thumbnail")) {
    const std::string name = e.path().filename().string();
    drawn["Puzzles/images_thumbnail/" + name] = wideToUtf8(pictures::puzzles::Tile::makeTitle(utf8ToWide(name)));
    EXPECT_TRUE(ofIsPictureFile((work / "Puzzles/images" / name).string())) << name << " has no picture to play";
  }
  const fs::path strip = data / "games_data/Coloring/paintingImages";
  std::set<std::string> listed;  // the painting list's files
  TiXmlDocument list;
  ASSERT_TRUE(list.LoadFile((data / "games_data/Coloring/painting_list.xml").string().c_str()));
  for (const TiXmlElement* g = list.FirstChildElement("game"); g; g = g->NextSiblingElement("game")) {
    if (g->GetText() != nullptr) listed.insert(g->GetText());
  }
  for (const fs::directory_entry& e : fs::directory_iterator(strip)) {
    if (!ofIsPictureFile(e.path().string())) continue;
    const std::string name = e.path().filename().string();
    drawn["games_data/Coloring/paintingImages/" + name] = e.path().stem().string();
    EXPECT_EQ(listed.count(name), 1u) << name << " is not in the painting list";
  }
  EXPECT_EQ(drawn.size(), 6u + 7u);
  std::string lines;
  for (const auto& [file, name] : drawn) {
    if (name.empty() || (hasLatinLetter(name) && !allowed(name))) lines += "  " + file + ": \"" + name + "\"\n";
  }
  EXPECT_TRUE(lines.empty()) << "names drawn that are no words of the system's:\n" << lines;
}
