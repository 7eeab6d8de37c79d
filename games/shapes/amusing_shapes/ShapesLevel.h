#pragma once
// The series of levels of the amusing shapes game, made at once from the
// object names of the game scene when play starts, for the chosen mode.
//
// A level names the boxes that ride in on the conveyor and the covers the
// child gets to place. Names in the covers layer are of two kinds: an
// underscored name ("circle-red_cat") counts for the win, its suffix is the
// text after its first "_" ("cat"); a plain name ("cat2") does not count.
//
// The series is played from the back: the current level is always the last
// one of the list (finishing a level removes it).
//
// Short content: a level whose group of names (the level index pattern)
// would reach outside its list is not made, so a series may have fewer
// levels than its mode's six or five, or none.
//
// Randomness comes from the toolkit's seeded sources (ofShuffle,
// tesmira::randomInt), so a seeded test repeats a series exactly.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace shapes::amusing_shapes {

struct ShapesLevel {
  std::vector<std::string> boxNames;
  std::vector<std::string> itemNames;
};

// Every k-element subset of positions 0..n-1: a mask of n flags starts with
// the last k set and steps through its lexicographic next permutations
// (clear before set) until it comes back to the start; each mask, the first
// included, gives its set positions in increasing order. Nothing for k < 0
// or k > n.
void forEachSubset(int n, int k, const std::function<void(const std::vector<int>&)>& visit);

// The text after the first "_" (the whole name when it has none).
std::string suffixOf(const std::string& name);

// The admissible k-sets of the candidates as positions into them, k per set,
// in mask order: a mask contributes nothing when the suffix of one of its
// names occurs in a name taken before it in that mask. Every set is kept:
// for a few dozen names, not for the game (patternSets).
std::vector<int> admissibleSets(const std::vector<std::string>& candidates, int k);
// The same as names, appended to `result` as one flat list.
void collectItemSets(std::vector<std::string>& result, const std::vector<std::string>& candidates, int k);

// The sets a series takes out of the admissible k-sets. The level index
// pattern of six levels reaches only the first three and the last three
// sets in mask order, so only those are searched for, from either end,
// never listing or stepping through the sets between them; `sets` then
// holds the first three and the last three (the last one last), or all of
// them when there are fewer than three, and the pattern over `sets` gives
// each level what it gives over the full list.
//
// The names come from content, so the search is bounded: each search of
// an end stops after kSearchBudget steps. Up to 24 names it always finishes
// within them (there are fewer steps to take); with more names it runs out
// only where admissible sets are rare among the masks. Then up to six
// different admissible sets are drawn from the (already shuffled) names
// instead, looking at no more than kDrawBudget names, and `sampled` says
// so.
constexpr std::size_t kSearchBudget = 1000000;
constexpr std::size_t kDrawBudget = 64 * 4096;
struct PatternSets {
  std::vector<std::vector<int>> sets;  // positions into the names, increasing
  std::size_t examined = 0;            // steps taken, searches and draws together
  bool sampled = false;
};
PatternSets patternSets(const std::vector<std::string>& candidates, int k);

// Where level `level` takes its group of `group` names in a flat list of
// `size` names: group x (level / 2) for an even level, size - group x
// ((level + 1) / 2) for an odd one (first, last, second, second-to-last...).
// -1 when the group would reach outside the list.
long groupStart(std::size_t size, int group, int level);

// The names of the two scene layers a series is made from.
struct SeriesNames {
  std::vector<std::string> boxes;   // the mode's box layer, in file order
  std::vector<std::string> covers;  // the covers layer, in file order
};

// Six levels of three boxes each out of the 3-sets of the (shuffled) boxes,
// and six underscored covers each (both picked as patternSets picks). Left
// in making order: play starts with the sixth.
std::vector<ShapesLevel> makeShapeLevels(SeriesNames names);
// Six levels of four boxes each out of the first twelve (shuffled) boxes,
// every one with all underscored covers; reversed, so play starts with the
// first made.
std::vector<ShapesLevel> makeColorLevels(SeriesNames names);
// Five levels with every box, six underscored covers each and plain covers
// out of six groups of four (each group shuffled within itself); reversed.
std::vector<ShapesLevel> makeItemsLevels(SeriesNames names);
// By mode text: "shape", "color", "items"; any other text makes nothing.
std::vector<ShapesLevel> makeLevels(const std::string& mode, SeriesNames names);

}  // namespace shapes::amusing_shapes
