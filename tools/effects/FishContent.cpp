#include "tools/effects/FishContent.h"

#include <string>

#include "tools/content/Placeholder.h"
#include "tools/content/SoundContent.h"
#include "tools/effects/PaintContent.h"

void writeFishContent(ContentBuild& build) {
  const ContentFolder& folder = build.folder();
  writeEffectShaders(folder);
  // The paint content writes the same text to the same path, so both can go into one data folder
  // in either order.
  writeWaterSettings(folder, "Fish/water.xml");

  // Both full-screen pictures have the native size given in Fish/settings.xml below.
  writePlaceholderImage(folder.prepare("Fish/background.jpg"), 1920, 1080, "Пруд", Rgba{40, 120, 150, 255},
                        PlaceholderShape::Rectangle);
  writePlaceholderImage(folder.prepare("Fish/load.jpg"), 1920, 1080, "Загрузка", Rgba{20, 40, 60, 255},
                        PlaceholderShape::Rectangle);
  // Six frames of an orange fish whose shade pulses; one yellow fish.
  const unsigned char shades[] = {255, 240, 225, 210, 225, 240};
  // Only the red part changes, in steps of 15: down from 255 to 210 and back up to 240. The step
  // from the last frame to the first is also 15, so the loop has no jump. The count must match the
  // length of shades.
  for (int i = 0; i < 6; ++i) {
    writePlaceholderImage(folder.prepare("Fish/fish/swim/f" + std::to_string(i) + ".png"), 128, 64, "",
                          Rgba{shades[i], 120, 30, 255}, PlaceholderShape::Rounded);
  }
  writePlaceholderImage(folder.prepare("Fish/fish/still.png"), 128, 64, "", Rgba{250, 220, 40, 255},
                        PlaceholderShape::Rounded);

  // The first texture is the folder filled by the loop above. The single picture lies beside that
  // folder, not in it, or it would be one more file among the swimming frames.
  folder.writeText("Fish/boids.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<boids>\n"
                   "  <num_boids>14</num_boids>\n"
                   "  <gui_boids_mode>97</gui_boids_mode>\n"
                   "  <textures>Fish/fish/swim</textures>\n"
                   "  <textures>Fish/fish/still.png</textures>\n"
                   "  <gui_boids_vel>12</gui_boids_vel>\n"
                   "  <gui_boids_vel_free>3</gui_boids_vel_free>\n"
                   "  <gui_boids_too_close>20</gui_boids_too_close>\n"
                   "  <gui_boids_too_close_free>1</gui_boids_too_close_free>\n"
                   "  <gui_boids_sight>100</gui_boids_sight>\n"
                   "  <gui_blend_mode>0</gui_blend_mode>\n"
                   "  <gui_size>0.06</gui_size>\n"
                   "  <gui_size_random>0.8</gui_size_random>\n"
                   "  <gui_animation_speed>0.001</gui_animation_speed>\n"
                   "</boids>\n");
  // The settings stand side by side without a common root element, which TinyXML accepts though
  // strict XML does not. Wrapping them in one would change the path to each key.
  folder.writeText("Fish/settings.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<native_width>1920</native_width>\n"
                   "<native_height>1080</native_height>\n"
                   "<background>Fish/background.jpg</background>\n"
                   "<load>Fish/load.jpg</load>\n"
                   "<fish_path>Fish/boids.xml</fish_path>\n"
                   "<water_path>Fish/water.xml</water_path>\n");

  writeToneFile(folder.prepare("Fish/background_sound.mp3"), 220, 1500, 0.2);
  writeToneFile(folder.prepare("Fish/water1_sound.mp3"), 660, 400);
  writeToneFile(folder.prepare("Fish/water2_sound.mp3"), 880, 300);
}
