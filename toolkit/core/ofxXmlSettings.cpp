/*
 * Reads, edits and writes a TinyXML document through colon-separated tag paths. Text from a file
 * or a buffer goes through parse(), which accepts it only if its printed form parses back to the
 * same document; saveFile() applies the same test to the bytes it wrote before replacing the
 * target. Lookups and edits start at currentNode(), the top of the levels_ stack or the document
 * itself when the stack is empty. The entries of levels_ are plain pointers into the tree owned by
 * doc_, so replacing the tree means emptying or rebuilding the stack. Setters turn numbers into
 * text and share one find-or-append path, and getters parse the stored text on each call.
 */
#include "ofxXmlSettings.h"

#include <tinyxml.h>

#include "ofDataPath.h"
#include "ofLog.h"
#include "ofPathResolve.h"
#include "ofStringUtils.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

const char* skipSpace(const char* s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v') ++s;
  return s;
}

// A leading decimal integer ("  -12abc" -> -12), clamped to the int range.
bool parseLeadingInt(const char* text, int& out) {
  if (text == nullptr) return false;
  const char* s = skipSpace(text);
  // std::from_chars does not accept a leading plus sign, so it is stepped over here.
  if (*s == '+') ++s;
  const char* end = s;
  if (*end == '-') ++end;
  if (*end < '0' || *end > '9') return false;
  while (*end >= '0' && *end <= '9') ++end;
  long long value = 0;
  const auto result = std::from_chars(s, end, value);
  // On overflow from_chars leaves value untouched, so the sign picks the extreme and the clamp
  // below brings it into int range. "3000000000" still fits a long long and is clamped to
  // 2147483647 without passing here.
  if (result.ec == std::errc::result_out_of_range) {
    value = (*s == '-') ? LLONG_MIN : LLONG_MAX;
  } else if (result.ec != std::errc()) {
    return false;
  }
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  out = static_cast<int>(value);
  return true;
}

// A leading decimal number ("1.5e2x" -> 150, " .5" -> 0.5), locale-free.
bool parseLeadingDouble(const char* text, double& out) {
  if (text == nullptr) return false;
  const char* s = skipSpace(text);
  if (*s == '+') ++s;
  const char* p = (*s == '-') ? s + 1 : s;
  const bool digitFirst = (*p >= '0' && *p <= '9');
  const bool dotDigit = (*p == '.' && p[1] >= '0' && p[1] <= '9');
  // Requiring a digit, or a dot followed by one, keeps out "inf" and "nan", which from_chars would
  // otherwise take as numbers.
  if (!digitFirst && !dotDigit) return false;
  // The end is just the terminator: from_chars itself stops at the first character that does not
  // belong to the number.
  const char* end = p;
  while (*end != '\0') ++end;
  double value = 0;
  const auto result = std::from_chars(s, end, value, std::chars_format::general);
  // A magnitude outside the double range counts as "not a number" here, unlike the integer reader,
  // which clamps.
  if (result.ec == std::errc::result_out_of_range) return false;
  if (result.ec != std::errc()) return false;
  out = value;
  return true;
}

std::string formatInt(int value) { return std::to_string(value); }

