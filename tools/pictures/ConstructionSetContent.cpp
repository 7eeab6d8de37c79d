/*
 * Builds the construction set's content in three separate writes: a loading scene, a game scene
 * and an animation file, which share nothing but the content folder. The game scene is a stack of
 * layers added in drawing order, so the ring lies under the barrel, the sample pictures on it and
 * the menu over both. Ring, barrel and pictures are placed by their distance from one common
 * centre. Their radii fit closely together, so a change to one size has to be checked against its
 * neighbours.
 */
#include "tools/pictures/ConstructionSetContent.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/SceneContent.h"
#include "tools/content/StartMenuAnimations.h"

namespace construction_set_content {
namespace {

// Goes to both the loading scene and the backdrop, so the two are made for the same game type.
const char* const kType = "construction_set";
// The middle of the 1920 x 1080 frame. Ring, barrel and sample pictures are placed from it and
// move with it; the menu uses absolute positions and does not.
constexpr float kCentreX = 960, kCentreY = 540;

// The point at `radius` from the barrel's centre, `degrees` clockwise from
// straight up, as the top-left corner of a `size` square centred there.
Vec3 onCircle(float radius, float degrees, int size) {
  // Screen y grows downwards, so the cosine is subtracted to make 0 degrees point up. With radius
  // 237, 90 degrees and size 64, the centre is (1197, 540) and the returned corner is (1165, 508).
  const float a = degrees * static_cast<float>(M_PI) / 180.0f;
  return Vec3{kCentreX + radius * std::sin(a) - size / 2.0f, kCentreY - radius * std::cos(a) - size / 2.0f, 0};
}

// Starts as an image object and then has its type replaced, so one helper makes both plain
// pictures and "opacity_button" objects. `at` is the top-left corner, as onCircle returns it; its
// z is not used.
ObjectDesc disc(const std::string& name, Vec3 at, int size, Rgba fill, const std::string& type) {
  ObjectDesc o = ObjectDesc::image(name, at.x, at.y, size, size, fill);
  o.type = type;
  o.shape = PlaceholderShape::Disc;
  return o;
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "ConstructionSet/load.xml", kType, " ", Rgba{250, 220, 90, 255}, Rgba{250, 120, 40, 255});
}

// The ring: a disc of radius 400 under the barrel, six shapes around it, each
// with its colour button further out, and the two handles the placed shapes
// borrow (invisible in the ring itself).
LayerDesc ringLayer() {
  LayerDesc ring("shape_ring");
  // Added before the shapes, so that they are drawn over it.
  ring.objects.push_back(
      disc("outer_ring", Vec3{kCentreX - 400, kCentreY - 400, 0}, 800, Rgba{235, 225, 200, 255}, "image"));
  ring.objects.back().label = " ";
  struct Shape {
    const char* name;
    PlaceholderShape shape;
  };
  const Shape shapes[] = {{"circle", PlaceholderShape::Disc},     {"square", PlaceholderShape::Rectangle},
                          {"tile", PlaceholderShape::Rounded},    {"ball", PlaceholderShape::Disc},
                          {"block", PlaceholderShape::Rectangle}, {"brick", PlaceholderShape::Rounded}};
  // Taken from the table, but the 60 degree step below is not: it fits six shapes, and a seventh
  // would land on the first one's place.
  const int count = static_cast<int>(std::size(shapes));
  for (int i = 0; i < count; ++i) {
    // Between the barrel's buttons (0, 90, 180, 270 degrees) and clear of them.
    const float angle = 30.0f + 60.0f * static_cast<float>(i);
    // The 0, 0 is a stand-by position; the result of onCircle replaces it below.
    ObjectDesc shape = ObjectDesc::button(shapes[i].name, 0, 0, 76, 76, Rgba{255, 255, 255, 255});
    // A shape centred at radius 330 must clear the barrel's edge at 275. At 90 degrees its near
    // side is at 330 - 38 = 292; at 30 degrees its near corner reaches about 330 - 52 = 278. The
    // far corner ends near 382, still on the disc of radius 400.
    const Vec3 at = onCircle(330, angle, 76);
    shape.pos = at;
    shape.shape = shapes[i].shape;
    shape.label = " ";
    ring.objects.push_back(shape);
    // The button covers radius 361 to 395, so it stays on the disc. The 9 degrees put its centre
    // about 73 px from the shape's centre, enough to miss even a corner of the square. Its name is
    // the shape's name plus "_palette", as in "circle_palette".
    ring.objects.push_back(disc(std::string(shapes[i].name) + "_palette", onCircle(378, angle + 9, 34), 34,
                                Rgba{120, 120, 120, 255}, "opacity_button"));
    // back() is the palette button just added, so this line has to follow that push directly.
    ring.objects.back().label = " ";
  }
  for (const char* handle : {"rotate_button", "scale_button"}) {
    // Both handles get the same place, centred 360 px below the barrel's centre; they start
    // transparent, so the overlap does not show.
    ObjectDesc h = disc(handle, Vec3{kCentreX - 20, kCentreY + 340, 0}, 40, Rgba{60, 60, 60, 255}, "opacity_button");
    // The first letter tells the two names apart: 'r' for "rotate_button", anything else gets the
    // scaling sign. A third handle would need a real lookup.
    ring.objects.push_back(labelled(transparent(h), handle[0] == 'r' ? "↻" : "⇲", PlaceholderShape::Disc));
  }
  return ring;
}

LayerDesc barrelLayer() {
  LayerDesc barrel("barrel");
  // The corner is the centre less half of 550, which gives the barrel its radius of 275.
  ObjectDesc body = disc("barrel_body", Vec3{kCentreX - 275, kCentreY - 275, 0}, 550, Rgba{150, 105, 60, 255}, "image");
  body.label = " ";
  barrel.objects.push_back(body);
  struct Button {
    const char* name;
    float degrees;
    const char* label;
  };
  const Button buttons[] = {{"change_picture_left", 270, "<"},
                            {"change_picture_right", 90, ">"},
                            {"select_shape_top", 0, "▲"},
                            {"select_shape_bottom", 180, "▼"}};
  for (const Button& b : buttons) {
    // A 64 px button centred at radius 237 covers 205 to 269, between the hub (200) and the
    // barrel's edge (275).
    ObjectDesc o = disc(b.name, onCircle(237, b.degrees, 64), 64, Rgba{250, 200, 60, 255}, "opacity_button");
    o.label = b.label;
    barrel.objects.push_back(o);
  }
  return barrel;
}

// A picture to build: its object's name and what it shows in the child's words.
struct Picture {
  const char* name;
  const char* title;
  Rgba fill;
};

// The level becomes part of the layer's name: "easy" gives "pictures_easy".
LayerDesc picturesLayer(const std::string& level, const std::vector<Picture>& pictures) {
  LayerDesc layer("pictures_" + level);
  for (const Picture& p : pictures) {
    // The pictures of both levels share one place in the hub and start transparent. Half the
    // diagonal of a 280 px square is about 198, so the corners just fit inside the hub's radius of
    // 200.
    layer.objects.push_back(
        labelled(transparent(ObjectDesc::image(p.name, kCentreX - 140, kCentreY - 140, 280, 280, p.fill)), p.title));
  }
  return layer;
}

LayerDesc menuLayer() {
  LayerDesc menu("menu");
  // The logo names the game; a name on the backdrop would sit under the
  // play button.
  menu.objects.push_back(labelled(ObjectDesc::image("background", 0, 0, 1920, 1080, Rgba{70, 150, 120, 255}), " ",
                                  PlaceholderShape::Rectangle));
  // Appends to `menu` by reference, so the order of the calls is the drawing order. What is added
  // here starts hidden, unlike the background above.
  auto popUp = [&](const ObjectDesc& o) { menu.objects.push_back(hidden(o)); };
  popUp(labelled(ObjectDesc::image("logo", 660, 110, 600, 200, Rgba{250, 220, 90, 255}), "Собери картинку"));
  popUp(labelled(ObjectDesc::button("play", 810, 440, 300, 200, Rgba{90, 200, 90, 255}), "Играть"));
  popUp(labelled(ObjectDesc::button("sound", 160, 820, 160, 160, Rgba{120, 170, 240, 255}), "Звук"));
  // Has the same frame as the "sound" button and comes after it, so it covers the button when both
  // are shown.
  popUp(labelled(ObjectDesc::image("sound_off", 160, 820, 160, 160, Rgba{220, 60, 60, 255}), "Тихо",
                 PlaceholderShape::Disc));
  popUp(labelled(ObjectDesc::button("exit", 1600, 820, 160, 160, Rgba{230, 110, 90, 255}), "Выход"));
  popUp(labelled(ObjectDesc::button("level", 1530, 510, 140, 80, Rgba{240, 240, 240, 255}), "Уровень"));
  return menu;
}

LayerDesc soundsLayer() {
  LayerDesc sounds("sounds");
  sounds.objects.push_back(ObjectDesc::sound("click", 880, 60));
  sounds.objects.push_back(ObjectDesc::sound("background", 330, 400));
  sounds.objects.push_back(ObjectDesc::sound("start_game", 660, 200));
  sounds.objects.push_back(ObjectDesc::sound("shape_created", 990, 90));
  sounds.objects.push_back(ObjectDesc::sound("barrel_show", 520, 160));
  sounds.objects.push_back(ObjectDesc::sound("barrel_hide", 440, 160));
  return sounds;
}

void writeGameScene(const ContentFolder& folder) {
  SceneDesc game;
  game.xmlPath = "ConstructionSet/game.xml";
  LayerDesc backdrop("backdrop");
  backdrop.objects.push_back(backdropObject(kType));
  game.layers.push_back(backdrop);
  game.layers.push_back(ringLayer());
  game.layers.push_back(barrelLayer());
  // The two levels differ in layer name and pictures; object names are different across both, too.
  game.layers.push_back(picturesLayer("easy", {{"house", "Домик", {230, 120, 90, 255}},
                                               {"tree", "Дерево", {90, 170, 90, 255}},
                                               {"boat", "Лодка", {90, 140, 220, 255}}}));
  game.layers.push_back(picturesLayer("hard", {{"castle", "Замок", {170, 150, 200, 255}},
                                               {"train", "Поезд", {220, 180, 80, 255}},
                                               {"robot", "Робот", {140, 160, 170, 255}}}));
  game.layers.push_back(menuLayer());
  game.layers.push_back(soundsLayer());
  writeScene(folder, game);
}

// Show curves grow 0 -> 1, hide curves shrink 1 -> 0 (scales); the delays
// count only by their length; the turn inertias fall from 1 to 0 (a factor on
// the last step); the move inertia blends 0 -> 1.
void writeAnimations(const ContentFolder& folder) {
  // The argument order differs: grow takes a delay and then a length, while shrink and delay take
  // just a length.
  const auto grow = growAnimation;
  const auto shrink = shrinkAnimation;
  const auto delay = timerAnimation;
  // Key points are value first, then time. The ring's turn ends at 0 when shown and starts from 0
  // when hidden, so the two join without a jump; the click curve likewise returns to 1 and leaves
  // the button at its full size.
  std::vector<AnimationDesc> animations = {
      AnimationDesc("clickButton", {KeyPoint(1, 0), KeyPoint(0.85f, 0.1f), KeyPoint(1, 0.25f)}),
      grow("showShapeRingScale", 0, 0.5f),
      AnimationDesc("showShapeRingRotate", {KeyPoint(-90, 0), KeyPoint(0, 0.5f, "EASE_OUT")}),
      shrink("hideShapeRingScale", 0.4f),
      AnimationDesc("hideShapeRingRotate", {KeyPoint(0, 0), KeyPoint(-90, 0.4f, "EASE_IN")}),
      grow("showBarrel", 0, 0.6f),
      delay("soundShowShapeRingDelay", 0.1f),
      delay("soundHideShapeRingDelay", 0.1f)};
  // withAnimations returns the joined list, so the result has to be assigned back before the file
  // is written.
  animations = withAnimations(animations, startMenuAnimations());
  animations = withAnimations(animations,
                              {AnimationDesc("barrelRotateInertia", {KeyPoint(1, 0), KeyPoint(0, 0.8f, "EASE_OUT")}),
                               AnimationDesc("shapeRingRotateInertia", {KeyPoint(1, 0), KeyPoint(0, 0.8f, "EASE_OUT")}),
                               AnimationDesc("barrelMoveInertia", {KeyPoint(0, 0), KeyPoint(1, 0.5f, "EASE_OUT")})});
  writeAnimationFile(folder, "ConstructionSet/animations.xml", animations);
}

}  // namespace
}  // namespace construction_set_content

void writeConstructionSetContent(ContentBuild& build) {
  using namespace construction_set_content;
  // The three writers pass nothing to one another; the folder is their one common input.
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  writeGameScene(folder);
  writeAnimations(folder);
}
