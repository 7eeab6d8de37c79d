// Reading an object's XML file.
#include <string>

#include "ofTextConversions.h"
#include "ofxXmlSettings.h"
#include "scene/SceneXmlSource.h"
#include "scene/ofxInteractiveObject.h"

namespace {

const char* const kRoot = "ofxInteractiveObject";

// Colour numbers keep only their low 8 bits, as bytes do.
unsigned char colorByte(int value) { return static_cast<unsigned char>(value & 0xFF); }

// A missing r, g or b reads as 0, while a missing alpha takes the given default. A value of 300
// becomes 44.
ofColor readColor(ofxXmlSettings& xml, const std::string& tag, int alphaDefault) {
  return ofColor(colorByte(xml.getAttribute(tag, "r", 0)), colorByte(xml.getAttribute(tag, "g", 0)),
                 colorByte(xml.getAttribute(tag, "b", 0)), colorByte(xml.getAttribute(tag, "a", alphaDefault)));
}

// One fallback serves the three axes: callers pass 1 for a scale, so that a missing axis keeps its
// size, and 0 for a position or rotation.
ofVec3f readVector(ofxXmlSettings& xml, const std::string& tag, double fallback) {
  return ofVec3f(static_cast<float>(xml.getAttribute(tag, "x", fallback)),
                 static_cast<float>(xml.getAttribute(tag, "y", fallback)),
                 static_cast<float>(xml.getAttribute(tag, "z", fallback)));
}

// The kinds for which a use_compression tag is read.
bool isImageResourceKind(ofxInteractiveResourceType type) {
  return type == RESOURCE_IMAGE || type == RESOURCE_OPACITY_BUTTON || type == RESOURCE_ROTATION_BUTTON ||
         type == RESOURCE_ANIMATION_SPRITE;
}

}  // namespace

// The archive pointer is stored because the reading step uses it again later, so the archive must
// still exist when loadResource runs.
void ofxInteractiveObject::loadXml(const std::string& path, ResourceArchive* resourceArchive) {
  archive = resourceArchive;
  xmlPath = path;
  ofxXmlSettings xml;
  loadSceneXml(xml, xmlPath, archive);
  readXmlValues(xml);
}

