#include "tools/launcher/LauncherContent.h"

#include "tools/content/Placeholder.h"

void writeLauncherContent(const ContentFolder& folder) {
  // The background fills the 670 x 410 window; the progress bar is as wide
  // as the window, so at full progress it lies exactly across it.
  writePlaceholderImage(folder.prepare("launcher/bg1.jpg"), 670, 410, " ", Rgba{236, 232, 224, 255},
                        PlaceholderShape::Rectangle);
  writePlaceholderImage(folder.prepare("launcher/progressbar_shadow.jpg"), 670, 24, " ",
                        Rgba{120, 170, 230, 255}, PlaceholderShape::Rectangle);
  // The skip button is drawn at (182, 300), centred in the window.
  writePlaceholderImage(folder.prepare("launcher/skip.png"), 306, 60, "Пропустить", Rgba{250, 250, 250, 255});
  writePlaceholderImage(folder.prepare("launcher/skip_h.png"), 306, 60, "Пропустить", Rgba{255, 200, 120, 255});
  // The light face stands in for the screen's font; at its small sizes the
  // extra-light one would hardly be readable.
  folder.copyFirstExisting("launcher/HelveticaNeueCyr-Light.otf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
}
