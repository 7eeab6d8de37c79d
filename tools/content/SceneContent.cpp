/*
 * Turns scene, layer, object, animation and camera descriptions into TinyXML documents and saves
 * them through the content folder. A scene is written from the inside out: an object writes its
 * resource, then its own file, and hands back the data-relative path that its layer lists; the
 * layer's path goes into the scene file in the same way. LinkEndChild passes ownership to the
 * parent node, so each element made with new is freed together with its document. A failed XML
 * save throws std::runtime_error and leaves the files written before it in place.
 */
#include "tools/content/SceneContent.h"

#include "tools/content/Tone.h"

#include <tinyxml.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

// Keeps the trailing slash so that callers can append names directly: "mainMenuZR/game.xml" gives
// "mainMenuZR/". A path without a slash gives an empty string, which puts the scene's files
// directly at the data root.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The classic locale keeps the decimal point a dot whatever global locale the program has set. The
// stream's default precision is six significant digits, so 0.55f is written as "0.55" and not with
// its binary rounding tail, while 1234567 would become "1.23457e+06".
std::string number(float v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

// The parent owns the returned element; the pointer is valid only as long as the parent's document
// lives.
TiXmlElement* addText(TiXmlNode* parent, const std::string& tag, const std::string& text) {
  TiXmlElement* e = new TiXmlElement(tag);
  e->LinkEndChild(new TiXmlText(text));
  parent->LinkEndChild(e);
  return e;
}

// Returns the element so that a caller can add attributes beside x, y and z, as writeObjectXml
// does with the size of a "button".
TiXmlElement* addVec(TiXmlNode* parent, const std::string& tag, const Vec3& v) {
  TiXmlElement* e = new TiXmlElement(tag);
  e->SetAttribute("x", number(v.x));
  e->SetAttribute("y", number(v.y));
  e->SetAttribute("z", number(v.z));
  parent->LinkEndChild(e);
  return e;
}

// TinyXML reports a failed save only through its return value; the exception keeps a caller from
// going on with a file that was never written.
void save(TiXmlDocument& doc, const std::string& path) {
  if (!doc.SaveFile(path)) throw std::runtime_error("cannot write " + path);
}

bool isImageKind(const std::string& type) {
  return type == "image" || type == "button" || type == "opacity_button" || type == "rotation_button";
}

// Writes the object's resource and returns its data-relative file name.
std::string writeResource(const ContentFolder& folder, const std::string& dir, const ObjectDesc& o) {
  // An explicit file name wins over every type, and nothing is generated for it, so that file has
  // to come from somewhere else.
  if (!o.fileName.empty()) return o.fileName;
  // The label is only the text drawn on the picture; file names are built from the object's name.
  // They leave out the layer, so two objects of one name and kind in different layers of a scene
  // folder resolve to the same resource file.
  const std::string label = o.label.empty() ? o.name : o.label;
  if (o.type == "sound" || o.type == "music") {
    std::string file = dir + "sounds/" + o.name + ".wav";
    writeTone(folder.prepare(file), o.toneHz, o.toneMs);
    return file;
  }
  // The strip is sized by frameSize, h and frames; w plays no part. frameSize defaults to 0, so an
  // animation has to set it.
  if (o.type == "animation_sprite") {
    std::string file = dir + "img/" + o.name + ".png";
    writeSpriteStrip(folder.prepare(file), o.frameSize, o.h, o.frames, label, o.fill);
    return file;
  }
  // A font is only referred to by its path; no file is written for it.
  if (o.type == "font") return o.fontFile;
  // Whatever type was not handled above ends here and gets a PNG, including type names this code
  // does not know.
  std::string file = dir + "img/" + o.name + ".png";
  writePlaceholderImage(folder.prepare(file), o.w, o.h, label, o.fill, o.shape);
  return file;
}

// Expects `dir` to be empty or to end with a slash, as folderOf and writeObjectFile provide it.
// The returned path is the text of the layer's "obj" entry.
std::string writeObjectXml(const ContentFolder& folder, const std::string& dir, const std::string& layer,
                           const ObjectDesc& o) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("ofxInteractiveObject");
  doc.LinkEndChild(root);
  addText(root, "name", o.name);
  addText(root, "type_resource", o.type);
  // The resource is written while the element is being built, so it exists before the XML that
  // names it is saved.
  addText(root, "fileName", writeResource(folder, dir, o));
  TiXmlElement* colour = new TiXmlElement("color");
  colour->SetAttribute("r", o.colour.r);
  colour->SetAttribute("g", o.colour.g);
  colour->SetAttribute("b", o.colour.b);
  colour->SetAttribute("a", o.colour.a);
  root->LinkEndChild(colour);
  if (o.hasPainting) {
    TiXmlElement* painting = new TiXmlElement("paintingColor");
    painting->SetAttribute("r", o.paintingColour.r);
    painting->SetAttribute("g", o.paintingColour.g);
    painting->SetAttribute("b", o.paintingColour.b);
    painting->SetAttribute("a", o.paintingColour.a);
    root->LinkEndChild(painting);
    addVec(root, "paintingNumberPos", o.paintingNumberPos);
  }
  TiXmlElement* pos = addVec(root, "currentPos", o.pos);
  // Only the plain "button" type carries its size here. Objects made by ObjectDesc::button have
  // the type "opacity_button" and get no w and h.
  if (o.type == "button") {
    pos->SetAttribute("w", o.w);
    pos->SetAttribute("h", o.h);
  }
  addVec(root, "currentScale", o.scale);
  addVec(root, "currentRotate", o.rotate);
  addText(root, "blendMode", o.blendMode);
  addText(root, "speedLerpAnimation", std::to_string(o.speedLerpAnimation));
  if (isImageKind(o.type)) addText(root, "use_compression", "0");
  if (o.type == "sound" || o.type == "music") {
    TiXmlElement* s = new TiXmlElement("sound");
    s->SetAttribute("auto_play", "0");
    s->SetAttribute("loop_sound", "0");
    s->SetAttribute("multi_play", "0");
    s->SetAttribute("volume", "1");
    root->LinkEndChild(s);
  }
  if (o.type == "animation_sprite") {
    addText(root, "frame_size", std::to_string(o.frameSize));
    addText(root, "duration", std::to_string(o.frameDuration));
    addText(root, "play_only_forward", "0");
    addText(root, "loop_animation", "1");
  }
  if (o.type == "font") {
    TiXmlElement* f = new TiXmlElement("font");
    f->SetAttribute("size", o.fontSize);
    f->SetAttribute("text", o.text);
    root->LinkEndChild(f);
  }
  // Unlike the resources, object files are kept apart by layer: dir "mainMenuZR/", layer "menu"
  // and name "play" give "mainMenuZR/objects/menu/play.xml".
  std::string file = dir + "objects/" + layer + "/" + o.name + ".xml";
  save(doc, folder.prepare(file));
  return file;
}

}  // namespace

