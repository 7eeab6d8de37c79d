/*
 * Holds two compile-time tables of effect type names, a long one and a short one whose four names
 * all occur in the long one too. The entries are views of string literals, so they stay valid for
 * the whole run and need no allocation, and inline gives every source file that includes the
 * header the same arrays. Nothing here ties the two tables together, so a name changed in one must
 * be changed in the other by hand.
 */
#pragma once
// The effect types the factory knows, in the order of its table. The sample
// content generator offers a menu button for each of them.

#include <array>
#include <string_view>

// The size is written out: a name added without raising 22 fails to compile, while a name removed
// without lowering it leaves an empty view at the end.
inline constexpr std::array<std::string_view, 22> kEffectTypes = {"fish",
                                                                  "paint",
                                                                  "particlesDemo",
                                                                  "color_paint",
                                                                  "germs_game",
                                                                  "live_piano_game",
                                                                  "football_game",
                                                                  "funny_balloons_game",
                                                                  "goodies_game",
                                                                  "seasons_game",
                                                                  "right_place_game",
                                                                  "construction_set",
                                                                  "amusing_shapes",
                                                                  "puzzles",
                                                                  "robby",
                                                                  "chess",
                                                                  "checkers",
                                                                  "lab",
                                                                  "frogs",
                                                                  "buttons",
                                                                  "coloring",
                                                                  "guess_sound"};

// The four entries the main menu's first page offers in this edition.
inline constexpr std::array<std::string_view, 4> kMainPageEffects = {"chess", "checkers", "robby", "lab"};
