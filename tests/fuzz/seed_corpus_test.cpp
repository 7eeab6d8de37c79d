// The seed corpora of the fuzz targets: small valid samples of what each
// reader reads, written here by fixtures that build them the way the program
// and its peers do (the settings writer, the zip cache, the scrambler, the
// protocols' own dialogues). The test checks that corpus/<target>/ holds
// exactly these files; TESMIRA_WRITE_FUZZ_SEEDS=1 writes them there instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "launcher/MessageScrambler.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"
#include "scene/ResourceArchive.h"
#include "tests/fuzz/GameSeeds.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Seeds = std::map<std::string, std::string>;  // file name to bytes

// The folder lies in the source tree, so write mode changes checked-in files and not a build
// folder.
const fs::path kCorpus = fs::path(TESMIRA_SOURCE_DIR) / "tests/fuzz/corpus";

// Binary mode keeps line ends and zero bytes as stored. A file that cannot be opened reads as an
// empty string, with no error of its own.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The last line gets its "\n" too, so a reader that goes line by line sees every command ended.
std::string lines(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& line : list) text += line + "\n";
  return text;
}

// One document has nested values, repeated tags and attributes; the other has two top-level
// elements. The texts come from the settings writer itself, so a change in how it formats XML
// shows up as a difference from the stored seeds.
Seeds xmlSettingsSeeds() {
  ofxXmlSettings settings;
  settings.setValue("settings:screen:width", 1920);
  settings.setValue("settings:screen:height", 1080);
  settings.setValue("settings:volume", 0.75);
  settings.setValue("settings:language", std::string("ru"));
  // addValue appends a new element each time, which gives two "file" entries. A second setValue on
  // the same path would replace the first.
  settings.addValue("settings:recent:file", std::string("maps/a.xml"));
  settings.addValue("settings:recent:file", std::string("maps/b.xml"));
  settings.setAttribute("settings:screen", "fullscreen", 1);
  settings.setAttribute("settings:screen", "name", std::string("main"));
  // Files with several top-level elements and no single root read the same.
  ofxXmlSettings effects;
  effects.addValue("effect", std::string("bubbles"));
  effects.addValue("effect", std::string("snow"));
  // The last argument is the zero-based index of the element, so the speed goes to the second
  // effect, "snow".
  effects.setAttribute("effect", "speed", 2.5, 1);
  return {{"settings.xml", settings.toString()}, {"effects.xml", effects.toString()}};
}