// The shortest text that reads back as the same double.
std::string formatDouble(double value) {
  char buffer[64];
  // Without a precision argument to_chars picks the shortest form that round-trips, so 0.1 is
  // written as "0.1". It adds no terminator, hence the string is built from the two pointers.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// The first text (or CDATA) child of an element.
TiXmlText* firstText(TiXmlElement* element) {
  for (TiXmlNode* node = element->FirstChild(); node != nullptr; node = node->NextSibling()) {
    if (TiXmlText* text = node->ToText()) return text;
  }
  return nullptr;
}

// Null stands both for a missing element and for one without a text child, so callers can pass the
// result of find() straight in and treat both cases alike.
const char* elementText(const TiXmlElement* element) {
  if (element == nullptr) return nullptr;
  TiXmlText* text = firstText(const_cast<TiXmlElement*>(element));
  return text != nullptr ? text->Value() : nullptr;
}

// Walks the bytes sequence by sequence. The lead byte fixes the length, and for some leads also a
// narrower range for the second byte; later bytes must lie in 0x80 to 0xBF. Leads 0xC0 and 0xC1
// are refused because they could only start overlong forms. Empty input is valid.
bool isValidUtf8(const std::string& bytes) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    int length;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      // The narrowed bounds exclude overlong forms (after 0xE0 and 0xF0), UTF-16 surrogates (after
      // 0xED) and code points above U+10FFFF (after 0xF4).
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // Checked before any continuation byte is read, so a sequence cut off at the end is rejected
    // without reading past the data.
    if (i + length > n) return false;
    if (s[i + 1] < lo || s[i + 1] > hi) return false;
    for (int k = 2; k < length; ++k) {
      if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

// Child positions (all node kinds) from the document down to `node`.
std::vector<int> childIndexPath(const TiXmlNode* node) {
  // Built from the node upwards, so each index goes to the front. The second child of the
  // document's first child gives {0, 1}; the document itself gives an empty path.
  std::vector<int> path;
  while (node != nullptr && node->Parent() != nullptr) {
    int index = 0;
    for (const TiXmlNode* n = node->Parent()->FirstChild(); n != nullptr && n != node; n = n->NextSibling()) {
      ++index;
    }
    path.insert(path.begin(), index);
    node = node->Parent();
  }
  return path;
}

// Inverse of childIndexPath on a tree of the same shape. It has to count every node kind, comments
// and text included, as that function does, or the indices would point at other nodes. An empty
// path returns root, and an index past the last child returns null.
TiXmlNode* followIndexPath(TiXmlNode* root, const std::vector<int>& path) {
  TiXmlNode* node = root;
  for (int index : path) {
    TiXmlNode* child = node->FirstChild();
    for (int i = 0; i < index && child != nullptr; ++i) child = child->NextSibling();
    if (child == nullptr) return nullptr;
    node = child;
  }
  return node;
}

}  // namespace

ofxXmlSettings::ofxXmlSettings() : doc_(new TiXmlDocument()) {}

ofxXmlSettings::ofxXmlSettings(const std::string& path) : doc_(new TiXmlDocument()) { loadFile(path); }

ofxXmlSettings::ofxXmlSettings(const ofxXmlSettings& other) : doc_(new TiXmlDocument()) { copyFrom(other); }

ofxXmlSettings& ofxXmlSettings::operator=(const ofxXmlSettings& other) {
  if (this != &other) copyFrom(other);
  return *this;
}

// Defined here, where TiXmlDocument is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
ofxXmlSettings::~ofxXmlSettings() = default;

// Copies the tree, then rebuilds the level stack. The other object's pointers refer to nodes of
// its own tree, so each one is turned into an index path and followed in the new tree.
void ofxXmlSettings::copyFrom(const ofxXmlSettings& other) {
  *doc_ = *other.doc_;
  bDocLoaded = other.bDocLoaded;
  fileName_ = other.fileName_;
  levels_.clear();
  for (TiXmlElement* level : other.levels_) {
    TiXmlNode* node = followIndexPath(doc_.get(), childIndexPath(level));
    // Stopping at the first level that cannot be found keeps the stack an unbroken chain of the
    // outer levels.
    if (node == nullptr || node->ToElement() == nullptr) break;
    levels_.push_back(node->ToElement());
  }
}

// The level stack goes together with the nodes it points into. fileName_ and bDocLoaded are left
// alone, so a cleared object can still be saved under its remembered path.
void ofxXmlSettings::clear() {
  doc_->Clear();
  doc_->ClearError();
  levels_.clear();
}

namespace {

// Parses file text into `doc` as loadFile does: line ends as TinyXML's file
// reader leaves them, a leading byte-order mark dropped, UTF-8 when the text
// is valid UTF-8 and byte for byte otherwise.
bool parseText(TiXmlDocument& doc, const std::string& xml) {
  std::string text;
  text.reserve(xml.size());
  for (std::size_t i = 0; i < xml.size(); ++i) {
    // Both "\r\n" and a lone "\r" become one "\n": "a\r\nb\rc" turns into "a\nb\nc".
    if (xml[i] == '\r') {
      text += '\n';
      if (i + 1 < xml.size() && xml[i + 1] == '\n') ++i;
    } else {
      text += xml[i];
    }
  }
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  // Decided after the byte-order mark is gone and for the text as a whole: one invalid byte
  // switches the entire document to byte-for-byte reading.
  const TiXmlEncoding encoding = isValidUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
  doc.Parse(text.c_str(), nullptr, encoding);
  return !doc.Error();
}

std::string printed(const TiXmlDocument& doc) {
  TiXmlPrinter printer;
  doc.Accept(&printer);
  return printer.CStr();
}

// Drops white space everywhere, inside texts and attribute values too, so the result serves only
// for comparing two printed documents.
std::string withoutSpace(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') kept += c;
  return kept;
}

// An element printed with an empty text ("<a></a>", as setValue("a", "")
// leaves it) reads back without one ("<a />"): both are the same element.
std::string emptyElementsClosed(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // "></" marks an element that opens and closes with nothing between. The tag being closed
    // starts at the last '<' already copied to out; if that begins a closing tag, comment or
    // declaration, there is nothing to shorten.
    if (text.compare(i, 3, "></") == 0) {
      const std::size_t open = out.rfind('<');
      if (open != std::string::npos && open + 1 < out.size() && out[open + 1] != '/' && out[open + 1] != '!' &&
          out[open + 1] != '?') {
        // The name ends at the first white space, so attributes stay in place: <a b="1"></a>
        // becomes <a b="1" />.
        const std::size_t nameEnd = out.find_first_of(" \t\r\n", open + 1);
        const std::string name = out.substr(open + 1, (nameEnd == std::string::npos ? out.size() : nameEnd) - open - 1);
        const std::string close = "</" + name + ">";
        if (text.compare(i + 1, close.size(), close) == 0) {
          out += " />";
          // Skips the '>' and the closing tag. For "<a></a>", out holds "<a", close is "</a>", and
          // 1 + 4 characters are passed over, which leaves "<a />".
          i += 1 + close.size();
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// Whether `text`, read as a file, gives the document whose text is `expected`.
// TinyXML may leave a space where it dropped a malformed entity ("& 7"),
// which the next parse condenses: white space does not count.
bool readsAs(const std::string& text, const std::string& expected) {
  // Uses a separate document, so the check never disturbs the one being loaded or saved. Both
  // sides are normalised the same way before comparison.
  TiXmlDocument again;
  return parseText(again, text) &&
         withoutSpace(emptyElementsClosed(printed(again))) == withoutSpace(emptyElementsClosed(expected));
}

}  // namespace

// Replaces the document and returns to level 0. On failure the document is left empty and
// errorText_ holds the reason for the caller's log message.
bool ofxXmlSettings::parse(std::string xml) {
  clear();
  if (!parseText(*doc_, xml)) {
    // The message is assembled before clear(), which resets the error state it is read from.
    errorText_ = std::string(doc_->ErrorDesc()) + " (row " + std::to_string(doc_->ErrorRow()) + ", column " +
                 std::to_string(doc_->ErrorCol()) + ")";
    clear();
    return false;
  }
  // A document whose own text reads back as another one (junk that is not
  // UTF-8 makes the whole file read byte for byte, and the saved text
  // without it reads as UTF-8) would be saved as a file that does not load
  // again: it is refused here, as bad XML.
  const std::string text = printed(*doc_);
  // Compares the printed text with what it prints as after one more parse, so the document must be
  // stable under a save and a reload.
  if (!readsAs(text, text)) {
    errorText_ = "it does not read back the same once saved";
    clear();
    return false;
  }
  return true;
}

bool ofxXmlSettings::loadFile(const std::string& path) {
  // Remembered before anything can fail, so saveFile() targets this path even after an
  // unsuccessful load.
  fileName_ = path;
  bDocLoaded = false;
  const std::string resolved = ofToDataPath(path);
  // Binary mode passes line ends through unchanged and leaves their conversion to parseText.
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    clear();
    ofLogWarning("ofxXmlSettings") << "loadFile(): cannot open \"" << resolved << "\"";
    return false;
  }
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // Turns the exception into a stream state, so both kinds of read failure end in the same check
    // below.
    in.setstate(std::ios::badbit);  // a folder opened as a file: its read fails
  }
  if (in.bad()) {
    clear();
    ofLogWarning("ofxXmlSettings") << "loadFile(): cannot read \"" << resolved << "\"";
    return false;
  }
  if (!parse(bytes)) {
    ofLogWarning("ofxXmlSettings") << "loadFile(): \"" << resolved << "\" is not valid XML: " << errorText_;
    return false;
  }
  bDocLoaded = true;
  return true;
}

// Leaves fileName_ as it was, so a later saveFile() without a path still writes to the last file
// used.
bool ofxXmlSettings::loadFromBuffer(const std::string& xml) {
  bDocLoaded = parse(xml);
  if (!bDocLoaded) ofLogWarning("ofxXmlSettings") << "loadFromBuffer(): not valid XML: " << errorText_;
  return bDocLoaded;
}

bool ofxXmlSettings::saveFile(const std::string& path) {
  if (path.empty()) return false;
  const std::string resolved = ofToDataPath(path);
  // Placed beside the target so that the rename stays within one file system. The process id keeps
  // two processes saving the same file from sharing a temporary one.
  const std::string temporary = resolved + ".saving-" + std::to_string(::getpid());
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  if (file == nullptr) {
    ofLogWarning("ofxXmlSettings") << "saveFile(): cannot write \"" << resolved << "\"";
    return false;
  }
  bool ok = doc_->SaveFile(file);
  // fclose comes first in the expression so the file is closed even when SaveFile failed. Its
  // result matters as well, since buffered data may only reach the disk at this point.
  ok = (std::fclose(file) == 0) && ok;
  // What was written must load back as this document (an edit can make a
  // document that does not); otherwise the old file stays. An empty
  // document writes an empty file, as it always did.
  bool readsBack = true;
  const std::string expected = printed(*doc_);
  // An empty text is skipped because TinyXML reports parsing one as an error, so readsAs would
  // refuse a document that is merely empty.
  if (ok && !expected.empty()) {
    std::ifstream in(temporary, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    readsBack = readsAs(written, expected);
    ok = readsBack;
  }
  // rename replaces an existing target in one step, so a reader sees either the old file or the
  // complete new one.
  if (ok) ok = std::rename(temporary.c_str(), resolved.c_str()) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    // Tells a document that would not load back from an ordinary write failure; in both cases the
    // temporary file is already removed and the target is unchanged.
    if (!readsBack) {
      ofLogWarning("ofxXmlSettings") << "saveFile(): \"" << resolved
                                     << "\" not written: the document would not load back";
      return false;
    }
    ofLogWarning("ofxXmlSettings") << "saveFile(): cannot write \"" << resolved << "\"";
    return false;
  }
  // Only a successful save changes the remembered path.
  fileName_ = path;
  return true;
}

bool ofxXmlSettings::saveFile() { return fileName_.empty() ? false : saveFile(fileName_); }

// ---- levels ----

TiXmlNode* ofxXmlSettings::currentNode() {
  return levels_.empty() ? static_cast<TiXmlNode*>(doc_.get()) : levels_.back();
}

const TiXmlNode* ofxXmlSettings::currentNode() const {
  return levels_.empty() ? static_cast<const TiXmlNode*>(doc_.get()) : levels_.back();
}

// Pushes a single level however long the path is: after pushTag("a:b") the current level is b, and
// one popTag() returns to where the call started.
bool ofxXmlSettings::pushTag(const std::string& tag, int which) {
  TiXmlElement* element = find(tag, which);
  if (element == nullptr) return false;
  levels_.push_back(element);
  return true;
}

int ofxXmlSettings::popTag() {
  if (!levels_.empty()) levels_.pop_back();
  return static_cast<int>(levels_.size());
}

int ofxXmlSettings::getPushLevel() const { return static_cast<int>(levels_.size()); }

// ---- lookup ----

const TiXmlElement* ofxXmlSettings::find(const std::string& tag, int which) const {
  // A negative index never matches, which makes the set functions append an element instead.
  if (which < 0) return nullptr;
  const std::vector<std::string> parts = ofSplitString(tag, ":", true);
  if (parts.empty()) return nullptr;
  const TiXmlNode* node = currentNode();
  // Only the first element of each parent name is followed, with no backtracking: if the first "a"
  // has no "b", then "a:b" is not found even when a second "a" has one. With which = 2, "a:b:c"
  // gives the third c inside the first b of the first a.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    node = node->FirstChildElement(parts[i].c_str());
    if (node == nullptr) return nullptr;
  }
  const TiXmlElement* element = node->FirstChildElement(parts.back().c_str());
  for (int i = 0; i < which && element != nullptr; ++i) {
    element = element->NextSiblingElement(parts.back().c_str());
  }
  return element;
}

TiXmlElement* ofxXmlSettings::find(const std::string& tag, int which) {
  // Dropping const is sound because this overload runs on a non-const object, whose tree may be
  // changed.
  return const_cast<TiXmlElement*>(static_cast<const ofxXmlSettings*>(this)->find(tag, which));
}

// Creates missing parents but reuses the first existing one of each name; the last segment is
// always a new element. Returns {nullptr, -1} when the path has no usable segment.
std::pair<TiXmlElement*, int> ofxXmlSettings::append(const std::string& tag) {
  const std::vector<std::string> parts = ofSplitString(tag, ":", true);
  if (parts.empty()) return {nullptr, -1};
  TiXmlNode* node = currentNode();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    TiXmlElement* child = node->FirstChildElement(parts[i].c_str());
    // LinkEndChild hands the new node to the tree, which deletes it later.
    if (child == nullptr) child = node->LinkEndChild(new TiXmlElement(parts[i].c_str()))->ToElement();
    node = child;
  }
  TiXmlElement* added = node->LinkEndChild(new TiXmlElement(parts.back().c_str()))->ToElement();
  int index = 0;
  // The new element is the last child, so this counts the earlier ones of its name: with two
  // present, the index is 2.
  for (TiXmlElement* e = node->FirstChildElement(parts.back().c_str()); e != added;
       e = e->NextSiblingElement(parts.back().c_str())) {
    ++index;
  }
  return {added, index};
}

std::pair<TiXmlElement*, int> ofxXmlSettings::findOrAppend(const std::string& tag, int which) {
  // When `which` lies past the end, the returned index is the real position, not the one asked
  // for: with two elements, asking for 7 appends one and returns 2.
  if (TiXmlElement* element = find(tag, which)) return {element, which};
  return append(tag);
}

// Walks the parents as find() does, so a missing parent gives 0 and nothing is created.
int ofxXmlSettings::getNumTags(const std::string& tag) const {
  const std::vector<std::string> parts = ofSplitString(tag, ":", true);
  if (parts.empty()) return 0;
  const TiXmlNode* node = currentNode();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    node = node->FirstChildElement(parts[i].c_str());
    if (node == nullptr) return 0;
  }
  int count = 0;
  for (const TiXmlElement* e = node->FirstChildElement(parts.back().c_str()); e != nullptr;
       e = e->NextSiblingElement(parts.back().c_str())) {
    ++count;
  }
  return count;
}