// Fills the object from its file. The type and the file name are read before the settings that
// depend on them, so that order must stay. Each problem clears valid and appends its marker to
// errorText, so a file lacking both a name and a resource file ends up with two markers in a row.
void ofxInteractiveObject::readXmlValues(ofxXmlSettings& xml) {
  valid = xml.pushTag(kRoot);
  if (!valid) errorText += "_!BAD CONFIG FILE!_";
  // Reading goes on after a marker, so an invalid object still holds every
  // value that could be read.

  name = xml.getValue("name", std::string());
  if (name.empty()) {
    valid = false;
    errorText += "_!NO NAME FOR OBJECT!_";
  }

  baseColor = readColor(xml, "color", 0);
  // Base, current and target values start out equal here and for position, scale and rotation
  // below, so the object begins at rest with nothing to move towards.
  color = targetColor = baseColor;
  paintingColor = readColor(xml, "paintingColor", 0);
  paintingNumberPos.set(static_cast<float>(xml.getAttribute("paintingNumberPos", "x", 0)),
                        static_cast<float>(xml.getAttribute("paintingNumberPos", "y", 0)),
                        static_cast<float>(xml.getAttribute("paintingNumberPos", "z", 0)));

  basePosition = readVector(xml, "currentPos", 0.0);
  position = targetPosition = basePosition;
  // The touch size sits on the position tag and is used below for plain buttons only.
  hitWidth = xml.getAttribute("currentPos", "w", 0);
  hitHeight = xml.getAttribute("currentPos", "h", 0);
  baseScale = readVector(xml, "currentScale", 1.0);
  scale = targetScale = baseScale;
  baseRotation = readVector(xml, "currentRotate", 0.0);
  rotation = targetRotation = baseRotation;

  type = resourceTypeFromText(xml.getValue("type_resource", std::string()));
  if (type == RESOURCE_NONE) {
    valid = false;
    errorText += "_!NO DEFINED TYPE OBJECT!_";
  }
  // A plain button has no picture to take a size from, so its touch rectangle is set here. Most
  // image kinds get theirs in loadImageResource, once the picture size is known.
  if (type == RESOURCE_BUTTON) {
    hitRect = ofRectangle(position.x, position.y, static_cast<float>(hitWidth), static_cast<float>(hitHeight));
  }

  // An absent tag leaves the member as it was, here and for the sprite settings below.
  if (isImageResourceKind(type) && xml.tagExists("use_compression")) {
    useCompression = xml.getValue("use_compression", 0) != 0;
  }
  if (type == RESOURCE_ANIMATION_SPRITE) {
    if (xml.tagExists("frame_size")) frameSize = xml.getValue("frame_size", -1);
    if (xml.tagExists("duration")) frameDuration = xml.getValue("duration", -1);
    if (xml.tagExists("play_only_forward")) playOnlyForward = xml.getValue("play_only_forward", 0) != 0;
    if (xml.tagExists("loop_animation")) loopAnimation = xml.getValue("loop_animation", 1) != 0;
  }

  // A file name is demanded of every kind, so even a plain button without one is marked invalid.
  fileName = xml.getValue("fileName", std::string());
  if (fileName.empty()) {
    valid = false;
    errorText += "_!NO DEFINED RESOURCE FILE!_";
  }

  blendMode = blendModeFromText(xml.getValue("blendMode", std::string()));

  // Only the exact value 1 switches parallax on. Kinds that have nothing to shift are left out.
  if (xml.getAttribute("parallax", "on", 0) == 1 && type != RESOURCE_NONE && type != RESOURCE_SOUND &&
      type != RESOURCE_MUSIC) {
    parallaxOn = true;
    // The middle value, at which beginTransform adds no offset, so the object starts at the
    // position given in its file.
    parallaxValue = 0.5f;
    parallaxMaxOffsetX = static_cast<float>(xml.getAttribute("parallax", "maxOffsetX", 0));
  }

  // Without a file there is nothing to play or show, so the settings of the kinds below are not
  // read and keep their earlier values.
  bool hasFile = !fileName.empty();
  if (type == RESOURCE_VIDEO && hasFile) {
    autoPlay = xml.getAttribute("video", "auto_play", 0) != 0;
    loopPlayback = xml.getAttribute("video", "loop_playback", 0) != 0;
    volume = static_cast<float>(xml.getAttribute("video", "volume", 0.0));
    startPosition = static_cast<float>(xml.getAttribute("video", "startPosition", 0.0));
  }
  if (type == RESOURCE_SOUND && hasFile) {
    autoPlay = xml.getAttribute("sound", "auto_play", 0) != 0;
    loopPlayback = xml.getAttribute("sound", "loop_sound", 0) != 0;
    multiPlay = xml.getAttribute("sound", "multi_play", 0) != 0;
    volume = static_cast<float>(xml.getAttribute("sound", "volume", 0.0));
  }
  if (type == RESOURCE_VIDEO_MASK && hasFile) {
    autoPlay = xml.getAttribute("video_mask", "auto_play", 0) != 0;
    loopPlayback = xml.getAttribute("video_mask", "loop_playback", 0) != 0;
    volume = static_cast<float>(xml.getAttribute("video_mask", "volume", 0.0));
    startPosition = static_cast<float>(xml.getAttribute("video_mask", "startPosition", 0.0));
    // The tag alone switches keying on. If its colour attributes are missing, the key colour is
    // black, and alpha is set to 255 in each case.
    useChromaKey = xml.getNumTags("useChromoKey") > 0;
    if (useChromaKey) {
      chromaKeyColor = ofColor(colorByte(xml.getAttribute("useChromoKey", "r", 0)),
                               colorByte(xml.getAttribute("useChromoKey", "g", 0)),
                               colorByte(xml.getAttribute("useChromoKey", "b", 0)), 255);
    }
  }

  // The file gives the speed in thousandths: 50 becomes 0.05.
  lerpSpeed = static_cast<float>(xml.getValue("speedLerpAnimation", 0.0)) / 1000.0f;

  // The tag must occur exactly once; when it is missing or repeated, both values stay as they
  // were.
  if (type == RESOURCE_ROTATION_BUTTON && xml.getNumTags("rotation_button") == 1) {
    radius = static_cast<float>(xml.getAttribute("rotation_button", "radius", static_cast<double>(radius)));
    maxAngleDeviation = xml.getAttribute("rotation_button", "maxAngleDeviation", 45);
  }
  if (type == RESOURCE_FONT && hasFile) {
    fontSize = static_cast<float>(xml.getAttribute("font", "size", 0.0));
    // The file holds UTF-8, while the text is kept as wide characters for drawing.
    text = utf8ToWide(xml.getAttribute("font", "text", std::string()));
  }
  if (type == RESOURCE_SVG_IMAGE && hasFile) {
    useSvgOpacity = xml.getValue("use_svg_opacity", 0) != 0;
  }

  // Steps back out of the root tag entered at the start.
  xml.popTag();
  gestureArea.reset();
}
