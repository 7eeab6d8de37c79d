#pragma once
// What the application needs of its main menu: an effect that also shows and
// hides, carries the pause tabs and the laboratory indicator, and reports the
// game button the child chose.

#include "app/effects/InteractiveEffect.h"
#include "ofEvent.h"
#include "ofRectangle.h"

#include <string>

class MainMenu : public InteractiveEffect {
 public:
  // Raised with a game name ("chess", "lab", ...) when a game button's click ends.
  ofEvent<std::string> buttonEvent;

  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
  virtual void setPauseVisible(bool visible) = 0;
  virtual void setLabLoading(bool on) = 0;
  // The scene's native frame fitted into the screen.
  virtual ofRectangle getScreenRect() const = 0;
};
