// The zip sniff over a table of contents: archives as Python's zipfile writes
// them and what is no archive (nothing, text, a cut-off archive, an end
// record that is incomplete or out of reach). Python's zipfile.is_zipfile
// judges every file too; the stream form gives the same verdicts and leaves
// the stream at its start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/ZipSniff.h"
#include "tests/scene/SceneTestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kEndRecord = std::string("PK\x05\x06", 4) + std::string(18, '\0');

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ZipSniff, TellsArchivesFromOtherContentLikePythonsZipfile) {
  const std::string dir = makeTempFolder("zipsniff");
  // Archives written by Python: empty, with entries, with the longest
  // comment; and the first half of the one with entries.
  runPython(
      "import zipfile,sys,os\n"
      "d=sys.argv[1]\n"
      "zipfile.ZipFile(os.path.join(d,'empty.zip'),'w').close()\n"
      "with zipfile.ZipFile(os.path.join(d,'entries.zip'),'w',zipfile.ZIP_DEFLATED) as z:\n"
      "    z.writestr('map.xml','<map/>'*500)\n"
      "    z.writestr('icon.jpg',bytes(range(256))*40)\n"
      "with zipfile.ZipFile(os.path.join(d,'comment.zip'),'w') as z:\n"
      "    z.writestr('a.txt','a')\n"
      "    z.comment=b'c'*65535\n"
      "data=open(os.path.join(d,'entries.zip'),'rb').read()\n"
      "open(os.path.join(d,'cut.zip'),'wb').write(data[:len(data)//2])\n",
      dir);

  struct Case {
    const char* name;
    std::string bytes;
    bool zip;
  };
  const std::vector<Case> cases = {
      {"empty.zip", readBytes(dir + "/empty.zip"), true},
      {"entries.zip", readBytes(dir + "/entries.zip"), true},
      {"comment.zip", readBytes(dir + "/comment.zip"), true},
      {"cut.zip", readBytes(dir + "/cut.zip"), false},
      {"nothing", "", false},
      {"text", "just some text, not an archive\n", false},
      {"record alone", kEndRecord, true},
      {"record one byte short", kEndRecord.substr(0, 21), false},
      {"record cut at the end", std::string(100, 'x') + kEndRecord.substr(0, 10), false},
      {"longest comment after the record", kEndRecord + std::string(65535, 'c'), true},
      {"record out of reach", kEndRecord + std::string(70000, 'c'), false},
      {"long file before the record", std::string(200000, 'j') + kEndRecord, true},
      {"local header only", std::string("PK\x03\x04", 4) + std::string(40, '\0'), false},
  };
  std::string list;
  for (const Case& c : cases) {
    const std::string path = dir + "/case_" + std::to_string(&c - cases.data());
    std::ofstream(path, std::ios::binary) << c.bytes;
    list += path + "\n";
  }
  writeTextFile(dir + "/list.txt", list);
  std::istringstream verdicts(runPython(
      "import zipfile,sys\n"
      "for p in open(sys.argv[1]).read().split():\n"
      "    print(1 if zipfile.is_zipfile(p) else 0)\n",
      dir + "/list.txt"));

  for (const Case& c : cases) {
    int python = -1;
    verdicts >> python;
    EXPECT_EQ(python, c.zip ? 1 : 0) << c.name << ": Python's zipfile disagrees with the table";
    EXPECT_EQ(scene::looksLikeZip(c.bytes), c.zip) << c.name;
    std::istringstream stream(c.bytes);
    stream.seekg(0, std::ios::end);  // a reader may have moved it
    EXPECT_EQ(scene::looksLikeZip(stream), c.zip) << c.name << " (stream)";
    EXPECT_TRUE(stream.good()) << c.name;
    EXPECT_EQ(stream.tellg(), 0) << c.name;
  }
  fs::remove_all(dir);
}

}  // namespace