std::string writeObjectFile(const ContentFolder& folder, const std::string& sceneDir, const std::string& layer,
                            const ObjectDesc& object) {
  std::string dir = sceneDir;
  // Accepts the folder with or without its slash. An empty folder stays empty, because adding a
  // slash would turn the data-relative path into "/objects/...".
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return writeObjectXml(folder, dir, layer, object);
}

// Leaves the type at its default "image" and the label empty, so the picture shows the object's
// name. The fill colours the generated picture, while `colour` stays opaque white.
ObjectDesc ObjectDesc::image(const std::string& name, float x, float y, int w, int h, Rgba fill) {
  ObjectDesc o;
  o.name = name;
  o.pos = {x, y, 0};
  o.w = w;
  o.h = h;
  o.fill = fill;
  return o;
}

// Differs from image only in the type, so later changes to image's defaults reach buttons too.
ObjectDesc ObjectDesc::button(const std::string& name, float x, float y, int w, int h, Rgba fill) {
  ObjectDesc o = image(name, x, y, w, h, fill);
  o.type = "opacity_button";
  return o;
}

// Position and picture size keep their defaults; writeResource uses only the name, toneHz and
// toneMs for a sound without an explicit file.
ObjectDesc ObjectDesc::sound(const std::string& name, double hz, int ms) {
  ObjectDesc o;
  o.name = name;
  o.type = "sound";
  o.toneHz = hz;
  o.toneMs = ms;
  return o;
}

