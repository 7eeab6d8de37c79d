/*
 * Lists the bold path first, because copyFirstExisting takes the first file that exists.
 */
#include "tools/content/BoldFont.h"

void copyBoldFont(const ContentFolder& folder, const std::string& relative) {
  folder.copyFirstExisting(relative, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}