bool ofxXmlSettings::tagExists(const std::string& tag, int which) const { return find(tag, which) != nullptr; }

int ofxXmlSettings::addTag(const std::string& tag) { return append(tag).second; }

bool ofxXmlSettings::removeTag(const std::string& tag, int which) {
  TiXmlElement* element = find(tag, which);
  if (element == nullptr) return false;
  return element->Parent()->RemoveChild(element);
}

bool ofxXmlSettings::clearTagContents(const std::string& tag, int which) {
  TiXmlElement* element = find(tag, which);
  if (element == nullptr) return false;
  element->Clear();
  return true;
}

// ---- values ----

int ofxXmlSettings::getValue(const std::string& tag, int defaultValue, int which) const {
  const char* text = elementText(find(tag, which));
  if (text == nullptr) return defaultValue;
  int value = 0;
  // The default covers only absent text. Text that is there but does not parse gives 0, unlike in
  // getAttribute.
  return parseLeadingInt(text, value) ? value : 0;
}

double ofxXmlSettings::getValue(const std::string& tag, double defaultValue, int which) const {
  const char* text = elementText(find(tag, which));
  if (text == nullptr) return defaultValue;
  double value = 0;
  return parseLeadingDouble(text, value) ? value : 0.0;
}

std::string ofxXmlSettings::getValue(const std::string& tag, const std::string& defaultValue, int which) const {
  const char* text = elementText(find(tag, which));
  return text == nullptr ? defaultValue : std::string(text);
}

