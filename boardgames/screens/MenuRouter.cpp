#include "boardgames/screens/MenuRouter.h"

namespace boardgames {

int MenuRouter::route(const std::string& word) const {
  int matched = 0;
  // By index: a call may not add routes, but the table is read as it stands.
  for (size_t i = 0; i < routes_.size(); ++i) {
    const Route& r = routes_[i];
    const bool matches = r.part ? word.find(r.text) != std::string::npos : word == r.text;
    if (!matches) continue;
    ++matched;
    r.call(word);
  }
  return matched;
}

}  // namespace boardgames
