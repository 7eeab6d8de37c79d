/*
 * Writes the puzzle game's content: a loading scene, a game scene with its menu, game, add-image
 * and sound layers, the animation file, the carousel's small pictures and font, and six drawn
 * sample pictures with thumbnails. The layer functions just describe objects; the picture files
 * for two of the layers are made on the way to writeScene, because their object names clash. The
 * sample pictures are computed pixel by pixel, saved in two sizes and then given fixed file times,
 * which must come after saving. The writers share the content folder and no other state.
 */
#include "tools/pictures/PuzzlesContent.h"

#include <cmath>
#include <sys/stat.h>
#include <fcntl.h>
#include <string>
#include <vector>

#include "ofImage.h"
#include "ofPixels.h"
#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/SceneContent.h"

namespace puzzles_content {
namespace {

// Used for the loading scene and for both backdrops of the main menu.
const char* const kType = "puzzles";

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "Puzzles/load.xml", kType, " ", Rgba{250, 220, 90, 255}, Rgba{250, 120, 40, 255});
}

LayerDesc mainMenuLayer() {
  LayerDesc menu("main_menu");
  // Stays visible from the start under its own name, so the menu has a backdrop before the second
  // one appears.
  menu.objects.push_back(backdropObject(kType));
  // The same picture again, renamed "background" and transparent at first. As it matches the one
  // below, fading it in over that one leaves the look of the frame unchanged.
  ObjectDesc background = backdropObject(kType);
  background.name = "background";
  menu.objects.push_back(transparent(background));
  // The arrows mirror each other: this one starts 30 px from the left edge, the other ends at 1780
  // + 110 = 1890, 30 px from the right edge.
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("button_left_arrow", 30, 190, 110, 140,
                                                            Rgba{250, 200, 60, 255}), "<")));
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("button_right_arrow", 1780, 190, 110, 140,
                                                            Rgba{250, 200, 60, 255}), ">")));
  // The level choice: a highlight behind each level's label; only the
  // highlights are the selectors.
  const char* const levels[] = {"very_easy", "easy", "medium", "hard"};
  // Paired with `levels` by index. A new level needs an entry in both arrays, a higher loop count
  // and a new spacing.
  const char* const labels[] = {"2 × 2", "3 × 3", "4 × 4", "6 × 6"};
  for (int i = 0; i < 4; ++i) {
    // Gives 390, 690, 990 and 1290. The last label ends at 1530, so the row keeps 390 px free on
    // both sides.
    const float x = 390.0f + 300.0f * static_cast<float>(i);
    // Added before its label so that it lies behind it. It is 10 px larger on each side (260 x 120
    // against 240 x 100), which leaves a visible border when it is shown.
    menu.objects.push_back(transparent(labelled(ObjectDesc::image(std::string("level_selector_") + levels[i], x - 10,
                                                                  510, 260, 120, Rgba{255, 230, 90, 255}),
                                                " ")));
    menu.objects.push_back(labelled(
        ObjectDesc::image(std::string("level_label_") + levels[i], x, 520, 240, 100, Rgba{240, 240, 240, 255}),
        labels[i]));
  }
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("play", 810, 700, 300, 180, Rgba{90, 200, 90, 255}),
                                         "Играть")));
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("sound_on", 100, 880, 150, 150, Rgba{120, 170, 240, 255}),
                                         "Звук", PlaceholderShape::Disc)));
  // Shares the frame of "sound_on" and comes after it, so it covers that button when both are
  // shown.
  menu.objects.push_back(hidden(labelled(ObjectDesc::image("sound_off", 100, 880, 150, 150, Rgba{220, 60, 60, 255}),
                                         "Тихо", PlaceholderShape::Disc)));
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("button_add_image", 400, 900, 280, 120,
                                                            Rgba{170, 140, 230, 255}), "+ картинка")));
  menu.objects.push_back(hidden(labelled(ObjectDesc::button("exit", 1670, 880, 150, 150, Rgba{230, 110, 90, 255}),
                                         "Выход", PlaceholderShape::Disc)));
  return menu;
}

