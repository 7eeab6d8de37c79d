#include "games/shapes/amusing_shapes/ShapesLevel.h"

#include <algorithm>
#include <cstdint>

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
      if (contains(candidates[a], suffix)) clashes[b] |= Mask{1} << (n - 1 - a);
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

// The admissible sets a series takes: the level index pattern of six
// levels reaches only the first three and the last three sets, so only
// those are kept while all are counted (the walk needs no list of them).
class ItemSets {
 public:
  static constexpr std::size_t kKept = 3;

  ItemSets(const std::vector<std::string>& names, int k) : names_(names), k_(k) {
    const bool walked = walkAdmissibleMasks(names, k, [&](Mask m) {
      if (count_ < kKept) first_.push_back(m);
      last_[count_ % kKept] = m;
      ++count_;
    });
    if (!walked) {
      // More names than a mask holds: the general walk, every set kept.
      positions_ = admissibleSets(names, k);
      count_ = k > 0 ? positions_.size() / static_cast<std::size_t>(k) : 0;
    }
  }
  // The set that level `level` takes; false when the pattern reaches
  // outside (or past the kept sets, for a level after the sixth).
  bool take(int level, std::vector<std::string>& out) const {
    if (k_ <= 0) return false;
    const long start = groupStart(count_ * static_cast<std::size_t>(k_), k_, level);
    if (start < 0) return false;
    const std::size_t set = static_cast<std::size_t>(start / k_);
    std::vector<int> positions;
    if (!positions_.empty()) {
      positions.assign(positions_.begin() + static_cast<long>(set) * k_,
                       positions_.begin() + static_cast<long>(set + 1) * k_);
    } else if (set < first_.size()) {
      maskPositions(first_[set], static_cast<int>(names_.size()), positions);
    } else if (set + kKept >= count_) {
      maskPositions(last_[set % kKept], static_cast<int>(names_.size()), positions);
    } else {
      return false;
    }
    for (int p : positions) out.push_back(names_[static_cast<std::size_t>(p)]);
    return true;
  }

 private:
  const std::vector<std::string>& names_;
  int k_;
  std::vector<Mask> first_;
  Mask last_[kKept] = {0, 0, 0};
  std::vector<int> positions_;
  std::size_t count_ = 0;
};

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
  const ItemSets sets(covers, 6);
  std::vector<ShapesLevel> levels;
  for (int level = 0; level < 6; ++level) {
    ShapesLevel made;
    if (takeGroup(triples, 3, level, made.boxNames) && sets.take(level, made.itemNames)) {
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
  const ItemSets sets(u, 6);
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
    if (!sets.take(level, made.itemNames)) continue;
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
