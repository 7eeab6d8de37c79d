#include "ofDataPath.h"
#include "ofxXmlSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string withoutSpace(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\t') kept += c;
  return kept;
}

ofxXmlSettings parsed(const std::string& xml) {
  ofxXmlSettings xmlSettings;
  EXPECT_TRUE(xmlSettings.loadFromBuffer(xml)) << xml;
  return xmlSettings;
}

// An animation file: entries at the top level, no root.
const char* kAnimationFile = R"(<animationSeq name="fade">
  <point time="0" value="0"/>
  <point time="500" value="255"/>
</animationSeq>
<animationSeq name="jump"><point time="0" value="1.5"/></animationSeq>
<animationSeq2D name="move"/>
)";

TEST(XmlSettings, ReadsFilesWithoutRootAndWithSeveralTopLevelElements) {
  ofxXmlSettings xml = parsed(kAnimationFile);
  EXPECT_EQ(xml.getNumTags("animationSeq"), 2);
  EXPECT_EQ(xml.getNumTags("animationSeq2D"), 1);
  EXPECT_EQ(xml.getAttribute("animationSeq", "name", std::string(), 1), "jump");
  ASSERT_TRUE(xml.pushTag("animationSeq", 0));
  EXPECT_EQ(xml.getNumTags("point"), 2);
  EXPECT_EQ(xml.getAttribute("point", "value", 0, 1), 255);
  xml.popTag();
  ASSERT_TRUE(xml.pushTag("animationSeq", 1));
  EXPECT_DOUBLE_EQ(xml.getAttribute("point", "value", 0.0), 1.5);
  xml.popTag();

  // "settings_fx.xml": one entry per effect, no root.
  ofxXmlSettings fx = parsed(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<effect><keyboardShortcut>49</keyboardShortcut><buttonName>chess</buttonName>"
      "<effectType>chess_game</effectType><settings>Chess/settings.xml</settings></effect>\n"
      "<effect><buttonName>robby</buttonName><effectType>robby</effectType></effect>\n");
  ASSERT_EQ(fx.getNumTags("effect"), 2);
  ASSERT_TRUE(fx.pushTag("effect", 1));
  EXPECT_EQ(fx.getValue("keyboardShortcut", 0), 0);
  EXPECT_EQ(fx.getValue("buttonName", std::string()), "robby");
  fx.popTag();
  EXPECT_EQ(fx.getValue("effect:keyboardShortcut", 0), 49);
}

TEST(XmlSettings, ColonPaths) {
  ofxXmlSettings xml = parsed(R"(
<camera><postFX><dof><blurAmount>2.5</blurAmount><focus>7</focus></dof></postFX></camera>
<map><name>first</name><name>second</name><cols>12</cols></map>
<particles><turn_angle><random><max>45</max></random></turn_angle></particles>)");
  EXPECT_DOUBLE_EQ(xml.getValue("camera:postFX:dof:blurAmount", 0.0), 2.5);
  EXPECT_EQ(xml.getValue("camera:postFX:dof:focus", 0), 7);
  EXPECT_EQ(xml.getValue("particles:turn_angle:random:max", 0), 45);
  // empty segments are skipped
  EXPECT_EQ(xml.getValue("map::name", std::string()), "first");
  EXPECT_EQ(xml.getValue(":map:name:", std::string()), "first");
  // `which` picks among the last segment's elements
  EXPECT_EQ(xml.getValue("map:name", std::string(), 1), "second");
  EXPECT_EQ(xml.getValue("map:name", std::string("none"), 2), "none");
  EXPECT_EQ(xml.getNumTags("map:name"), 2);
  EXPECT_EQ(xml.getNumTags("map:missing:name"), 0);
  EXPECT_TRUE(xml.tagExists("camera:postFX"));
  EXPECT_FALSE(xml.tagExists("camera:dof"));
  // lookups see direct children only: "cols" is not a top-level element
  EXPECT_EQ(xml.getValue("cols", -1), -1);
  EXPECT_FALSE(xml.tagExists("name"));
  // a path inside pushTag
  ASSERT_TRUE(xml.pushTag("camera:postFX"));
  EXPECT_DOUBLE_EQ(xml.getValue("dof:blurAmount", 0.0), 2.5);
  EXPECT_EQ(xml.getPushLevel(), 1);
  EXPECT_EQ(xml.popTag(), 0);
  EXPECT_EQ(xml.getValue("", 5), 5);
}