// Drops the zip cache first and saves the scene file last, so a new scene file appears only after
// the layers and objects it lists have been written. The cache path is the scene path with its
// last extension replaced: "mainMenuZR/game.xml" becomes "mainMenuZR/game.zip". A cache that does
// not exist is no error for std::filesystem::remove.
void writeScene(const ContentFolder& folder, const SceneDesc& scene) {
  const std::string dir = folderOf(scene.xmlPath);
  // The programs read a scene from the zip cache beside it once that exists
  // and never compare it with the files; a rewritten scene drops its cache.
  std::filesystem::remove(folder.prepare(scene.xmlPath.substr(0, scene.xmlPath.find_last_of('.')) + ".zip"));
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("ofxInteractive");
  doc.LinkEndChild(root);
  TiXmlElement* native = new TiXmlElement("native_resolution");
  native->SetAttribute("w", scene.width);
  native->SetAttribute("h", scene.height);
  root->LinkEndChild(native);
  addVec(root, "currentPos", Vec3{});
  TiXmlElement* layers = new TiXmlElement("layers");
  root->LinkEndChild(layers);

  // The order of scene.layers is kept in the "layer" entries, and that order decides what is drawn
  // behind, so it must not be changed here.
  for (const LayerDesc& layer : scene.layers) {
    TiXmlDocument layerDoc;
    layerDoc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* lroot = new TiXmlElement("ofxInteractiveLayer");
    layerDoc.LinkEndChild(lroot);
    addText(lroot, "name", layer.name);
    TiXmlElement* depth = new TiXmlElement("depthTest");
    depth->SetAttribute("active", "0");
    lroot->LinkEndChild(depth);
    addVec(lroot, "currentPos", layer.pos);
    addVec(lroot, "rotate", Vec3{});
    addText(lroot, "type", "");
    TiXmlElement* objects = new TiXmlElement("objects");
    lroot->LinkEndChild(objects);
    // Building the list also writes the files: each call saves one object with its resource and
    // returns the path to list.
    for (const ObjectDesc& o : layer.objects) addText(objects, "obj", writeObjectXml(folder, dir, layer.name, o));
    addText(lroot, "speedLerpAnimation", std::to_string(layer.speedLerpAnimation));
    // An explicit layer file is taken from the data root, not from `dir`. It moves only the
    // layer's own XML; the objects still go to "objects/<layer name>/" below the scene's folder.
    const std::string layerFile = layer.file.empty() ? dir + "layers/" + layer.name + ".xml" : layer.file;
    save(layerDoc, folder.prepare(layerFile));
    addText(layers, "layer", layerFile);
  }
  save(doc, folder.prepare(scene.xmlPath));
}

namespace {

// Builds the attributes that the three sequence kinds share. The element has no parent yet, so the
// caller must link it into a document after adding its points.
TiXmlElement* sequenceElement(const char* kind, const std::string& name, bool repeat, float speed, float scale) {
  TiXmlElement* seq = new TiXmlElement(kind);
  seq->SetAttribute("name", name);
  seq->SetAttribute("repeat", repeat ? "1" : "0");
  seq->SetAttribute("speed", number(speed));
  seq->SetAttribute("scale", number(scale));
  seq->SetAttribute("autoStart", "0");
  return seq;
}

}  // namespace