LayerDesc gameLayer() {
  LayerDesc game("game");
  // A blank label, not an empty one: ownPictures writes the object's name on the picture when the
  // label is empty.
  game.objects.push_back(transparent(labelled(ObjectDesc::image("background", 0, 0, 1920, 1080,
                                                                Rgba{60, 70, 110, 255}), " ",
                                              PlaceholderShape::Rectangle)));
  // Mirrors the exit button: 130 px from the left edge here, and 1920 - 1790 = 130 px from the
  // right edge there.
  game.objects.push_back(hidden(labelled(ObjectDesc::button("button_hint", 130, 460, 160, 160, Rgba{250, 220, 90, 255}),
                                         "?", PlaceholderShape::Disc)));
  game.objects.push_back(hidden(labelled(ObjectDesc::button("button_exit_puzzle", 1630, 460, 160, 160,
                                                            Rgba{230, 110, 90, 255}), "Назад",
                                         PlaceholderShape::Disc)));
  // The rays turn behind the "Молодец!" panel, which covers their middle:
  // they carry no words of their own.
  game.objects.push_back(hidden(labelled(ObjectDesc::image("rays_win", 510, 90, 900, 900, Rgba{255, 230, 120, 160}),
                                         " ", PlaceholderShape::Disc)));
  // Has the same centre as the rays, (960, 540), so they turn evenly around it. It has to come
  // after them to cover their middle.
  game.objects.push_back(hidden(labelled(ObjectDesc::image("like_logo", 710, 390, 500, 300, Rgba{90, 200, 90, 255}),
                                         "Молодец!")));
  return game;
}

LayerDesc addLayer() {
  LayerDesc add("add");
  // Shares its name with the background of the game layer but has another colour, one reason why
  // both layers go through ownPictures.
  add.objects.push_back(transparent(labelled(ObjectDesc::image("background", 0, 0, 1920, 1080,
                                                               Rgba{70, 110, 90, 255}), " ",
                                             PlaceholderShape::Rectangle)));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_left_arrow", 30, 730, 110, 140,
                                                           Rgba{250, 200, 60, 255}), "<")));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_right_arrow", 1780, 730, 110, 140,
                                                           Rgba{250, 200, 60, 255}), ">")));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_add_image", 220, 60, 300, 130,
                                                           Rgba{170, 140, 230, 255}), "Открыть")));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_save_image", 220, 240, 300, 130,
                                                           Rgba{90, 200, 90, 255}), "Сохранить")));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_del_image", 1400, 60, 300, 130,
                                                           Rgba{240, 170, 80, 255}), "Удалить")));
  add.objects.push_back(hidden(labelled(ObjectDesc::button("button_exit", 1480, 300, 150, 150,
                                                           Rgba{230, 110, 90, 255}), "Выход",
                                        PlaceholderShape::Disc)));
  // Order matters from here on: this half-transparent sheet covers the whole frame and the buttons
  // above, while the two answers added after it stay on top.
  add.objects.push_back(transparent(labelled(ObjectDesc::image("background_del", 0, 0, 1920, 1080,
                                                               Rgba{20, 20, 30, 190}), "Удалить картинку?",
                                             PlaceholderShape::Rectangle)));
  // The answers stand evenly about the middle, 660 to 900 and 1020 to 1260, and below the centre
  // line of the frame, y = 540.
  add.objects.push_back(hidden(labelled(ObjectDesc::image("no_del", 660, 640, 240, 160, Rgba{230, 110, 90, 255}),
                                        "Нет")));
  add.objects.push_back(hidden(labelled(ObjectDesc::image("yes_del", 1020, 640, 240, 160, Rgba{90, 200, 90, 255}),
                                        "Да")));
  return add;
}

// These objects have no picture to draw, so writeGameScene does not pass this layer through
// ownPictures.
LayerDesc soundsLayer() {
  LayerDesc sounds("sounds");
  sounds.objects.push_back(ObjectDesc::sound("click", 880, 60));
  sounds.objects.push_back(ObjectDesc::sound("background", 330, 400));
  sounds.objects.push_back(ObjectDesc::sound("showPuzzles", 660, 200));
  sounds.objects.push_back(ObjectDesc::sound("win", 990, 400));
  sounds.objects.push_back(ObjectDesc::sound("attach", 520, 90));
  sounds.objects.push_back(ObjectDesc::sound("addImage", 740, 160));
  sounds.objects.push_back(ObjectDesc::sound("delImage", 440, 160));
  return sounds;
}

