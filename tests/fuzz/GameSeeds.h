#pragma once
// The seed corpora of the fuzz targets of the games' own files (textures,
// models, saved games, robot maps, sprite frames, effect settings, lesson
// scripts, lesson lists), written the way the games and their content tools
// write them, and of the pictures a teacher brings (BMP files of the kinds
// image editors write).
// seed_corpus_test.cpp checks them against tests/fuzz/corpus/.

#include <map>
#include <string>

namespace fuzz_seeds {

using Seeds = std::map<std::string, std::string>;  // file name to bytes

Seeds tgaImageSeeds();
Seeds bmpImageSeeds();
Seeds objModelSeeds();
Seeds savedGameSeeds();
Seeds robotMapSeeds();
Seeds animatedSpriteSeeds();
Seeds effectSettingsSeeds();
Seeds lessonScriptSeeds();
Seeds cardTableSeeds();

}  // namespace fuzz_seeds
