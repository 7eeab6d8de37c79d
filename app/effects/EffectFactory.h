#pragma once
// Creates effects by their type names. The program registers the built rows
// of its table of games (programs/tesmira/GameTable.h) when it starts; a type
// nobody registered is unknown.

#include "app/effects/InteractiveEffect.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class EffectFactory {
 public:
  using Creator = std::function<std::unique_ptr<InteractiveEffect>()>;

  enum class Attachment { First, SecondOnly };

  struct Registration {
    Creator create;
    Attachment attachment = Attachment::First;
    bool showsPause = false;  // the effect sends "show_pause" when it starts
    // The application also hands the effect every touch that went down since
    // its last update, as a mouse press with InteractiveEffect::kTouchPressButton.
    bool takesTouchPresses = false;
  };

  // Refuses a type that is already registered (std::logic_error naming the
  // type) and an empty creator (std::invalid_argument): a second registration
  // would silently replace the first game.
  void registerType(const std::string& effectType, Registration registration);
  template <class Effect>
  void registerClass(const std::string& effectType, Attachment attachment = Attachment::First,
                     bool showsPause = false) {
    registerType(effectType, {[] { return std::unique_ptr<InteractiveEffect>(new Effect()); }, attachment, showsPause});
  }

  // Null when the type is unknown.
  const Registration* find(const std::string& effectType) const;

 private:
  std::map<std::string, Registration> registry_;
};
