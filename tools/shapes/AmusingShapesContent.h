#pragma once
// Sample content of the amusing shapes game: its loading scene, the game
// scene, the animation file, the eye file and the cover offsets.
//
// Layout of "AmusingShapes\game.xml" (1920 x 1080): the field in the game's
// own colour and the belt (a 1920-wide strip across the middle), both faded
// in when play starts, the three box layers parked off
// the frame at x 2000, the covers below the frame until they fly in, the
// eye pictures (invisible in their own layer), the start menu on a panel in
// the middle (logo, play, sound switch, exit and the mode knob on its slot
// (1505, 440)), the sounds and the win screen.
//
// Names, so that every level of every mode can be won:
//  - boxes: shapes "circle", "square", "triangle", "star"; twelve colours;
//    items "cat", "dog", "fish", "bird", "frog", "bear";
//  - 24 underscored covers "<shape>-<shape>-<colour>_<item>": four of each
//    item, each with two different shapes (so every cover belongs to a box
//    of any three shapes) and each colour on two covers;
//  - 24 plain covers "<item>1" ... "<item>4", in groups of four per item.
//
// An underscored cover shows what it is sorted by: the roomier of its two
// shapes in its colour with the other inside it, and its item's word on a
// plate below them. One cover of each item has eyes, both inside its outer
// shape.

#include "tools/content/ContentBuild.h"

void writeAmusingShapesContent(ContentBuild& build);