int ofxXmlSettings::setText(const std::string& tag, const std::string& text, int which) {
  const auto [element, index] = findOrAppend(tag, which);
  if (element == nullptr) return -1;
  // Only the first text child is replaced; child elements and any further text nodes stay as they
  // are.
  if (TiXmlText* node = firstText(element)) {
    node->SetValue(text.c_str());
  } else {
    element->LinkEndChild(new TiXmlText(text.c_str()));
  }
  return index;
}

int ofxXmlSettings::setValue(const std::string& tag, int value, int which) {
  return setText(tag, formatInt(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, double value, int which) {
  return setText(tag, formatDouble(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, const std::string& value, int which) {
  return setText(tag, value, which);
}

int ofxXmlSettings::addValue(const std::string& tag, int value) { return addValue(tag, formatInt(value)); }

int ofxXmlSettings::addValue(const std::string& tag, double value) { return addValue(tag, formatDouble(value)); }

int ofxXmlSettings::addValue(const std::string& tag, const std::string& value) {
  const auto [element, index] = append(tag);
  if (element == nullptr) return -1;
  // The element was just created and has no text yet, so one is linked without looking for an
  // existing node as setText does.
  element->LinkEndChild(new TiXmlText(value.c_str()));
  return index;
}

// ---- attributes ----

int ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute, int defaultValue,
                                 int which) const {
  const TiXmlElement* element = find(tag, which);
  if (element == nullptr) return defaultValue;
  int value = 0;
  // Attribute() returns null for a missing attribute and the parser rejects null, so missing and
  // non-numeric attributes both end in the default.
  return parseLeadingInt(element->Attribute(attribute.c_str()), value) ? value : defaultValue;
}

double ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute, double defaultValue,
                                    int which) const {
  const TiXmlElement* element = find(tag, which);
  if (element == nullptr) return defaultValue;
  double value = 0;
  return parseLeadingDouble(element->Attribute(attribute.c_str()), value) ? value : defaultValue;
}

std::string ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                         const std::string& defaultValue, int which) const {
  const TiXmlElement* element = find(tag, which);
  if (element == nullptr) return defaultValue;
  const char* value = element->Attribute(attribute.c_str());
  return value == nullptr ? defaultValue : std::string(value);
}

int ofxXmlSettings::setAttributeText(const std::string& tag, const std::string& attribute, const std::string& text,
                                     int which) {
  // Tested before findOrAppend, so a call with an empty attribute name does not leave a new
  // element behind.
  if (attribute.empty()) return -1;
  const auto [element, index] = findOrAppend(tag, which);
  if (element == nullptr) return -1;
  element->SetAttribute(attribute.c_str(), text.c_str());
  return index;
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute, int value, int which) {
  return setAttributeText(tag, attribute, formatInt(value), which);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute, double value, int which) {
  return setAttributeText(tag, attribute, formatDouble(value), which);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute, const std::string& value,
                                 int which) {
  return setAttributeText(tag, attribute, value, which);
}

int ofxXmlSettings::getNumAttributes(const std::string& tag, int which) const {
  return static_cast<int>(getAttributeNames(tag, which).size());
}

bool ofxXmlSettings::attributeExists(const std::string& tag, const std::string& attribute, int which) const {
  const TiXmlElement* element = find(tag, which);
  return element != nullptr && element->Attribute(attribute.c_str()) != nullptr;
}

std::vector<std::string> ofxXmlSettings::getAttributeNames(const std::string& tag, int which) const {
  std::vector<std::string> names;
  const TiXmlElement* element = find(tag, which);
  if (element == nullptr) return names;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) names.push_back(a->Name());
  return names;
}

bool ofxXmlSettings::removeAttribute(const std::string& tag, const std::string& attribute, int which) {
  TiXmlElement* element = find(tag, which);
  // The presence test is what lets the result say whether anything was removed, as RemoveAttribute
  // returns nothing.
  if (element == nullptr || element->Attribute(attribute.c_str()) == nullptr) return false;
  element->RemoveAttribute(attribute.c_str());
  return true;
}

// ---- whole document ----

void ofxXmlSettings::copyXmlToString(std::string& out) const {
  TiXmlPrinter printer;
  doc_->Accept(&printer);
  // CStr() points into the printer's own buffer, so the text is copied out before the printer goes
  // away.
  out = printer.CStr();
}

std::string ofxXmlSettings::toString() const {
  std::string out;
  copyXmlToString(out);
  return out;
}