void writeAnimationFile(const ContentFolder& folder, const std::string& path,
                        const std::vector<AnimationDesc>& animations, const std::vector<AnimationDesc2D>& animations2D,
                        const std::vector<AnimationDesc3D>& animations3D) {
  TiXmlDocument doc;
  // The sequences are linked straight to the document. TinyXML accepts several top-level elements,
  // which a strict XML parser would refuse.
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (const AnimationDesc& a : animations) {
    TiXmlElement* seq = sequenceElement("animationSeq", a.name, a.repeat, a.speed, a.scale);
    // KeyPoint(255, 0) followed by KeyPoint(0, 0.5f) gives value "255" at time "0" and value "0"
    // at time "0.5". Note the argument order: KeyPoint takes the value first, while the 2D and 3D
    // points take the time first.
    for (const KeyPoint& p : a.points) {
      TiXmlElement* point = new TiXmlElement("point");
      point->SetAttribute("value", number(p.value));
      point->SetAttribute("time", number(p.time));
      point->SetAttribute("interp", p.interp);
      seq->LinkEndChild(point);
    }
    doc.LinkEndChild(seq);
  }
  for (const AnimationDesc2D& a : animations2D) {
    TiXmlElement* seq = sequenceElement("animationSeq2D", a.name, a.repeat, a.speed, a.scale);
    for (const KeyPoint2D& p : a.points) {
      TiXmlElement* point = new TiXmlElement("point");
      point->SetAttribute("time", number(p.time));
      point->SetAttribute("x", number(p.x));
      point->SetAttribute("y", number(p.y));
      // The file has a curve attribute for each axis, the description only one, so the same name
      // is repeated.
      point->SetAttribute("interpX", p.interp);
      point->SetAttribute("interpY", p.interp);
      seq->LinkEndChild(point);
    }
    doc.LinkEndChild(seq);
  }
  for (const AnimationDesc3D& a : animations3D) {
    TiXmlElement* seq = sequenceElement("animationSeq3D", a.name, a.repeat, a.speed, a.scale);
    for (const KeyPoint3D& p : a.points) {
      TiXmlElement* point = new TiXmlElement("point");
      point->SetAttribute("time", number(p.time));
      point->SetAttribute("x", number(p.x));
      point->SetAttribute("y", number(p.y));
      point->SetAttribute("z", number(p.z));
      point->SetAttribute("interpX", p.interp);
      point->SetAttribute("interpY", p.interp);
      point->SetAttribute("interpZ", p.interp);
      seq->LinkEndChild(point);
    }
    doc.LinkEndChild(seq);
  }
  save(doc, folder.prepare(path));
}

// Nests each camera as location, controls and postFX, with the depth-of-field values inside
// postFX. Cameras keep the order of the given list, and an empty list still gives a file with an
// empty "cameras" root.
void writeCameraFile(const ContentFolder& folder, const std::string& path, const std::vector<CameraDesc>& cameras) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("cameras");
  doc.LinkEndChild(root);
  // Makes the <tag value="..."/> form used for single numbers; name and description are written as
  // element text instead.
  auto valued = [](TiXmlNode* parent, const char* tag, float value) {
    TiXmlElement* e = new TiXmlElement(tag);
    e->SetAttribute("value", number(value));
    parent->LinkEndChild(e);
  };
  for (const CameraDesc& c : cameras) {
    TiXmlElement* camera = new TiXmlElement("camera");
    root->LinkEndChild(camera);
    addText(camera, "name", c.name);
    addText(camera, "description", c.description);
    valued(camera, "fov", c.fov);
    TiXmlElement* location = new TiXmlElement("location");
    camera->LinkEndChild(location);
    addVec(location, "position", c.position);
    // Exactly one orientation element is written per camera, so the description's other
    // orientation field is ignored. Index 3 of the quaternion is w, which makes the default {0, 0,
    // 0, 1} the identity rotation.
    if (c.useQuaternion) {
      TiXmlElement* q = new TiXmlElement("qOrientation");
      q->SetAttribute("x", number(c.quaternion[0]));
      q->SetAttribute("y", number(c.quaternion[1]));
      q->SetAttribute("z", number(c.quaternion[2]));
      q->SetAttribute("w", number(c.quaternion[3]));
      location->LinkEndChild(q);
    } else {
      addVec(location, "eOrientation", c.euler);
    }
    TiXmlElement* controls = new TiXmlElement("controls");
    camera->LinkEndChild(controls);
    valued(controls, "sensitivity", c.sensitivity);
    valued(controls, "speed", c.speed);
    valued(controls, "rollSpeed", c.rollSpeed);
    TiXmlElement* postFX = new TiXmlElement("postFX");
    camera->LinkEndChild(postFX);
    // The flag goes through the float helper and comes out as "1" or "0". The dof values below are
    // written in either case.
    valued(postFX, "enabled", c.postFX ? 1.0f : 0.0f);
    TiXmlElement* dof = new TiXmlElement("dof");
    postFX->LinkEndChild(dof);
    valued(dof, "focalDistance", c.focalDistance);
    valued(dof, "focalRange", c.focalRange);
    valued(dof, "blurAmount", c.blurAmount);
  }
  save(doc, folder.prepare(path));
}