TEST(XmlSettings, PushAndPopRules) {
  // A layer file without "objects": the failed push keeps the root, the pop
  // then leaves the root, and "speedLerpAnimation" is looked up at the top
  // level where it does not exist.
  ofxXmlSettings xml = parsed(R"(<ofxInteractiveLayer>
  <name>buttons</name>
  <obj>a.xml</obj><obj>b.xml</obj>
  <speedLerpAnimation>80</speedLerpAnimation>
</ofxInteractiveLayer>)");
  ASSERT_TRUE(xml.pushTag("ofxInteractiveLayer"));
  EXPECT_FALSE(xml.pushTag("objects"));
  EXPECT_EQ(xml.getPushLevel(), 1);
  EXPECT_EQ(xml.getNumTags("obj"), 2);  // counted under the root instead
  xml.popTag();
  EXPECT_EQ(xml.getPushLevel(), 0);
  EXPECT_EQ(xml.getValue("speedLerpAnimation", 0), 0);
  // leaving the root again with nothing pushed stays at the top level
  EXPECT_EQ(xml.popTag(), 0);
  EXPECT_EQ(xml.popTag(), 0);
  EXPECT_TRUE(xml.tagExists("ofxInteractiveLayer"));

  // a failed push with `which` past the end, and negative `which`
  EXPECT_FALSE(xml.pushTag("ofxInteractiveLayer", 1));
  EXPECT_FALSE(xml.pushTag("ofxInteractiveLayer", -1));
  EXPECT_EQ(xml.getPushLevel(), 0);

  // nested pushes pop one level at a time
  ofxXmlSettings deep = parsed("<a><b><c><v>3</v></c></b><v>1</v></a>");
  ASSERT_TRUE(deep.pushTag("a"));
  ASSERT_TRUE(deep.pushTag("b"));
  ASSERT_TRUE(deep.pushTag("c"));
  EXPECT_EQ(deep.getValue("v", 0), 3);
  EXPECT_EQ(deep.popTag(), 2);
  EXPECT_EQ(deep.popTag(), 1);
  EXPECT_EQ(deep.getValue("v", 0), 1);
}

TEST(XmlSettings, NumberRulesForElementText) {
  ofxXmlSettings xml = parsed(R"(<v>
  <text>abc</text><lead>12abc</lead><real>10.7</real><neg>-3.9</neg><space>  42 </space>
  <exp>1.5e2</exp><dot>.5</dot><plus>+8</plus><big>99999999999</big><empty></empty><selfClosed/>
  <comment><!-- note -->17</comment><inf>inf</inf>
</v>)");
  ASSERT_TRUE(xml.pushTag("v"));
  struct Case {
    const char* tag;
    int asInt;
    double asDouble;
  } cases[] = {
      {"text", 0, 0.0},    // present, not a number
      {"lead", 12, 12.0},  // a leading number counts
      {"real", 10, 10.7},  // ints truncate
      {"neg", -3, -3.9},        {"space", 42, 42.0},   {"exp", 1, 150.0},
      {"dot", 0, 0.5},          {"plus", 8, 8.0},      {"big", 2147483647, 99999999999.0},
      {"empty", -7, -7.5},                              // no text at all: the default
      {"selfClosed", -7, -7.5}, {"comment", 17, 17.0},  // the text after a comment
      {"inf", 0, 0.0},          {"missing", -7, -7.5},  // missing: the default
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xml.getValue(c.tag, -7), c.asInt) << c.tag;
    EXPECT_DOUBLE_EQ(xml.getValue(c.tag, -7.5), c.asDouble) << c.tag;
  }
  EXPECT_EQ(xml.getValue("text", std::string("d")), "abc");
  EXPECT_EQ(xml.getValue("space", std::string("d")), "42");  // surrounding blanks condensed
  EXPECT_EQ(xml.getValue("empty", std::string("d")), "d");
  EXPECT_EQ(xml.getValue("missing", std::string("d")), "d");
  // a float default picks the double form
  EXPECT_DOUBLE_EQ(xml.getValue("real", 0.0f), 10.7);
}

