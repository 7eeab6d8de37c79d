#pragma once
// Sample content of the colouring game, under "games_data/Coloring/": the
// game scene "layers.xml" (backdrop, menu, the twelve paint pots, the brush,
// the win screen, fireflies, badges and 23 pictures), its animation
// templates, the standalone progress bar and region labels, the painting
// list, one index map per picture drawn from the same rectangles as the
// picture's regions (one written with CR LF line ends), the strip's pictures
// (six pictures and one file that is no picture) with their tap animation,
// and the success text's font "games_data/label.ttf".
//
// Every picture's regions are white rectangles that the game tints; a
// region's "paintingColor" is one of the twelve paints. The first region of
// every picture is the same red rectangle (layout 520..959 x 120..479), so a
// test knows where to paint whatever picture the game picks. The picture
// "fish" has one region painted from the start ("static").

#include "tools/content/ContentBuild.h"

void writeColoringContent(ContentBuild& build);
