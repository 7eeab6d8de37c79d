#include "games/shapes/amusing_shapes/ShapesLevel.h"

#include <algorithm>
#include <cstdint>

#include "app/helpers/randomInt.h"
#include "ofRandom.h"
#include "ofStringUtils.h"

namespace shapes::amusing_shapes {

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


// For up to 63 names a mask fits one integer: position p is bit n - 1 - p,
// so the masks in increasing numeric order (the next integer with as many
// bits set) are the masks in lexicographic order.
constexpr int kWideMask = 63;
using Mask = uint64_t;

inline Mask nextWithSameBits(Mask m) {
  const Mask ripple = m + (m & (~m + 1));
  return ripple | (((m ^ ripple) >> 2) >> __builtin_ctzll(m));
}

// Calls visit(mask) for each admissible set, in mask order: a set is out
// when the suffix of one of its names occurs in a name at an earlier
// position of it. False (nothing visited) for more than 63 names.
template <class Visit>
bool walkAdmissibleMasks(const std::vector<std::string>& candidates, int k, Visit&& visit) {
  const int n = static_cast<int>(candidates.size());
  if (n > kWideMask) return false;
  if (k < 0 || k > n) return true;
  // clashes[b]: the bits of the earlier names that contain b's suffix.
  std::vector<Mask> clashes(static_cast<std::size_t>(n), 0);
  for (int b = 0; b < n; ++b) {
    const std::string suffix = suffixOf(candidates[b]);
    for (int a = 0; a < b; ++a) {
      if (ofIsStringInString(candidates[a], suffix)) clashes[b] |= Mask{1} << (n - 1 - a);
    }
  }
  if (k == 0) {
    visit(Mask{0});
    return true;
  }
  const Mask end = Mask{1} << n;
  const bool anyClash = std::any_of(clashes.begin(), clashes.end(), [](Mask c) { return c != 0; });
  for (Mask m = (Mask{1} << k) - 1; m < end; m = nextWithSameBits(m)) {
    bool admissible = true;
    for (Mask rest = m; anyClash && rest != 0 && admissible; rest &= rest - 1) {
      const int b = n - 1 - __builtin_ctzll(rest);
      admissible = (clashes[b] & m) == 0;
    }
    if (admissible) visit(m);
  }
  return true;
}

void maskPositions(Mask m, int n, std::vector<int>& out) {
  for (int p = 0; p < n; ++p) {
    if (m & (Mask{1} << (n - 1 - p))) out.push_back(p);
  }
}

std::vector<std::string> underscored(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) {
    if (ofIsStringInString(n, "_")) out.push_back(n);
  }
  return out;
}

// Whether the set holding positions a < b is out: b's suffix occurs in a.
class SuffixClash {
 public:
  explicit SuffixClash(const std::vector<std::string>& names) : names_(names) {
    suffixes_.reserve(names.size());
    for (const std::string& n : names) suffixes_.push_back(suffixOf(n));
  }
  bool operator()(int a, int b) const {
    return ofIsStringInString(names_[static_cast<std::size_t>(a)], suffixes_[static_cast<std::size_t>(b)]);
  }

 private:
  const std::vector<std::string>& names_;
  std::vector<std::string> suffixes_;
};

struct BoxesNeverClash {
  bool operator()(int, int) const { return false; }
};

// The first `want` admissible k-sets in mask order (ascending) or the last
// ones, last first (descending): a depth-first search over the positions
// that tries a clear flag before a set one (the other way round when
// descending) and never goes on from a prefix that cannot be completed, so
// it meets the sets in mask order without stepping through the masks
// between them. Each node costs one unit of `spent`; false when the budget
// ran out first. `complete` tells whether every set was seen.
template <class Clash>
bool searchSets(int n, int k, const Clash& clash, bool ascending, std::size_t want, std::size_t budget,
                std::size_t& spent, std::vector<std::vector<int>>& found, bool& complete) {
  complete = false;
  if (k < 0 || k > n) {
    complete = true;
    return true;
  }
  struct Node {
    int position;
    int tried;  // options tried at this position: 0, 1 or 2
  };
  std::vector<Node> path{{0, 0}};
  std::vector<int> chosen;
  ++spent;
  const auto leave = [&] {
    const int p = path.back().position;
    path.pop_back();
    if (!chosen.empty() && chosen.back() == p - 1) chosen.pop_back();
  };
  while (!path.empty()) {
    Node& node = path.back();
    const int p = node.position;
    const int left = k - static_cast<int>(chosen.size());
    if (node.tried == 0 && left == 0) {
      found.push_back(chosen);
      if (found.size() >= want) return true;
      leave();
      continue;
    }
    if (node.tried == 2 || n - p < left) {
      leave();
      continue;
    }
    const bool setIt = (node.tried == 0) != ascending;
    ++node.tried;
    if (setIt) {
      bool admissible = true;
      for (int a : chosen) admissible = admissible && !clash(a, p);
      if (!admissible) continue;
      chosen.push_back(p);
    } else if (n - p - 1 < left) {
      continue;
    }
    if (++spent > budget) return false;
    path.push_back({p + 1, 0});
  }
  complete = true;
  return true;
}

