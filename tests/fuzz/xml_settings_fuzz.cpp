// The XML settings reader over any text, then walked, edited, saved and
// loaded again. Every element the document holds is reached by its name and
// index, entering and leaving levels keeps the level count, edits read back,
// and what is saved loads again to the same document.

#include "tests/fuzz/FuzzSupport.h"

#include "ofLog.h"
#include "ofxXmlSettings.h"

#include <tinyxml.h>

#include <cstdio>
#include <map>

namespace {

constexpr int kMaxDepth = 24;

// Whether the text is well-formed UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF); the reader parses such text as UTF-8.
bool isUtf8(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + length > n || s[i + 1] < lo || s[i + 1] > hi) return false;
    for (int k = 2; k < length; ++k)
      if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
    i += length;
  }
  return true;
}

std::string withoutSpace(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') kept += c;
  return kept;
}

// A name the tag paths can address: path segments are split at ':'.
bool addressable(const std::string& name) { return !name.empty() && name.find(':') == std::string::npos; }

// Walks the children of `node` (the reader's current level) through the
// reader's own lookups, checking them against the parsed tree.
void walk(ofxXmlSettings& xml, const TiXmlNode* node, int depth) {
  const int level = xml.getPushLevel();
  std::map<std::string, int> seen;
  for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string name = child->Value();
    const int which = seen[name]++;
    if (!addressable(name)) continue;
    FUZZ_CHECK(xml.tagExists(name, which));
    FUZZ_CHECK(xml.getNumTags(name) > which);
    xml.getValue(name, 0, which);
    xml.getValue(name, 0.0, which);
    xml.getValue(name, std::string(), which);
    const std::vector<std::string> attributes = xml.getAttributeNames(name, which);
    FUZZ_CHECK(static_cast<int>(attributes.size()) == xml.getNumAttributes(name, which));
    for (const std::string& attribute : attributes) {
      FUZZ_CHECK(xml.attributeExists(name, attribute, which));
      const char* raw = child->Attribute(attribute.c_str());
      FUZZ_CHECK(raw != nullptr);
      FUZZ_CHECK(xml.getAttribute(name, attribute, std::string("\x01"), which) == raw);
      xml.getAttribute(name, attribute, 0, which);
      xml.getAttribute(name, attribute, 0.0, which);
    }
    if (depth >= kMaxDepth) continue;
    FUZZ_CHECK(xml.pushTag(name, which));
    FUZZ_CHECK(xml.getPushLevel() == level + 1);
    walk(xml, child, depth + 1);
    FUZZ_CHECK(xml.popTag() == level);
  }
  for (const auto& entry : seen)
    if (addressable(entry.first)) FUZZ_CHECK(xml.getNumTags(entry.first) == entry.second);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::asText(data, size);
  ofxXmlSettings xml;
  xml.loadFromBuffer(text);
  FUZZ_CHECK(xml.getPushLevel() == 0);
  // The tree to compare with: the reader's document as text, parsed by
  // TinyXML directly, in the encoding the reader chose for it.
  const std::string held = xml.toString();
  TiXmlDocument tree;
  tree.Parse(held.c_str(), nullptr, isUtf8(held) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
  walk(xml, &tree, 0);
  FUZZ_CHECK(xml.getPushLevel() == 0);
  FUZZ_CHECK(xml.popTag() == 0);
  FUZZ_CHECK(!xml.pushTag("no-such-element-here"));
  FUZZ_CHECK(xml.getPushLevel() == 0);

  // Edits read back, whatever the document around them.
  std::string token = "v";
  for (size_t i = 0; i < size && i < 8; ++i) token += static_cast<char>('a' + data[i] % 26);
  const int index = xml.addValue("fuzzEdit:value", token);
  FUZZ_CHECK(xml.getValue("fuzzEdit:value", std::string(), index) == token);
  xml.setAttribute("fuzzEdit", "mark", 42);
  FUZZ_CHECK(xml.getAttribute("fuzzEdit", "mark", 0) == 42);
  const int added = xml.addTag("fuzzRemoved");
  FUZZ_CHECK(xml.removeTag("fuzzRemoved", added));

  // Saved and loaded again, the document is the same, and so is its text
  // when that is parsed in turn.
  const std::string saved = xml.toString();
  const std::string path = fuzz_support::scratchFolder() + "/settings.xml";
  FUZZ_CHECK(xml.saveFile(path));
  ofxXmlSettings again;
  FUZZ_CHECK(again.loadFile(path));
  FUZZ_CHECK(again.getValue("fuzzEdit:value", std::string(), index) == token);
  const std::string reloaded = again.toString();
  ofxXmlSettings third;
  FUZZ_CHECK(third.loadFromBuffer(reloaded));
  FUZZ_CHECK(third.toString() == reloaded);
  // TinyXML may leave a space where it dropped a malformed entity ("& 7"),
  // which the next parse condenses: the same document, up to white space.
  if (withoutSpace(reloaded) != withoutSpace(saved))
    std::fprintf(stderr, "saved:\n%s\nloaded again:\n%s\n", saved.c_str(), reloaded.c_str());
  FUZZ_CHECK(withoutSpace(reloaded) == withoutSpace(saved));
  return 0;
}
