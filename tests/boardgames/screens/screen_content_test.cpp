// The generated content the chess and checkers screens read, checked by
// Python's XML reader: the loading scenes with their bar, the screens'
// sounds, the computer's name, the blackout reaching exactly 1.0, the warning
// pulse, and every file an object names present.

#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Writes the program to a script file, runs it with one argument and returns everything it
// printed. Going through a file spares the long program any shell quoting; only the script's path
// and the argument appear on the command line, each in single quotes.
std::string runPython(const std::string& program, const std::string& argument) {
  // The folder has to live until the script has finished. It is declared outside the if, and
  // pclose waits for Python to end before the function returns.
  TempFolder folder;
  const std::string script = folder.write("check.py", program);
  std::string out;
  // Standard error is joined to the output, so a Python traceback lands in the returned text and
  // shows up in the failed comparison. If the pipe cannot be opened the result is empty, which
  // does not match either.
  if (FILE* pipe = popen(("/usr/bin/python3 '" + script + "' '" + argument + "' 2>&1").c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Prints one line per fact, so a failure names what is missing.
const char* const kReader = R"PY(
import os, sys
import xml.etree.ElementTree as ET
data = sys.argv[1]
twice = []
def layers(scene):
    root = ET.parse(os.path.join(data, scene)).getroot()
    out = {}
    twice.clear()
    for l in root.find('layers'):
        layer = ET.parse(os.path.join(data, l.text)).getroot()
        objs = {}
        for o in layer.find('objects'):
            obj = ET.parse(os.path.join(data, o.text)).getroot()
            if obj.findtext('name') in objs:
                twice.append(obj.findtext('name'))
            objs[obj.findtext('name')] = obj
        out[layer.findtext('name')] = objs
    return root, out
def missing_files(all_layers):
    bad = []
    for objs in all_layers.values():
        for name, obj in objs.items():
            f = obj.findtext('fileName')
            if f and not os.path.exists(os.path.join(data, f)):
                bad.append(name)
    return bad
for game in ('Chess', 'Checkers'):
    root, load = layers(game + '/load.xml')
    size = root.find('native_resolution')
    print(game, 'load', size.get('w'), size.get('h'), sorted(load), sorted(load['load']))
    print(game, 'load files missing', missing_files(load))
    _, scene = layers(game + '/game.xml')
    wanted = ['start_game', 'piece_capture', 'move_pawn', 'move_piece', 'check', 'end_game', 'draw']
    sounds = scene['sounds']
    print(game, 'sounds', [w for w in wanted if w in sounds],
          [w for w in wanted if sounds.get(w) is not None and sounds[w].findtext('type_resource') != 'sound'])
    print(game, 'names twice in a layer', sorted(twice))
    robot = scene['params_menu'].get('robot_text')
    print(game, 'robot_text', robot is not None and robot.findtext('type_resource'))
    print(game, 'title', 'title' in scene['start_menu'], scene['start_menu']['title'].findtext('type_resource'))
    print(game, 'game files missing', missing_files(scene))
    seqs = {s.get('name'): s for s in ET.fromstring('<all>' + open(os.path.join(data, game, 'animations.xml')).read().split('?>', 1)[1] + '</all>')}
    pulse = [float(p.get('value')) for p in seqs['warningLightImpulse']]
    print(game, 'pulse', seqs['warningLightImpulse'].get('repeat'), min(pulse), max(pulse))
    if game == 'Checkers':
        black = [float(p.get('value')) for p in seqs['animBlackout']]
        print(game, 'blackout', black.count(1.0) > 0, max(black), black[0], black[-1])
)PY";

// The reader prints facts and judges nothing itself; the verdict is the comparison with the
// expected text. An element it cannot find may also end the script with an exception, and then the
// remaining lines are missing from the output.
TEST(ScreenContent, PythonFindsWhatTheScreensRead) {
  const std::string data = test_support::sharedSampleContent("chess,checkers").string();
  // With an empty path the reader would look for Chess/load.xml relative to the current folder, so
  // the test stops here first.
  ASSERT_FALSE(data.empty());
  // An empty list means nothing is wrong: no missing files, no repeated names. The sounds line has
  // two lists, the sounds found and those whose type is not "sound". The pulse line gives repeat,
  // lowest and highest value. The blackout line says whether exactly 1.0 occurs, then gives the
  // highest, first and last value, so the screen goes fully dark and comes back.
  const std::string expected =
      "Chess load 1920 1080 ['load'] ['backdrop', 'progress', 'right', 'title']\n"
      "Chess load files missing []\n"
      "Chess sounds ['start_game', 'piece_capture', 'move_pawn', 'move_piece', 'check', 'end_game', 'draw'] []\n"
      "Chess names twice in a layer []\n"
      "Chess robot_text font\n"
      "Chess title True image\n"
      "Chess game files missing []\n"
      "Chess pulse 1 0.0 1.0\n"
      "Checkers load 1920 1080 ['load'] ['backdrop', 'progress', 'right', 'title']\n"
      "Checkers load files missing []\n"
      "Checkers sounds ['start_game', 'piece_capture', 'move_pawn', 'move_piece', 'check', 'end_game', 'draw'] []\n"
      "Checkers names twice in a layer []\n"
      "Checkers robot_text font\n"
      "Checkers title True image\n"
      "Checkers game files missing []\n"
      "Checkers pulse 1 0.0 1.0\n"
      "Checkers blackout True 1.0 0.0 0.0\n";
  // The whole text is compared, so the order of the lines counts and an extra line fails just as a
  // missing one does.
  EXPECT_EQ(runPython(kReader, data), expected);
}

}  // namespace
