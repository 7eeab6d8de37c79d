#include "games/shapes/amusing_shapes/ShapesLevel.h"

#include <algorithm>

#include "app/helpers/randomInt.h"
#include "ofRandom.h"

namespace shapes {

namespace {

// The next lexicographic permutation of a mask of 0s and 1s; false (and the
// mask back at its first, sorted order) after the last one.
bool nextMask(std::vector<char>& mask) {
  const int n = static_cast<int>(mask.size());
  int i = n - 2;
  while (i >= 0 && mask[i] >= mask[i + 1]) --i;
  if (i < 0) {
    std::reverse(mask.begin(), mask.end());
    return false;
  }
  int j = n - 1;
  while (mask[j] <= mask[i]) --j;
  std::swap(mask[i], mask[j]);
  std::reverse(mask.begin() + i + 1, mask.end());
  return true;
}

template <class Visit>
void walkSubsets(int n, int k, Visit&& visit) {
  if (k < 0 || k > n) return;
  std::vector<char> mask(static_cast<std::size_t>(n), 0);
  std::fill(mask.end() - k, mask.end(), 1);
  std::vector<int> positions(static_cast<std::size_t>(k));
  do {
    int taken = 0;
    for (int p = 0; p < n; ++p) {
      if (mask[p]) positions[taken++] = p;
    }
    visit(positions);
  } while (nextMask(mask));
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> underscored(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) {
    if (contains(n, "_")) out.push_back(n);
  }
  return out;
}

// The group of `group` names that level `level` takes out of `list`; false
// when it reaches outside.
bool takeGroup(const std::vector<std::string>& list, int group, int level, std::vector<std::string>& out) {
  const long start = groupStart(list.size(), group, level);
  if (start < 0) return false;
  out.insert(out.end(), list.begin() + start, list.begin() + start + group);
  return true;
}

// The same out of admissible sets kept as positions into `names`.
bool takeSet(const std::vector<int>& sets, const std::vector<std::string>& names, int level,
             std::vector<std::string>& out) {
  constexpr int kSet = 6;
  const long start = groupStart(sets.size(), kSet, level);
  if (start < 0) return false;
  for (int i = 0; i < kSet; ++i) out.push_back(names[static_cast<std::size_t>(sets[static_cast<std::size_t>(start + i)])]);
  return true;
}

}  // namespace

void forEachSubset(int n, int k, const std::function<void(const std::vector<int>&)>& visit) {
  walkSubsets(n, k, visit);
}

std::string suffixOf(const std::string& name) {
  const std::size_t underscore = name.find('_');
  return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

std::vector<int> admissibleSets(const std::vector<std::string>& candidates, int k) {
  const int n = static_cast<int>(candidates.size());
  // clash[a * n + b]: the suffix of b occurs in the name a.
  std::vector<char> clash(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int b = 0; b < n; ++b) {
    const std::string suffix = suffixOf(candidates[b]);
    for (int a = 0; a < n; ++a) clash[static_cast<std::size_t>(a * n + b)] = contains(candidates[a], suffix);
  }
  std::vector<int> sets;
  walkSubsets(n, k, [&](const std::vector<int>& positions) {
    for (int later = 1; later < k; ++later) {
      for (int earlier = 0; earlier < later; ++earlier) {
        if (clash[static_cast<std::size_t>(positions[earlier] * n + positions[later])]) return;
      }
    }
    sets.insert(sets.end(), positions.begin(), positions.end());
  });
  return sets;
}

void collectItemSets(std::vector<std::string>& result, const std::vector<std::string>& candidates, int k) {
  for (int position : admissibleSets(candidates, k)) result.push_back(candidates[static_cast<std::size_t>(position)]);
}

long groupStart(std::size_t size, int group, int level) {
  if (group <= 0 || level < 0) return -1;
  const long count = static_cast<long>(size);
  const long start = level % 2 == 0 ? group * (level / 2) : count - group * ((level + 1) / 2);
  return start >= 0 && start + group <= count ? start : -1;
}

std::vector<ShapesLevel> makeShapeLevels(SeriesNames names) {
  ofShuffle(names.boxes.begin(), names.boxes.end());
  std::vector<std::string> triples;
  walkSubsets(static_cast<int>(names.boxes.size()), 3, [&](const std::vector<int>& positions) {
    for (int p : positions) triples.push_back(names.boxes[static_cast<std::size_t>(p)]);
  });
  std::vector<std::string> covers = underscored(names.covers);
  ofShuffle(covers.begin(), covers.end());
  const std::vector<int> sets = admissibleSets(covers, 6);
  std::vector<ShapesLevel> levels;
  for (int level = 0; level < 6; ++level) {
    ShapesLevel made;
    if (takeGroup(triples, 3, level, made.boxNames) && takeSet(sets, covers, level, made.itemNames)) {
      levels.push_back(made);
    }
  }
  return levels;
}

std::vector<ShapesLevel> makeColorLevels(SeriesNames names) {
  std::vector<std::string>& b = names.boxes;
  ofShuffle(b.begin(), b.end());
  static constexpr int kPicks[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11},
                                       {0, 2, 4, 6}, {5, 7, 9, 11}, {1, 3, 8, 10}};
  const std::vector<std::string> covers = underscored(names.covers);
  std::vector<ShapesLevel> levels;
  for (const auto& picks : kPicks) {
    ShapesLevel made;
    made.itemNames = covers;
    bool inside = true;
    for (int p : picks) {
      if (p >= static_cast<int>(b.size())) inside = false;
      else made.boxNames.push_back(b[static_cast<std::size_t>(p)]);
    }
    if (inside) levels.push_back(made);
  }
  std::reverse(levels.begin(), levels.end());
  return levels;
}

std::vector<ShapesLevel> makeItemsLevels(SeriesNames names) {
  std::vector<std::string> u, p;
  for (const std::string& n : names.covers) (contains(n, "_") ? u : p).push_back(n);
  ofShuffle(u.begin(), u.end());
  const std::vector<int> sets = admissibleSets(u, 6);
  // Six groups of four plain covers, each shuffled within itself.
  constexpr int kGroups = 6, kGroup = 4;
  for (int g = 0; g < kGroups && (g + 1) * kGroup <= static_cast<int>(p.size()); ++g) {
    ofShuffle(p.begin() + g * kGroup, p.begin() + (g + 1) * kGroup);
  }
  const bool groupsWhole = static_cast<int>(p.size()) >= kGroups * kGroup;
  std::vector<ShapesLevel> levels;
  for (int level = 0; level < 5; ++level) {
    ShapesLevel made;
    made.boxNames = names.boxes;
    if (!takeSet(sets, u, level, made.itemNames)) continue;
    if (level == 4) {
      made.itemNames.insert(made.itemNames.end(), p.begin(), p.end());
    } else {
      if (!groupsWhole) continue;
      for (int k = 0; k < kGroups; ++k) {
        const auto at = [&](int r) { return p[static_cast<std::size_t>(kGroup * k + r)]; };
        switch (level) {
          case 0: made.itemNames.push_back(at(0)); break;
          case 1: made.itemNames.insert(made.itemNames.end(), {at(1), at(2)}); break;
          case 2: made.itemNames.insert(made.itemNames.end(), {at(3), at(tesmira::randomInt(0, 2))}); break;
          default: made.itemNames.insert(made.itemNames.end(), {at(0), at(1), at(2)}); break;
        }
      }
    }
    levels.push_back(made);
  }
  std::reverse(levels.begin(), levels.end());
  return levels;
}

std::vector<ShapesLevel> makeLevels(const std::string& mode, SeriesNames names) {
  if (mode == "shape") return makeShapeLevels(std::move(names));
  if (mode == "color") return makeColorLevels(std::move(names));
  if (mode == "items") return makeItemsLevels(std::move(names));
  return {};
}

}  // namespace shapes