// The layers share object names ("background", the arrows, the add
// button), and a scene keeps one picture per object name: the game and
// add-image layers' pictures get names of their own.
LayerDesc ownPictures(const ContentFolder& folder, LayerDesc layer) {
  // Works on its own copy of the layer and returns it. The caller has to use the returned layer,
  // as the new file names are set there alone.
  for (ObjectDesc& o : layer.objects) {
    // The layer's name goes in front: "background" becomes "game_background.png" in one layer and
    // "add_background.png" in the other. Names must still be unique within a layer, or the later
    // picture would overwrite the earlier.
    o.fileName = "Puzzles/img/" + layer.name + "_" + o.name + ".png";
    // The scene keeps the relative name, while prepare() gives the path to write to. An empty
    // label falls back to the object's name; a single space counts as a label and keeps the
    // picture free of words.
    writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
  }
  return layer;
}

void writeGameScene(const ContentFolder& folder) {
  SceneDesc game;
  game.xmlPath = "Puzzles/game.xml";
  // The main menu keeps its default picture names; the other two layers with pictures are renamed
  // first, so their file names are set before writeScene reads them.
  game.layers = {mainMenuLayer(), ownPictures(folder, gameLayer()), ownPictures(folder, addLayer()), soundsLayer()};
  writeScene(folder, game);
}

// Show curves grow 0 -> 1 after a delay, hide curves shrink 1 -> 0; timers
// count only by their length. The add-image screen moves the carousel in
// when its "showExit" ends and takes taps when its "showRightArrowButton"
// ends, so the right arrow comes last; the main menu takes taps when
// "showAddImage" ends.
void writeAnimations(const ContentFolder& folder) {
  // The argument order differs: grow takes a delay and then a length, while shrink and timer take
  // just a length.
  const auto grow = growAnimation;
  const auto shrink = shrinkAnimation;
  const auto timer = timerAnimation;
  // Delay plus length gives the end of a show curve: "showExit" ends at 0.45, "showAddImage" at
  // 0.5 and "showRightArrowButton" at 0.55. A changed delay must keep the right arrow behind the
  // exit button. Key points are value first, then time, so repeated values are pauses:
  // "selectvEasyLevel" stays at 0 until 0.3 before it rises to 255, and "showLogo" holds 1 from
  // 0.5 to 1.8.
  writeAnimationFile(
      folder, "Puzzles/animations.xml",
      {AnimationDesc("showBackgroundMainMenu", {KeyPoint(0, 0), KeyPoint(255, 0.4f)}),
       grow("showPlay", 0.1f, 0.3f), shrink("hidePlay", 0.25f), timer("showImagesTape", 0.2f),
       grow("showLeftArrowButton", 0.05f, 0.3f), shrink("hideLeftArrowButton", 0.25f),
       grow("showHintButton", 0.1f, 0.3f), shrink("hideHintButton", 0.25f),
       grow("showExitGamePuzzleButton", 0.1f, 0.3f), shrink("hideExitGamePuzzleButton", 0.25f),
       timer("soundShowExitGamePuzzleButton", 0.3f), grow("showRightArrowButton", 0.25f, 0.3f),
       shrink("hideRightArrowButton", 0.25f), grow("showExit", 0.15f, 0.3f), shrink("hideExit", 0.25f),
       grow("showSound", 0, 0.3f), shrink("hideSound", 0.3f), grow("showAddImage", 0.2f, 0.3f),
       shrink("hideAddImageButton", 0.25f),
       AnimationDesc("selectvEasyLevel", {KeyPoint(0, 0), KeyPoint(0, 0.3f), KeyPoint(255, 0.5f)}),
       AnimationDesc("clickButton", {KeyPoint(1, 0), KeyPoint(0.85f, 0.08f), KeyPoint(1, 0.2f)}),
       timer("soundShowHintButton", 0.3f), timer("soundShowSound", 0.2f), timer("soundShowPlay", 0.35f),
       timer("soundShowExit", 0.4f), timer("soundShowAddImage", 0.45f), timer("soundShowvEasySelectButton", 0.5f),
       timer("showSoundLeftArrowButton", 0.25f), timer("showSoundRightArrowButton", 0.3f),
       shrink("hideButtonDelete", 0.2f),
       AnimationDesc("showLogo", {KeyPoint(0, 0), KeyPoint(1, 0.5f, "EASE_OUT"), KeyPoint(1, 1.8f)}),
       shrink("hideLogo", 0.4f), grow("showPuzzleElement", 0, 0.5f)});
}

