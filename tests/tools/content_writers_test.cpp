// The content writers games share: animation sequences of one, two and three
// axes and cameras read back by the scene's own readers, models read back by
// assimp's command-line tool, MP3 and OGG tones read back by libsndfile, files
// embedded at build time, and the same bytes on every run.

#include "ofDataPath.h"
#include "scene/AnimationFile.h"
#include "scene/ofxInteractiveCamera.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"
#include "tools/content/EmbeddedFile.h"
#include "tools/content/ModelContent.h"
#include "tools/content/SceneContent.h"
#include "tools/content/SoundContent.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <tinyxml.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// The tests write one fixed set of game content with the writers under test, then read it back
// through other code: the scene's readers, libsndfile, TinyXML and command-line tools. Each test
// calls writeAll into a temporary folder of its own, so the values written there are the expected
// values checked further down and must change together with them. Tests that go through the
// scene's readers first point the global data path at their folder, because those readers are
// given relative names.
TESMIRA_EMBEDDED_FILES(testFixtureFiles);

namespace content_writers_test {
namespace {

// Binary mode keeps every byte as stored, which the exact comparisons need. A file that cannot be
// opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The exit status is dropped and a pipe that fails to open gives an empty string, so callers judge
// a command by its text alone. A command that wants error messages too must redirect them itself.
std::string commandOutput(const std::string& command) {  // stdout only
  std::string out;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// Everything the writers below produce, into one folder.
void writeAll(const ContentFolder& folder) {
  // The order inside a point differs by kind. With one axis the value comes first, so {255, 0.5f}
  // is 255 at half a second; with two or three axes the time comes first, so {0.25f, 30, -40} is
  // (30, -40) at a quarter second.
  writeAnimationFile(folder, "Game/animations.xml", {{"fade", {{0, 0}, {255, 0.5f, "EASE_OUT"}}}},
                     {{"hop", {{0, 10, 20}, {0.25f, 30, -40, "EASE_IN"}}, true}},
                     {{"fly", {{0, 1, 2, 3}, {1, 4, 5, 6}}}});
  CameraDesc top;
  top.name = "top";
  top.description = "over the board";
  top.fov = 45;
  top.position = {0, 300, 120};
  top.euler = {-60, 0, 0};
  CameraDesc side;
  side.name = "side";
  side.useQuaternion = true;
  // A unit quaternion for a quarter turn about y: sin 45° and cos 45° are both 0.7071068. This
  // camera covers the quaternion form, the one above the Euler form.
  side.quaternion = {0, 0.7071068f, 0, 0.7071068f};
  side.postFX = true;
  side.focalDistance = 80;
  writeCameraFile(folder, "Game/cameras.xml", {top, side});
  MeshDesc box = boxMesh("box", {0, 0, 0}, {2, 4, 6});
  box.diffuse = {0.9f, 0.2f, 0.1f};
  MeshDesc small = boxMesh("small", {10, 0, 0}, {1, 1, 1});
  // The path is all that tells writeModel the format. The capitals in .DAE also cover an extension
  // that is not in lower case.
  for (const char* model :
       {"Game/models/pieces.obj", "Game/models/pieces.ply", "Game/models/pieces.stl", "Game/models/pieces.DAE"}) {
    writeModel(folder, model, {box, small});
  }
  for (const char* sound : {"Game/sounds/tone.mp3", "Game/sounds/tone.ogg", "Game/sounds/tone.wav"}) {
    // The last argument is in milliseconds: 400 is read back as 0.4 s.
    writeToneFile(folder.prepare(sound), 440, 400);
  }
  writeEmbeddedFile(folder, testFixtureFiles(), "fixtures/shader.frag", "Game/shaders/shader.frag");
  writeObjectFile(folder, "Game", "extras", ObjectDesc::image("sticker", 10, 20, 30, 40, Rgba{1, 2, 3, 255}));
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    // Keys are relative to the root, so the same file in two different folders gets the same key.
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = readAll(e.path());
  }
  return files;
}

}  // namespace

TEST(ContentWriters, TwoRunsWriteTheSameBytes) {
  TempFolder a, b;
  writeAll(ContentFolder(a.path()));
  writeAll(ContentFolder(b.path()));
  const auto first = snapshot(a.path()), second = snapshot(b.path());
  // Without a minimum count, two empty snapshots would pass the loop below.
  EXPECT_GE(first.size(), 12u);
  // A file absent from the second run makes at() throw, which fails the test too.
  for (const auto& file : first) EXPECT_EQ(file.second, second.at(file.first)) << file.first;
}

TEST(ContentWriters, AnimationsOfEveryKindReadBackByTheScene) {
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  ofSetDataPathRoot(folder.path() + "/");
  AnimationFile file;
  ASSERT_TRUE(file.load("Game/animations.xml"));
  AnimationFileEntry entry;
  // The number is the count of axes to read. The result is indexed as axes[axis][point], and the
  // size assertions stop the test before an index could run past the end.
  ASSERT_TRUE(file.readEntry(kAnimationSeqElement, "fade", 1, entry));
  ASSERT_EQ(entry.axes.size(), 1u);
  ASSERT_EQ(entry.axes[0].size(), 2u);
  EXPECT_FLOAT_EQ(entry.axes[0][1].value, 255);
  // Times are written in seconds and read in milliseconds: 0.5 becomes 500.
  EXPECT_EQ(entry.axes[0][1].time, 500u);

  ASSERT_TRUE(file.readEntry(kAnimationSeq2DElement, "hop", 2, entry));
  ASSERT_EQ(entry.axes.size(), 2u);
  EXPECT_TRUE(entry.repeat);
  EXPECT_FLOAT_EQ(entry.axes[0][1].value, 30);
  EXPECT_FLOAT_EQ(entry.axes[1][1].value, -40);
  EXPECT_EQ(entry.axes[1][1].time, 250u);

  ASSERT_TRUE(file.readEntry(kAnimationSeq3DElement, "fly", 3, entry));
  ASSERT_EQ(entry.axes.size(), 3u);
  EXPECT_FLOAT_EQ(entry.axes[2][0].value, 3);
  EXPECT_FLOAT_EQ(entry.axes[2][1].value, 6);
  EXPECT_EQ(file.entryNames(kAnimationSeq3DElement), (std::vector<std::string>{"fly"}));
}

TEST(ContentWriters, CamerasReadBackByTheCameraManager) {
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  ofSetDataPathRoot(folder.path() + "/");
  ofxInteractiveCameraManager manager(1920, 1080);
  manager.loadCameras("Game/cameras.xml");
  ofxInteractiveCamera* top = manager.getCamera("top");
  ofxInteractiveCamera* side = manager.getCamera("side");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(side, nullptr);
  EXPECT_FLOAT_EQ(top->getFov(), 45);
  EXPECT_FLOAT_EQ(top->getPosition().y, 300);
  EXPECT_FLOAT_EQ(top->getPosition().z, 120);
  EXPECT_EQ(top->getDescription(), "over the board");
  EXPECT_FALSE(top->getPostFXEnabled());
  EXPECT_TRUE(side->getPostFXEnabled());
  EXPECT_FLOAT_EQ(side->getFocalDistance(), 80);
  EXPECT_NEAR(side->getOrientationQuat().y, 0.7071068f, 1e-5);
}

// The number after `label` in assimp's report, -1 when missing.
static double reported(const std::string& info, const std::string& label) {
  // The first occurrence of the label counts. atof skips the blanks after it and stops at the
  // first character that is not part of a number; a label with no number after it gives 0.
  const std::size_t at = info.find(label);
  return at == std::string::npos ? -1 : std::atof(info.c_str() + at + label.size());
}

// assimp's own tool reads every exported format: 24 triangles in all, and the
// bounds of the two boxes (2 x 4 x 6 at the origin, 1 x 1 x 1 at x = 10).
TEST(ContentWriters, ModelsReadBackByAssimpsTool) {
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  for (const char* model : {"pieces.obj", "pieces.ply", "pieces.stl", "pieces.DAE"}) {
    const fs::path file = fs::path(folder.path()) / "Game/models" / model;
    // The quotes keep a path with spaces in one argument, and 2>&1 puts the tool's error messages
    // into the text printed on failure.
    const std::string info = commandOutput("assimp info '" + file.string() + "' 2>&1");
    EXPECT_EQ(reported(info, "Faces:"), 24) << model << "\n" << info;
    EXPECT_NE(info.find("Minimum point      (-1.000000 -2.000000 -3.000000)"), std::string::npos) << model;
    // x comes from the small box, 10 + 1/2 = 10.5; y and z come from the large one, 4/2 = 2 and
    // 6/2 = 3.
    EXPECT_NE(info.find("Maximum point      (10.500000 2.000000 3.000000)"), std::string::npos) << model;
  }
  const std::string obj = readAll(fs::path(folder.path()) / "Game/models/pieces.obj");
  EXPECT_NE(obj.find("box_material"), std::string::npos);
  // Nine significant digits identify a float exactly, so 0.9f appears as its nearest float,
  // 0.899999976.
  EXPECT_NE(readAll(fs::path(folder.path()) / "Game/models/pieces.mtl").find("Kd 0.899999976 0.200000003 0.100000001"),
            std::string::npos);
  EXPECT_THROW(writeModel(ContentFolder(folder.path()), "x.fbx", {boxMesh("b", {}, {1, 1, 1})}), std::runtime_error);
  MeshDesc broken = boxMesh("broken", {}, {1, 1, 1});
  // Three indices are added so that the list still divides into whole triangles, leaving the
  // out-of-range vertex 99 as the reason to refuse the mesh.
  broken.triangles.push_back(99);
  broken.triangles.push_back(0);
  broken.triangles.push_back(1);
  EXPECT_THROW(writeModel(ContentFolder(folder.path()), "y.obj", {broken}), std::runtime_error);
}

TEST(ContentWriters, TonesInEveryFormatReadBackByLibsndfile) {
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  struct Case {
    const char* file;
    int major;
  } cases[] = {{"tone.mp3", SF_FORMAT_MPEG}, {"tone.ogg", SF_FORMAT_OGG}, {"tone.wav", SF_FORMAT_WAV}};
  for (const Case& c : cases) {
    const fs::path file = fs::path(folder.path()) / "Game/sounds" / c.file;
    // libsndfile expects a zeroed format field when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    ASSERT_NE(sound, nullptr) << c.file << ": " << sf_strerror(nullptr);
    // The mask leaves the container type and drops the encoding bits, which differ by codec.
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, c.major) << c.file;
    EXPECT_EQ(info.channels, 1) << c.file;
    // At this rate 0.4 s is 8820 frames, and the tolerance below allows about 1323 either way.
    EXPECT_EQ(info.samplerate, 22050) << c.file;
    // 0.4 s, give or take the encoders' padding.
    EXPECT_NEAR(double(info.frames) / info.samplerate, 0.4, 0.06) << c.file;
    sf_close(sound);
  }
  EXPECT_THROW(writeToneFile(folder.file("x.xyz"), 440, 100), std::runtime_error);
}