TEST(XmlSettings, AttributeRules) {
  ofxXmlSettings xml = parsed(R"(<line_position Ax="10.7" Ay="abc" Bx="-4" By="" name="Ладья" pct="12abc"/>)"
                              R"(<button posX="1" posY="2" effect="chess"/><button posX="3"/>)");
  EXPECT_EQ(xml.getAttribute("line_position", "Ax", 0), 10);
  EXPECT_DOUBLE_EQ(xml.getAttribute("line_position", "Ax", 0.0), 10.7);
  EXPECT_EQ(xml.getAttribute("line_position", "Ay", -1), -1);  // not a number: default
  EXPECT_DOUBLE_EQ(xml.getAttribute("line_position", "Ay", 2.5), 2.5);
  EXPECT_EQ(xml.getAttribute("line_position", "By", 9), 9);
  EXPECT_EQ(xml.getAttribute("line_position", "Bx", 0), -4);
  EXPECT_EQ(xml.getAttribute("line_position", "pct", 0), 12);
  EXPECT_EQ(xml.getAttribute("line_position", "missing", 5), 5);
  EXPECT_EQ(xml.getAttribute("nothing", "Ax", 5), 5);
  EXPECT_EQ(xml.getAttribute("line_position", "name", std::string()), "Ладья");
  EXPECT_EQ(xml.getAttribute("line_position", "By", std::string("d")), "");  // present but empty
  EXPECT_EQ(xml.getAttribute("button", "posX", 0, 1), 3);
  EXPECT_EQ(xml.getAttribute("button", "posY", -1, 1), -1);
  EXPECT_EQ(xml.getNumAttributes("line_position"), 6);
  EXPECT_EQ(xml.getNumAttributes("button", 1), 1);
  EXPECT_EQ(xml.getNumAttributes("nothing"), 0);
  EXPECT_TRUE(xml.attributeExists("button", "effect"));
  EXPECT_FALSE(xml.attributeExists("button", "effect", 1));
  EXPECT_EQ(xml.getAttributeNames("button"), (std::vector<std::string>{"posX", "posY", "effect"}));

  EXPECT_EQ(xml.setAttribute("button", "posY", 9, 1), 1);
  EXPECT_EQ(xml.getAttribute("button", "posY", 0, 1), 9);
  EXPECT_EQ(xml.setAttribute("blur", "r", 0.25), 0);  // creates the element
  EXPECT_DOUBLE_EQ(xml.getAttribute("blur", "r", 0.0), 0.25);
  xml.setAttribute("blur", "name", std::string("soft"));
  EXPECT_EQ(xml.getAttribute("blur", "name", std::string()), "soft");
  EXPECT_TRUE(xml.removeAttribute("blur", "name"));
  EXPECT_FALSE(xml.attributeExists("blur", "name"));
}

TEST(XmlSettings, WritingValuesAndTags) {
  ofxXmlSettings xml;
  EXPECT_EQ(xml.addTag("chess_game"), 0);
  ASSERT_TRUE(xml.pushTag("chess_game"));
  EXPECT_EQ(xml.addValue("move", std::string("e2e4")), 0);
  EXPECT_EQ(xml.addValue("move", std::string("e7e5")), 1);
  EXPECT_EQ(xml.addValue("move", "g1f3"), 2);
  EXPECT_EQ(xml.setValue("level", 3), 0);
  EXPECT_EQ(xml.setValue("level", 4), 0);  // replaces
  EXPECT_EQ(xml.setValue("time", 0.1), 0);
  EXPECT_EQ(xml.setValue("player:name", std::string("Маша")), 0);
  EXPECT_EQ(xml.setValue("player:name", std::string("Петя"), 1), 1);  // appended
  EXPECT_EQ(xml.addValue("player:name", 7), 2);
  EXPECT_EQ(xml.getNumTags("move"), 3);
  EXPECT_EQ(xml.getValue("move", std::string(), 2), "g1f3");
  EXPECT_EQ(xml.getValue("level", 0), 4);
  EXPECT_DOUBLE_EQ(xml.getValue("time", 0.0), 0.1);
  EXPECT_EQ(xml.getValue("time", std::string()), "0.1");  // shortest form
  EXPECT_EQ(xml.getValue("player:name", std::string(), 1), "Петя");
  EXPECT_EQ(xml.getNumTags("player:name"), 3);
  EXPECT_TRUE(xml.removeTag("move", 1));
  EXPECT_EQ(xml.getValue("move", std::string(), 1), "g1f3");
  EXPECT_FALSE(xml.removeTag("move", 5));
  EXPECT_TRUE(xml.clearTagContents("player"));
  EXPECT_EQ(xml.getNumTags("player:name"), 0);
  EXPECT_EQ(xml.setValue("", 1), -1);
  xml.popTag();

  std::string text;
  xml.copyXmlToString(text);
  EXPECT_NE(text.find("<move>e2e4</move>"), std::string::npos) << text;
  EXPECT_NE(text.find("<level>4</level>"), std::string::npos) << text;

  // the printed document reads back the same
  ofxXmlSettings again = parsed(text);
  EXPECT_EQ(again.getValue("chess_game:level", 0), 4);
  EXPECT_EQ(again.toString(), text);

  xml.clear();
  EXPECT_EQ(xml.getNumTags("chess_game"), 0);
  EXPECT_EQ(xml.getPushLevel(), 0);
}

