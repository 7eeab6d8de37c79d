// The frogs match over content files that lack things: a task that is not
// there, a task without a size, a layout without the zone's element.

#include <filesystem>
#include <fstream>
#include <string>

#include "games/action/frogs/FrogsGameSession.h"
#include "ofDataPath.h"
#include "ofxFTGLFont.h"
#include "tests/games/action/frogs/FrogsFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

using namespace action::frogs;
using frogs_test::layout;
using frogs_test::task;

namespace {

class FrogsSessionTest : public frogs_test::SceneFixture {
 protected:
  // The tests rewrite the tasks and layout files, which other test programs
  // read at the same time: each test reads a copy of the game's folder in a
  // data folder of this process, fresh from the sample content.
  void SetUp() override {
    SceneFixture::SetUp();
    sampleRoot = ofGetDataPathRoot();
    const std::filesystem::path copy = processTempDir() + "data/";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    std::filesystem::copy(ofToDataPath("Frogs"), copy / "Frogs", std::filesystem::copy_options::recursive);
    ofSetDataPathRoot(copy.string());
  }
  void TearDown() override { ofSetDataPathRoot(sampleRoot); }
  static void write(const std::string& name, const std::string& text) {
    std::ofstream(ofToDataPath("Frogs/" + name), std::ios::binary) << text;
  }
  void frames(FrogsGameSession& session, int n) {
    for (int i = 0; i < n; ++i) {
      clock.stepFrame(60);
      session.update(touches);
    }
  }
  std::string sampleRoot;
};

// In the first match a missing task builds no zones; the match then counts
// as won at once and ends without places.
TEST_F(FrogsSessionTest, AMissingTaskBuildsNoZonesAndTheEmptyMatchEnds) {
  write("tasks.xml", task(12, 3));
  FrogsGameSession session;
  LogRecorder log;
  session.setup(1, 11, scene());
  EXPECT_EQ(log.count("TAG <task> NOT FOUND"), 1);
  EXPECT_TRUE(session.zones().empty());
  EXPECT_EQ(session.state(), FrogsGameSessionState::Playing);
  frames(session, 1);
  EXPECT_EQ(session.state(), FrogsGameSessionState::Win);
  frames(session, 600);
  EXPECT_EQ(session.state(), FrogsGameSessionState::Done);
}

TEST_F(FrogsSessionTest, TheFirstTaskWithTheNumberIsUsedAndItsSizeDefaultsTo32) {
  write("tasks.xml", task(11, 2) + "<task number=\"11\" size=\"50\"><step>x</step></task>" +
                         "<task number=\"12\" size=\"20\"><step>a</step></task>");
  FrogsGameSession session;
  session.setup(1, 11, scene());
  ASSERT_EQ(session.zones().size(), 1u);
  EXPECT_EQ(session.zones()[0]->leaves().size(), 3u);
  EXPECT_FLOAT_EQ(session.labelFont().getSize(), 32);
  session.setup(1, 12, scene());
  EXPECT_FLOAT_EQ(session.labelFont().getSize(), 20);
}

// A damaged tasks file may name any label size: the font is made within
// 1..kMaxFontSize (a size of a million crashed in the font's glyph pictures).
TEST_F(FrogsSessionTest, TheLabelSizeIsKeptWithinWhatAFontCanHold) {
  struct Case {
    const char* size;
    float kept;
  } cases[] = {{"1000000", FrogsGameSession::kMaxFontSize}, {"2147483647", FrogsGameSession::kMaxFontSize},
               {"-40", 1}, {"24", 24}};
  for (const Case& c : cases) {
    write("tasks.xml", std::string("<task number=\"11\" size=\"") + c.size + "\"><step>x</step></task>");
    FrogsGameSession session;  // reads the tasks file
    session.setup(1, 11, scene());
    EXPECT_FLOAT_EQ(session.labelFont().getSize(), c.kept) << c.size;
  }
}

// A zone whose element is missing reads the layout's top level.
TEST_F(FrogsSessionTest, AMissingZoneElementIsReportedAndTheTopLevelRead) {
  write("tasks.xml", task(11, 2));
  write("resps.xml", layout("left", 4) + "<pos x=\"900\" y=\"900\"/><first x=\"50\" y=\"60\"/>");
  FrogsGameSession session;
  LogRecorder log;
  session.setup(2, 11, scene());
  EXPECT_EQ(log.count("TAG <right> NOT FOUND"), 1);
  EXPECT_EQ(log.count("TAG <left> NOT FOUND"), 0);
  ASSERT_EQ(session.zones().size(), 2u);
  EXPECT_EQ(session.zones()[0]->leaves()[0].home, ofVec2f(200, 500));
  EXPECT_EQ(session.zones()[1]->leaves()[0].home, ofVec2f(50, 60));
  EXPECT_EQ(session.zones()[1]->leaves()[1].home, ofVec2f(900, 900));
}

TEST_F(FrogsSessionTest, AMissingFontIsReportedOnceAndTheMatchPlaysWithoutLabels) {
  const std::filesystem::path font = ofToDataPath("Frogs/content/frogs_font.ttf");
  const std::filesystem::path aside = font.string() + ".aside";
  std::filesystem::rename(font, aside);
  {
    FrogsGameSession session;
    LogRecorder log;
    for (int match = 0; match < 2; ++match) {
      session.setup(1, 11, scene());
      ASSERT_EQ(session.zones().size(), 1u);
      for (int i = 0; i < 60; ++i) {
        clock.stepFrame(60);
        session.update(touches);
        session.animate();
        session.draw();
      }
    }
    EXPECT_EQ(log.count("cannot load font"), 1);
    EXPECT_FALSE(session.labelFont().isLoaded());
    EXPECT_EQ(session.zones()[0]->leaves()[1].labelBounds.width, 0);
  }
  std::filesystem::rename(aside, font);
}

}  // namespace
