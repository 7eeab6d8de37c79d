#pragma once
// The action words of the board games' menus, the lesson chooser and the
// dialog, turned into calls.
//
// A route is a word (the whole word, or a part of it) and the call it makes;
// a word is offered to every route in the order they were added and makes
// the call of each one that matches. One word may so make several calls
// ("show_resign_dialog_left" asks to resign and carries its side), and a
// word no route takes does nothing.

#include <functional>
#include <string>
#include <vector>

namespace boardgames {

class MenuRouter {
 public:
  using Call = std::function<void(const std::string& word)>;

  // The call for exactly this word.
  void onWord(std::string word, Call call) { routes_.push_back({false, std::move(word), std::move(call)}); }
  // The call for every word that contains this part.
  void onPart(std::string part, Call call) { routes_.push_back({true, std::move(part), std::move(call)}); }
  void clear() { routes_.clear(); }

  // Makes the calls of every matching route, in order; how many matched.
  int route(const std::string& word) const;

 private:
  struct Route {
    bool part;
    std::string text;
    Call call;
  };
  std::vector<Route> routes_;
};

}  // namespace boardgames
