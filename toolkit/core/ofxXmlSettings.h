#pragma once
// Settings and content files in XML, over TinyXML 1.
//
// The reader walks the document level by level: pushTag enters a child
// element, popTag leaves it, and every lookup (getValue, getAttribute,
// getNumTags, tagExists, ...) sees only the direct children of the current
// level. At level 0 the current level is the document itself, so files with
// several top-level elements and no single root (animation files,
// "settings_fx.xml") read like any other.
//
// Tag paths: "camera:postFX:dof:blurAmount" walks down through the first
// element of each name; `which` picks among the elements of the LAST name.
// Empty segments are skipped ("map::name" equals "map:name").
//
// Reading rules:
//   - a missing element (or one without any text) gives the default;
//   - element text that is present but not a number reads as 0 for the
//     number forms; a leading number counts ("12abc" -> 12, " 10.7" -> 10
//     for int, 10.7 for double);
//   - an attribute that is not a number gives the default (with the same
//     leading-number rule); a missing attribute gives the default.
//   Number parsing does not depend on the C locale.
//
// Level rules:
//   - a failed pushTag keeps the current level;
//   - popTag with nothing pushed stays at level 0.
//
// Files: paths are data-relative (ofToDataPath, so "\" separators and letter
// case resolve) or absolute, in UTF-8. UTF-8 content is parsed as UTF-8;
// content that is not valid UTF-8 (e.g. Windows-1251 labels) is kept byte for
// byte. A file that cannot be read or parsed leaves an empty document, logs a
// warning and makes loadFile return false; so does one whose own text, once
// saved, would read back as another document. saveFile writes a temporary
// file beside the target, reads it back and renames it over the target only
// when it loads as the same document (white space aside), so a failed write
// never leaves half a file and a saved file always loads again.
//
// Not thread-safe: one object per thread (separate objects are independent).
//
// TinyXML stays behind the class: this header only names its types, so the
// many units that read settings do not compile the parser's header.

#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

class ofxXmlSettings {
 public:
  ofxXmlSettings();
  explicit ofxXmlSettings(const std::string& path);
  ofxXmlSettings(const ofxXmlSettings& other);
  ofxXmlSettings& operator=(const ofxXmlSettings& other);
  ~ofxXmlSettings();

  // Replaces the document. The path is remembered for saveFile().
  bool loadFile(const std::string& path);
  // Parses XML text held in memory (e.g. a zip entry).
  bool loadFromBuffer(const std::string& xml);
  bool saveFile(const std::string& path);
  // Saves to the path of the last loadFile / saveFile; false when there is none.
  bool saveFile();
  // An empty document at level 0.
  void clear();

  // ---- levels ----
  bool pushTag(const std::string& tag, int which = 0);
  // Leaves one level; returns the level now current.
  int popTag();
  int getPushLevel() const;

  // ---- element structure ----
  int getNumTags(const std::string& tag) const;
  bool tagExists(const std::string& tag, int which = 0) const;
  // Appends a new empty element (creating missing parents along the path);
  // returns its index among the elements of that name.
  int addTag(const std::string& tag);
  bool removeTag(const std::string& tag, int which = 0);
  // Removes the element's children and text, keeping its attributes.
  bool clearTagContents(const std::string& tag, int which = 0);

  // ---- element values ----
  int getValue(const std::string& tag, int defaultValue, int which = 0) const;
  double getValue(const std::string& tag, double defaultValue, int which = 0) const;
  std::string getValue(const std::string& tag, const std::string& defaultValue, int which = 0) const;

  // Sets the text of element `which`; when it does not exist a new element
  // is appended at the end of the path. Returns the element's index.
  int setValue(const std::string& tag, int value, int which = 0);
  int setValue(const std::string& tag, double value, int which = 0);
  int setValue(const std::string& tag, const std::string& value, int which = 0);

  // Always appends a new element; returns its index among those of its name.
  int addValue(const std::string& tag, int value);
  int addValue(const std::string& tag, double value);
  int addValue(const std::string& tag, const std::string& value);

  // ---- attributes ----
  int getAttribute(const std::string& tag, const std::string& attribute, int defaultValue, int which = 0) const;
  double getAttribute(const std::string& tag, const std::string& attribute, double defaultValue, int which = 0) const;
  std::string getAttribute(const std::string& tag, const std::string& attribute, const std::string& defaultValue,
                           int which = 0) const;

  // Sets an attribute of element `which`, creating the element as setValue
  // does. Returns the element's index.
  int setAttribute(const std::string& tag, const std::string& attribute, int value, int which = 0);
  int setAttribute(const std::string& tag, const std::string& attribute, double value, int which = 0);
  int setAttribute(const std::string& tag, const std::string& attribute, const std::string& value, int which = 0);

  int getNumAttributes(const std::string& tag, int which = 0) const;
  bool attributeExists(const std::string& tag, const std::string& attribute, int which = 0) const;
  // Names in document order.
  std::vector<std::string> getAttributeNames(const std::string& tag, int which = 0) const;
  bool removeAttribute(const std::string& tag, const std::string& attribute, int which = 0);

  // ---- whole document ----
  void copyXmlToString(std::string& out) const;
  std::string toString() const;
  // The file name of the last loadFile / saveFile.
  const std::string& getFileName() const { return fileName_; }

  bool bDocLoaded = false;

 private:
  TiXmlNode* currentNode();
  const TiXmlNode* currentNode() const;
  const TiXmlElement* find(const std::string& tag, int which) const;
  TiXmlElement* find(const std::string& tag, int which);
  // The element `which` of the path, or a new one appended at its end.
  std::pair<TiXmlElement*, int> findOrAppend(const std::string& tag, int which);
  std::pair<TiXmlElement*, int> append(const std::string& tag);
  int setText(const std::string& tag, const std::string& text, int which);
  int setAttributeText(const std::string& tag, const std::string& attribute, const std::string& text, int which);
  bool parse(std::string xml);
  void copyFrom(const ofxXmlSettings& other);

  std::unique_ptr<TiXmlDocument> doc_;
  std::vector<TiXmlElement*> levels_;
  std::string fileName_;
  std::string errorText_;  // of the last failed parse
};