// A picture of its own for each sample: a sky and ground in two colours, a
// sun and a house, so that every piece of a cut picture differs.
ofPixels samplePicture(int index, int side) {
  struct Scheme {
    unsigned char sky[3], ground[3], thing[3];
  };
  const Scheme schemes[] = {{{120, 190, 250}, {90, 170, 80}, {250, 210, 60}},
                            {{30, 40, 90}, {40, 80, 140}, {240, 240, 200}},
                            {{250, 180, 120}, {200, 120, 70}, {200, 40, 40}},
                            {{170, 220, 250}, {240, 240, 250}, {240, 120, 30}},
                            {{200, 160, 230}, {120, 90, 170}, {250, 250, 120}},
                            {{140, 230, 200}, {60, 140, 120}, {250, 90, 150}}};
  // Colours repeat after six, but the sun and the horizon below use the index itself. The index
  // must not be negative, since the remainder would be negative too.
  const Scheme& s = schemes[index % 6];
  ofPixels pixels;
  pixels.allocate(side, side, 3);
  // The sun moves right by a tenth of the side per index, from 0.25 for index 0 to 0.75 for index
  // 5. From about index 7 on it would run over the right edge.
  const float sunX = side * (0.25f + 0.1f * static_cast<float>(index)), sunY = side * 0.25f, sunR = side * 0.12f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The horizon is a wave around 0.62 of the side, 0.05 up or down; for 1068 px that is
      // between about 609 and 716. The index shifts the wave, so the pictures differ in outline as
      // well as colour.
      const bool ground = y > side * 0.62f + std::sin(x * 0.01f + index) * side * 0.05f;
      const unsigned char* c = ground ? s.ground : s.sky;
      // Rises from 0.75 in the top row to just under 1 in the bottom row, so the products below
      // cannot exceed 255. A sky value of 120 becomes 90 at the top. This gradient makes plain
      // areas of sky differ from row to row.
      const float shade = 0.75f + 0.25f * static_cast<float>(y) / static_cast<float>(side);
      unsigned char rgb[3] = {static_cast<unsigned char>(c[0] * shade), static_cast<unsigned char>(c[1] * shade),
                              static_cast<unsigned char>(c[2] * shade)};
      const float dx = x - sunX, dy = y - sunY;
      // Compares squared distances, which saves a square root for every pixel.
      const bool sun = dx * dx + dy * dy < sunR * sunR;
      const bool house = x > side * 0.55f && x < side * 0.85f && y > side * 0.5f && y < side * 0.8f;
      // A triangle with its tip at (0.7, 0.35) of the side. It widens by one pixel on either side
      // per row and reaches a half width of 0.15 at y = 0.5, exactly the house's 0.55 to 0.85. The
      // roof takes the row at 0.5 and the house starts below it, so they neither overlap nor leave
      // a gap.
      const bool roof = y <= side * 0.5f && y > side * 0.35f &&
                        std::fabs(x - side * 0.7f) < (y - side * 0.35f) * 1.0f;
      const bool window = x > side * 0.63f && x < side * 0.72f && y > side * 0.58f && y < side * 0.67f;
      if (sun || house || roof) {
        // Sun, house and roof replace the shaded background with a flat colour. The roof is tested
        // first and takes half the value, 250 becoming 125, so it stands out from the wall and
        // wins where the sun touches it.
        for (int k = 0; k < 3; ++k) rgb[k] = roof ? static_cast<unsigned char>(s.thing[k] / 2) : s.thing[k];
      }
      // Comes last because the window lies inside the house and has to paint over its colour.
      if (window) rgb[0] = rgb[1] = rgb[2] = 40;
      pixels.setColor(x, y, ofColor(rgb[0], rgb[1], rgb[2]));
    }
  }
  return pixels;
}