// Up to `want` different admissible k-sets drawn from the list, whose
// order is already random: each draw starts at its own place and takes,
// going round, the names that clash with none taken, looking at no more
// than its share of kDrawBudget names.
template <class Clash>
std::vector<std::vector<int>> drawSets(int n, int k, const Clash& clash, std::size_t want, std::size_t& spent) {
  std::vector<std::vector<int>> sets;
  if (k <= 0 || k > n) return sets;
  constexpr int kDraws = 64;
  const int look = std::min(n, static_cast<int>(kDrawBudget / kDraws));
  for (int draw = 0; draw < kDraws && sets.size() < want; ++draw) {
    const int start = static_cast<int>(static_cast<long long>(n) * draw / kDraws);
    std::vector<int> taken;
    for (int i = 0; i < look && static_cast<int>(taken.size()) < k; ++i) {
      const int q = (start + i) % n;
      ++spent;
      bool admissible = true;
      for (int t : taken) admissible = admissible && !(t < q ? clash(t, q) : clash(q, t));
      if (admissible) taken.push_back(q);
    }
    if (static_cast<int>(taken.size()) < k) continue;
    std::sort(taken.begin(), taken.end());
    if (std::find(sets.begin(), sets.end(), taken) == sets.end()) sets.push_back(taken);
  }
  return sets;
}

template <class Clash>
PatternSets pickSets(int n, int k, const Clash& clash) {
  PatternSets picked;
  constexpr std::size_t kEnds = 3;
  std::vector<std::vector<int>> first, last;
  bool complete = false;
  if (searchSets(n, k, clash, true, kEnds, kSearchBudget, picked.examined, first, complete)) {
    if (complete) {
      picked.sets = first;
      return picked;
    }
    std::size_t back = 0;
    if (searchSets(n, k, clash, false, kEnds, kSearchBudget, back, last, complete)) {
      picked.examined += back;
      picked.sets = first;
      picked.sets.insert(picked.sets.end(), last.rbegin(), last.rend());
      return picked;
    }
    picked.examined += back;
  }
  picked.sampled = true;
  picked.sets = drawSets(n, k, clash, 2 * kEnds, picked.examined);
  return picked;
}

// The group of names the pattern gives level `level` out of the picked sets.
bool takePatternSet(const PatternSets& picked, const std::vector<std::string>& names, int level,
                    std::vector<std::string>& out) {
  const long start = groupStart(picked.sets.size(), 1, level);
  if (start < 0) return false;
  for (int p : picked.sets[static_cast<std::size_t>(start)]) out.push_back(names[static_cast<std::size_t>(p)]);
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
  {
    std::vector<int> sets;
    if (walkAdmissibleMasks(candidates, k, [&](Mask m) { maskPositions(m, n, sets); })) return sets;
  }
  // clash[a * n + b]: the suffix of b occurs in the name a.
  std::vector<char> clash(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int b = 0; b < n; ++b) {
    const std::string suffix = suffixOf(candidates[b]);
    for (int a = 0; a < n; ++a) clash[static_cast<std::size_t>(a * n + b)] = ofIsStringInString(candidates[a], suffix);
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

PatternSets patternSets(const std::vector<std::string>& candidates, int k) {
  return pickSets(static_cast<int>(candidates.size()), k, SuffixClash(candidates));
}

long groupStart(std::size_t size, int group, int level) {
  if (group <= 0 || level < 0) return -1;
  const long count = static_cast<long>(size);
  const long start = level % 2 == 0 ? group * (level / 2) : count - group * ((level + 1) / 2);
  return start >= 0 && start + group <= count ? start : -1;
}

std::vector<ShapesLevel> makeShapeLevels(SeriesNames names) {
  ofShuffle(names.boxes.begin(), names.boxes.end());
  const PatternSets triples = pickSets(static_cast<int>(names.boxes.size()), 3, BoxesNeverClash());
  std::vector<std::string> covers = underscored(names.covers);
  ofShuffle(covers.begin(), covers.end());
  const PatternSets sets = patternSets(covers, 6);
  std::vector<ShapesLevel> levels;
  for (int level = 0; level < 6; ++level) {
    ShapesLevel made;
    if (takePatternSet(triples, names.boxes, level, made.boxNames) &&
        takePatternSet(sets, covers, level, made.itemNames)) {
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
  for (const std::string& n : names.covers) (ofIsStringInString(n, "_") ? u : p).push_back(n);
  ofShuffle(u.begin(), u.end());
  const PatternSets sets = patternSets(u, 6);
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
    if (!takePatternSet(sets, u, level, made.itemNames)) continue;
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

}  // namespace shapes::amusing_shapes