// Each position brings in a special case: castling for both sides, a capture on f6 by the e5 pawn,
// a pawn on a7 that can advance or take on b8, a halfmove clock of 37, and a side to move that is
// already mated. The last one is well formed but impossible in play, with two kings a side.
Seeds chessFenSeeds() {
  return {{"start.fen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"},
          {"kiwipete.fen", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n"},
          {"en-passant.fen", "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1\n"},
          {"promotion.fen", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1\n"},
          {"black-to-move.fen", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 37 1\n"},
          {"mated.fen", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1\n"},
          {"two-kings.fen", "4kqk1/8/8/3K2n1/8/8/3QK1R1/8 w - - 0 1\n"}};
}

// One session for each way of talking to the engine. In the UCI one, "ponderhit" and "stop" must
// follow their "go" lines, since an infinite search ends only on "stop". It also searches the
// mated position, where no legal move exists. In the console one, "e2e5" comes right after "e2e4",
// when e2 is already empty.
Seeds chessLineSeeds() {
  return {{"uci.txt", lines({"uci", "setoption name Hash value 2", "isready", "ucinewgame",
                             "position startpos moves e2e4 e7e5 g1f3", "go depth 3",
                             "position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go movetime 100", "position startpos",
                             "go ponder wtime 1000 btime 1000", "ponderhit", "go infinite", "stop"})},
          {"xboard.txt", lines({"xboard", "protover 2", "new", "sd 3", "st 1", "time 1000", "otim 1000", "post", "e2e4",
                                "force", "g1f3", "b8c6", "go", "e7e5"})},
          {"console.txt", lines({"d", "e2e4", "e2e5", "pos r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 1", "perft 2", "eval",
                                 "stat", "bench 2", "sd 2", "st 1", "go", "help", "new", "bogus"})}};
}

// Each text is 33 characters with no line end: 32 squares, then one letter for the side to move.
// Capitals are kings.
Seeds checkersSeeds() {
  return {{"start.txt", "bbbbbbbbbbbb........wwwwwwwwwwwww"},
          {"kings-and-captures.txt", "....b.b...B.w.....b...b...W.....b"},
          {"black-to-move.txt", "bbbbbbbbbbb.b.......wwwwwwwwwwwwb"}};
}

// The values go in unescaped, so they must hold no quotes, "&" or "<". The CRC and size are texts,
// which lets a seed carry a negative number.
std::string fileElement(const std::string& clientPath, const std::string& crc, const std::string& size) {
  return "<file serverPath=\"/pub/" + clientPath + "\" clientPath=\"" + clientPath + "\" crc=\"" + crc + "\" size=\"" +
         size + "\"/>";
}

std::string updateList(const std::vector<std::string>& files, const std::string& host) {
  std::string xml = "<UPDATE_DATA_LIST><SERVER host=\"" + host + "\"/><CURRENT_FILES>";
  for (const std::string& f : files) xml += f;
  return xml + "</CURRENT_FILES></UPDATE_DATA_LIST>";
}

// The two long CRCs are the same 32 bits, unsigned and signed: 4294967296 - 873187034 =
// 3421780262. That is the CRC-32 of "123456789", the nine bytes the update list target installs as
// data/a.png, so this entry matches a file already in place. The "../lab" path climbs out of the
// launcher's own folder, and the last list names a host that target does not allow.
Seeds updateListSeeds() {
  return {
      {"files.xml",
       updateList({fileElement("./data/a.png", "3421780262", "9"), fileElement("data/changed.txt", "-873187034", "9"),
                   fileElement("../lab/x.dat", "1", "100"), fileElement("PROGRAMDATA/Robby/maps/a.zip", "2", "1000")},
                  "ftp://files.example.com/")},
      {"launcher-update.xml", updateList({fileElement("data/lib/libgame.so", "5", "10"),
                                          fileElement("launcher", "7", "20"), fileElement("data/b.png", "8", "30")},
                                         "ftp://files.example.com:21/pub")},
      {"refused-host.xml", updateList({fileElement("data/a.png", "1", "1")}, "ftp://elsewhere.example.org/")}};
}

// The modulus is stored as text because its 17 digits fit neither a 32-bit int nor the 53 exact
// bits of a double.
Seeds launcherSettingsSeeds() {
  ofxXmlSettings full;
  full.setValue("launcher:webHost", std::string("updates.example.com"));
  full.setValue("launcher:ftpUser", std::string("quarngames"));
  full.setValue("launcher:ftpPassword", std::string("a-password-of-some-length"));
  full.addValue("launcher:ftpHosts:host", std::string("files.example.com"));
  full.setValue("launcher:requestKeyExponent", 3);
  full.setValue("launcher:requestKeyModulus", std::string("50000270228920243"));
  full.setValue("launcher:probeAddress", std::string("example.com:80"));
  full.setValue("launcher:supportContact", std::string("support@example.com"));
  full.setValue("launcher:ftpPort", 21);
  full.setValue("launcher:scramblerRange", 1000);
  full.setValue("launcher:scramblerOffset", 1000);
  full.setValue("launcher:scramblerDivisor", 100);
  full.setValue("launcher:scramblerMultiplier", 1000);
  full.setValue("launcher:gameExeName", std::string("Tesmira"));
  ofxXmlSettings minimal;
  minimal.setValue("launcher:webHost", std::string("updates.example.com:8080"));
  minimal.setValue("launcher:requestKeyExponent", 3);
  minimal.setValue("launcher:requestKeyModulus", std::string("50000270228920243"));
  return {{"full.xml", full.toString()}, {"minimal.xml", minimal.toString()}};
}

// The zip cache as the scene loader writes it.
std::string archiveBytes() {
  // Returns the bytes and not the path, so the caller does not depend on the temporary folder.
  TempFolder folder;
  const std::string scene = folder.write("src/scene.xml", "<ofxInteractive><layers/></ofxInteractive>");
  const std::string picture = folder.write("src/a.png", std::string(300, 'x') + "end");
  const std::string zip = folder.file("cache.zip");
  ResourceArchive archive;
  archive.setCreating(true);
  // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
  EXPECT_TRUE(archive.createArchive(zip));
  // Names go in with backslashes; sameArchive asks for the same entries with forward slashes.
  archive.addFile(scene, "Game\\game.xml");
  archive.addFile(picture, "Game\\img\\a.png");
  // A zip ends with its directory, so the file is read back only after this call.
  archive.finalizeArchive();
  return readFile(zip);
}

Seeds resourceArchiveSeeds() { return {{"cache.zip", archiveBytes()}}; }

// The factors are fixed so that each run produces the same bytes to compare.
Seeds unscramblerSeeds() {
  const std::string reply = updateList({fileElement("data/a.png", "1", "1")}, "ftp://files.example.com/");
  // The explicit length of 5 keeps the leading zero byte; without it the string would end there
  // and be empty.
  return {{"reply.txt", scrambleMessageWithFactor(reply, 23.45)},
          {"short.txt", scrambleMessageWithFactor("OK", 10.0)},
          {"bytes.txt", scrambleMessageWithFactor(std::string("\0\x01\x7f\x80\xff", 5), 30.0)}};
}

// One number a line, with signs, leading zeros, a minus zero and values beyond 64 bits.
Seeds bigintSeeds() {
  return {{"key.txt", "123456789012345678901234567890\n-987654321\n50000270228920243\n"},
          {"zeros.txt", "+000123\n-0\n7\n"},
          {"negative.txt", "-100000000000000000000\n33\n1000\n"}};
}

// Each key is both the target's name and its folder under the corpus. The values are function
// pointers, so the fixtures run inside the test and not during static initialization. A new target
// needs an entry here for its seeds to be written and checked.
const std::map<std::string, Seeds (*)()> kTargets = {{"xml_settings", xmlSettingsSeeds},
                                                     {"chess_fen", chessFenSeeds},
                                                     {"chess_lines", chessLineSeeds},
                                                     {"checkers_position", checkersSeeds},
                                                     {"update_list", updateListSeeds},
                                                     {"launcher_settings", launcherSettingsSeeds},
                                                     {"resource_archive", resourceArchiveSeeds},
                                                     {"request_unscrambler", unscramblerSeeds},
                                                     {"bigint_text", bigintSeeds},
                                                     {"tga_image", fuzz_seeds::tgaImageSeeds},
                                                     {"bmp_image", fuzz_seeds::bmpImageSeeds},
                                                     {"obj_model", fuzz_seeds::objModelSeeds},
                                                     {"saved_game", fuzz_seeds::savedGameSeeds},
                                                     {"robot_map", fuzz_seeds::robotMapSeeds},
                                                     {"animated_sprite", fuzz_seeds::animatedSpriteSeeds},
                                                     {"effect_settings", fuzz_seeds::effectSettingsSeeds},
                                                     {"lesson_script", fuzz_seeds::lessonScriptSeeds},
                                                     {"card_table", fuzz_seeds::cardTableSeeds}};

// Two zip caches hold the same entries with the same bytes (the archives'
// own bytes carry the time they were written).
::testing::AssertionResult sameArchive(const std::string& expected, const std::string& actual) {
  TempFolder folder;
  ResourceArchive a, b;
  if (!a.openArchive(folder.write("a.zip", expected), true) || !b.openArchive(folder.write("b.zip", actual), true))
    return ::testing::AssertionFailure() << "not a readable archive";
  // These must stay the names that archiveBytes stores.
  for (const char* name : {"Game/game.xml", "Game/img/a.png"}) {
    // Two missing entries would both read as nothing and compare equal, so an empty one counts as
    // a difference.
    if (a.readFile(name).getText() != b.readFile(name).getText() || a.readFile(name).empty())
      return ::testing::AssertionFailure() << name << " differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

// Builds each target's seeds afresh, writes them first if asked, then compares the folder with
// them in either mode. The file count and the comparison by name together prove that the folder
// holds these files and no others.
TEST(FuzzSeedCorpus, EveryTargetHasTheSeedsItsFixturesWrite) {
  ofSetLogLevel(OF_LOG_ERROR);
  const char* write = std::getenv("TESMIRA_WRITE_FUZZ_SEEDS");
  for (const auto& target : kTargets) {
    const fs::path folder = kCorpus / target.first;
    const Seeds seeds = target.second();
    if (write && std::string(write) == "1") {
      // Writing replaces files but deletes none. After a seed is renamed, its old file stays and
      // the count below fails until it is removed by hand.
      fs::create_directories(folder);
      // The temporary stream closes at the end of the statement, so the bytes are on disk before
      // they are read back below.
      for (const auto& seed : seeds) std::ofstream(folder / seed.first, std::ios::binary) << seed.second;
    }
    size_t files = 0;
    // Subfolders add nothing to the count. A missing folder makes the iterator throw, which ends
    // the test as a failure.
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, seeds.size()) << target.first;
    for (const auto& seed : seeds) {
      const std::string stored = readFile(folder / seed.first);
      // Archives are compared by their entries, since two written at different times differ in
      // their raw bytes.
      if (fs::path(seed.first).extension() == ".zip")
        EXPECT_TRUE(sameArchive(stored, seed.second)) << target.first << "/" << seed.first;
      else
        EXPECT_EQ(stored, seed.second) << target.first << "/" << seed.first;
    }
  }
}