// Six pictures and their thumbnails, written oldest first (their
// modification times an hour apart, so the carousel shows them in order).
void writeSampleStore(const ContentFolder& folder) {
  // The carousel shows each name (less its extension and the no-delete
  // mark) under its picture: they are the child's words. They sort as their
  // times do (byte for byte, as UTF-8), so a copy that loses the times (a
  // plain copy of the data folder) still lists them alike.
  const char* const names[] = {"Закат_quarngames_no_delete.png", "Зима.png", "Луг.png",
                               "Мята_quarngames_no_delete.png", "Ночь.png", "Сирень.png"};
  // A fixed start instead of the clock gives the files the same times in every build.
  const time_t base = 1704067200;  // 2024-01-01 00:00 UTC
  for (int i = 0; i < 6; ++i) {
    // Matches the colours to the names by position: 2, the orange sky, goes with "Закат" (sunset),
    // and 1, the dark one, with "Ночь" (night). Each scheme appears once, so no two pictures are
    // alike; a reordered name has to take its number along.
    const int schemes[] = {2, 3, 0, 5, 1, 4};
    const ofPixels picture = samplePicture(schemes[i], 1068);
    // A copy, because resize changes the pixels in place and the full picture is still to be
    // saved. Both sizes are square, so nothing is stretched.
    ofPixels thumbnail = picture;
    thumbnail.resize(350, 350, OF_INTERPOLATE_BICUBIC);
    // The picture and its thumbnail have the same file name in two folders; the name is what links
    // them.
    const std::string pictureFile = folder.prepare(std::string("Puzzles/sample_store/images/") + names[i]);
    const std::string thumbnailFile = folder.prepare(std::string("Puzzles/sample_store/images_thumbnail/") + names[i]);
    ofSaveImage(picture, pictureFile);
    ofSaveImage(thumbnail, thumbnailFile);
    timespec times[2];
    // Sets access and modification time alike. The last picture, i = 5, gets base + 18000, which
    // is 05:00 UTC, the newest of the six.
    times[0].tv_sec = times[1].tv_sec = base + 3600 * i;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    // Has to come after ofSaveImage, since writing a file sets its modification time to the
    // present. The thumbnail gets the same time as its picture, so both folders sort alike.
    utimensat(AT_FDCWD, pictureFile.c_str(), times, 0);
    utimensat(AT_FDCWD, thumbnailFile.c_str(), times, 0);
  }
}

// The selection frame is drawn 21 px above the thumbnail, and the carousel
// clips its row 10 px above the thumbnails: the frame's visible ring keeps a
// transparent margin of 12 px, so it shows whole (10 px around the thumbnail).
void writeSelectionFrame(const std::string& path) {
  // The ring inside is 370 x 368. With the frame 21 px above the thumbnail, the ring's top edge is
  // 21 - 12 = 9 px above it, within the 10 px the carousel leaves visible. A smaller margin would
  // let the clipping cut into the ring.
  constexpr int kWidth = 394, kHeight = 392, kMargin = 12;
  // The target path also serves as a scratch file: the ring is written there, read back, and
  // replaced by the padded frame at the end.
  writePlaceholderImage(path, kWidth - 2 * kMargin, kHeight - 2 * kMargin, " ", Rgba{250, 210, 60, 255},
                        PlaceholderShape::Rounded);
  ofPixels ring;
  ofLoadImage(ring, path);
  ofPixels frame;
  frame.allocate(kWidth, kHeight, 4);
  for (int y = 0; y < ring.getHeight(); ++y) {
    // Moves the ring by the margin: its pixel (0, 0) goes to (12, 12) and its last, (369, 367), to
    // (381, 379), which leaves 12 px on the far sides too. The ring must not be larger than the
    // frame less both margins, or the copy would run past the edge.
    for (int x = 0; x < ring.getWidth(); ++x) frame.setColor(x + kMargin, y + kMargin, ring.getColor(x, y));
  }
  ofSaveImage(frame, path);
}

void writeCarouselParts(const ContentFolder& folder) {
  writeSelectionFrame(folder.prepare("Puzzles/content/selectImage.png"));
  writePlaceholderImage(folder.prepare("Puzzles/content/delete.png"), 64, 64, "X", Rgba{220, 50, 50, 255},
                        PlaceholderShape::Disc);
  writePlaceholderImage(folder.prepare("Puzzles/content/1.png"), 56, 56, "1", Rgba{250, 250, 250, 255},
                        PlaceholderShape::Disc);
  // Whichever font is copied lands under this one name, so the candidates can change without
  // touching the target. The sample names are Cyrillic, and both listed fonts contain those
  // letters; a replacement needs them as well.
  folder.copyFirstExisting("Puzzles/font/a_Futurica Regular.ttf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
}

}  // namespace
}  // namespace puzzles_content

void writePuzzlesContent(ContentBuild& build) {
  using namespace puzzles_content;
  // The steps hand nothing to each other but the folder. Within writeGameScene and
  // writeSampleStore, though, the order of the calls matters.
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  writeGameScene(folder);
  writeAnimations(folder);
  writeCarouselParts(folder);
  writeSampleStore(folder);
}