TEST(ContentWriters, EmbeddedFilesAreTheSourceFilesExactly) {
  const fs::path source = fs::path(TESMIRA_SOURCE_DIR) / "tests/tools";
  for (const char* name : {"fixtures/shader.frag", "fixtures/bytes.bin"}) {
    EXPECT_EQ(std::string(embeddedFile(testFixtureFiles(), name)), readAll(source / name)) << name;
  }
  // readAll returns an empty string for an unreadable source, so a fixed size shows that real
  // bytes were compared above.
  EXPECT_EQ(embeddedFile(testFixtureFiles(), "fixtures/bytes.bin").size(), 5u);
  EXPECT_THROW(embeddedFile(testFixtureFiles(), "fixtures/none.txt"), std::out_of_range);
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  EXPECT_EQ(readAll(fs::path(folder.path()) / "Game/shaders/shader.frag"), readAll(source / "fixtures/shader.frag"));
}

TEST(ContentWriters, ASingleObjectFileWithItsPicture) {
  TempFolder folder;
  writeAll(ContentFolder(folder.path()));
  TiXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile((fs::path(folder.path()) / "Game/objects/extras/sticker.xml").string()));
  EXPECT_STREQ(doc.RootElement()->FirstChildElement("name")->GetText(), "sticker");
  // The group "extras" is part of the object file's path but not of the picture's, which goes into
  // the game's img folder.
  EXPECT_STREQ(doc.RootElement()->FirstChildElement("fileName")->GetText(), "Game/img/sticker.png");
  // The format string has no newline, so the output can be compared whole. 30 and 40 are the width
  // and height given to ObjectDesc::image after the position 10, 20.
  EXPECT_EQ(commandOutput("identify -format '%w %h' '" + folder.path() + "/Game/img/sticker.png'"), "30 40");
}

}  // namespace content_writers_test