TEST(XmlSettings, CopiesKeepTheirLevel) {
  ofxXmlSettings xml = parsed("<a><b><v>1</v></b></a>");
  ASSERT_TRUE(xml.pushTag("a"));
  ASSERT_TRUE(xml.pushTag("b"));
  ofxXmlSettings copy(xml);
  xml.setValue("v", 2);
  EXPECT_EQ(copy.getPushLevel(), 2);
  EXPECT_EQ(copy.getValue("v", 0), 1);
  copy = xml;
  EXPECT_EQ(copy.getValue("v", 0), 2);
}

TEST(XmlSettings, BadXmlFailsAndLeavesAnEmptyDocument) {
  ofxXmlSettings xml;
  EXPECT_TRUE(xml.loadFromBuffer("<a>1</a>"));
  EXPECT_FALSE(xml.loadFromBuffer("<a><b></a>"));
  EXPECT_FALSE(xml.bDocLoaded);
  EXPECT_FALSE(xml.tagExists("a"));
  EXPECT_FALSE(xml.loadFromBuffer(""));
  EXPECT_FALSE(xml.loadFile("/nonexistent/dir/file.xml"));
  EXPECT_FALSE(xml.saveFile());  // the last name cannot be written
}

TEST(XmlSettings, TextThatIsNotUtf8IsKeptByteForByte) {
  // Windows-1251 "Шаг 1" ("\xD8\xE0\xE3 1"): with UTF-8 parsing the high
  // bytes would swallow the following characters.
  ofxXmlSettings xml = parsed(std::string("<task><step>\xD8\xE0\xE3</step><step>2</step></task>"));
  EXPECT_EQ(xml.getValue("task:step", std::string()), "\xD8\xE0\xE3");
  EXPECT_EQ(xml.getValue("task:step", 0, 1), 2);
  // Character references in UTF-8 content become UTF-8.
  ofxXmlSettings refs = parsed("<t>&#x416;&#1078;&amp;</t>");
  EXPECT_EQ(refs.getValue("t", std::string()), "Жж&");
  // CR LF line ends and a byte order mark
  ofxXmlSettings crlf = parsed("\xEF\xBB\xBF<a>\r\n<b>x</b>\r\n</a>\r\n");
  EXPECT_EQ(crlf.getValue("a:b", std::string()), "x");
}

class XmlFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tesmira-xml-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    previous = fs::current_path();
    fs::current_path(root);
    ofSetDataPathRoot("data/");
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(root);
  }
  fs::path root, previous;
};

TEST_F(XmlFileTest, SaveAndLoadRoundTripThroughCyrillicPaths) {
  const std::string folder = "Шахматы/Сохранения";
  fs::create_directories(root / "data" / folder);

  ofxXmlSettings out;
  out.addTag("chess_game");
  out.pushTag("chess_game");
  out.addValue("move", std::string("e2e4"));
  out.setValue("player", std::string("Игрок один"));
  out.setAttribute("player", "level", 3);
  out.setValue("score", 1.25);
  out.popTag();
  ASSERT_TRUE(out.saveFile(folder + "\\партия.xml"));
  EXPECT_TRUE(fs::exists(root / "data" / folder / "партия.xml"));
  // no temporary left behind
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "data" / folder), fs::directory_iterator()), 1);

  ofxXmlSettings in;
  // another letter case for the folders and the separators of the content
  ASSERT_TRUE(in.loadFile("ШАХМАТЫ\\сохранения/партия.xml"));
  EXPECT_TRUE(in.bDocLoaded);
  EXPECT_EQ(in.getValue("chess_game:player", std::string()), "Игрок один");
  EXPECT_EQ(in.getAttribute("chess_game:player", "level", 0), 3);
  EXPECT_DOUBLE_EQ(in.getValue("chess_game:score", 0.0), 1.25);
  EXPECT_EQ(in.getValue("chess_game:move", std::string()), "e2e4");

  // saveFile() writes back to the loaded file
  in.setValue("chess_game:score", 2);
  ASSERT_TRUE(in.saveFile());
  ofxXmlSettings third((root / "data" / folder / "партия.xml").string());  // absolute path
  EXPECT_EQ(third.getValue("chess_game:score", 0), 2);

  // a folder that does not exist cannot be written
  EXPECT_FALSE(out.saveFile("Нет/такой/папки.xml"));
}

