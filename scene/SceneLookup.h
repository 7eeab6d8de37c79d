#pragma once
// The by-name lookup scenes and layers share: the first item in order with
// exactly that name, and the record of names already reported missing, so a
// name the content lacks is logged once rather than every frame.

#include <set>
#include <string>
#include <vector>

namespace scene {

template <class Item>
Item* findByName(const std::vector<Item*>& items, const std::string& name) {
  for (Item* item : items) {
    if (item->getName() == name) return item;
  }
  return nullptr;
}

class MissingNames {
 public:
  // True the first time a name is given, false ever after.
  bool firstReport(const std::string& name) { return reported.insert(name).second; }

 private:
  std::set<std::string> reported;
};

}  // namespace scene