// Whatever a settings file held, what is saved loads back to what was saved.
// A byte-order mark inside a name reads as part of it in a file that is not
// UTF-8 but as white space in one that is, so the saved text (without the
// junk) read back as another document, or as none.
TEST_F(XmlFileTest, ASavedFileLoadsBackToWhatWasSaved) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    std::string text;
    bool loads;
  } cases[] = {
      {"mark inside a name, junk after", "<" + bom + ":zR/>\xFF\xFE junk!", false},
      {"mark inside a name, no junk", "<" + bom + ":zR/>", false},
      {"mark before a name, junk after", "<" + bom + "a/>\xFF", false},
      {"mark in text, junk after", "<a>" + bom + "x</a>\xFF", false},
      {"mark after a name's first letter, junk after", "<a" + bom + "b/>\xFF", true},
      {"Windows-1251 text", "<task><step>\xD8\xE0\xE3</step></task>", true},
      {"a malformed entity", "<s>& 7</s>", true},
      {"a leading mark", bom + "<a><b>x</b></a>", true},
  };
  fs::create_directories(root / "data");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ofxXmlSettings xml;
    EXPECT_EQ(xml.loadFromBuffer(c.text), c.loads);
    xml.setValue("edited", std::string("yes"));
    ASSERT_TRUE(xml.saveFile("settings.xml"));
    ofxXmlSettings again;
    ASSERT_TRUE(again.loadFile("settings.xml"));
    // White space aside: TinyXML leaves a space where it drops a malformed
    // entity, which the next parse condenses.
    EXPECT_EQ(withoutSpace(again.toString()), withoutSpace(xml.toString()));
    EXPECT_EQ(again.getValue("edited", std::string()), "yes");
  }

  // Empty values, with and without attributes, are written and read back
  // (printed as "<a></a>", they read back as "<a />").
  {
    ofxXmlSettings empty;
    empty.setValue("source", std::string());
    empty.setValue("blur", std::string());
    empty.setAttribute("blur", "r", 1.5);
    ASSERT_TRUE(empty.saveFile("empty.xml"));
    ofxXmlSettings again;
    ASSERT_TRUE(again.loadFile("empty.xml"));
    EXPECT_TRUE(again.tagExists("source"));
    EXPECT_DOUBLE_EQ(again.getAttribute("blur", "r", 0.0), 1.5);
    fs::remove(root / "data" / "empty.xml");
  }

  // A document edited into one that would not load back is not written:
  // the old file stays and the save reports the failure.
  ofxXmlSettings kept = parsed("<kept>1</kept>");
  ASSERT_TRUE(kept.saveFile("settings.xml"));
  ofxXmlSettings edited = parsed("<kept>1</kept>");
  edited.setAttribute("kept", bom + "x", 2);
  EXPECT_FALSE(edited.saveFile("settings.xml"));
  ofxXmlSettings after;
  ASSERT_TRUE(after.loadFile("settings.xml"));
  EXPECT_EQ(after.toString(), kept.toString());
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "data"), fs::directory_iterator()), 1);  // no temporary left
}

}  // namespace

// A folder named as the file (or an empty name: the data folder itself)
// opens but cannot be read: the load fails and leaves an empty document.
TEST_F(XmlFileTest, AFolderIsNoFile) {
  fs::create_directories(root / "data/settings.xml");
  ofxXmlSettings xml;
  EXPECT_FALSE(xml.loadFile("settings.xml"));
  EXPECT_FALSE(xml.bDocLoaded);
  EXPECT_FALSE(xml.loadFile(""));
  EXPECT_EQ(xml.getValue("native_width", 0), 0);
}
