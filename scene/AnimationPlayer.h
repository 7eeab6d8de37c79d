#pragma once
// Plays named animations.
//
// A screen loads animation files into its player: every "animationSeq" entry
// becomes a template under its entry name (the first template of a name wins;
// later ones are skipped with a warning). play(instance, template, target)
// runs a copy of a template as a running Animation record. Every update()
// advances each running record and fires updateEvent with it; a record whose
// sequence has stopped is then removed and endEvent fires with a copy of it.
// The player applies nothing to the target: the screen's listeners do.
//
// Listeners may call play(), add(), stop() and isPlaying() on the same player
// from inside either event. Records they add are appended and visited in the
// same pass, so an end listener that starts the next step gets that step's
// first update in the same frame.
//
// A copy has the templates and the running records and goes on with them by
// itself; like any copied event, its events start without listeners.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "scene/Animation.h"
#include "scene/AnimationSeq.h"

class AnimationPlayer {
 public:
  AnimationPlayer() = default;

  // Adds every "animationSeq" entry of the file (a data-folder path) as a
  // template. A file that cannot be read logs "xml animation file not loaded: "
  // and adds nothing.
  void load(const std::string& fileName);

  // Starts a copy of the template under the instance name. Nothing checks for
  // a running record of the same instance name: both run side by side.
  //
  // A missing template logs "Not found animation: " (once per template name)
  // and counts as played at once: a record of the instance name joins the list
  // and, at the next update(), ends without any update event, so a screen
  // waiting for the end goes on as if the animation had played.
  void play(const std::string& instanceName, const std::string& templateName, ofxInteractiveObject* target = nullptr);

  // Appends a record built from the given one (which starts its sequence).
  void add(const Animation& animation);
  void add(const std::string& instanceName, const AnimationSeq& seq, ofxInteractiveObject* target);

  void update();

  // Removes the first running record whose name equals the text (with
  // contains: contains it); no end event fires.
  void stop(const std::string& text, bool contains = false);
  bool isPlaying(const std::string& text, bool contains = false) const;

  // The running records, which screens may read and change (emptying it
  // stops everything without end events).
  std::vector<Animation>& getAnimations() { return animations; }
  const std::vector<Animation>& getAnimations() const { return animations; }
  // The template of that name, created empty when missing.
  AnimationSeq& getTemplate(const std::string& name) { return templates[name]; }
  bool hasTemplate(const std::string& name) const { return templates.count(name) != 0; }
  const std::map<std::string, AnimationSeq>& getTemplates() const { return templates; }

  ofEvent<Animation> updateEvent;
  ofEvent<Animation> endEvent;

 private:
  size_t findRecord(uint64_t serial) const;

  std::map<std::string, AnimationSeq> templates;
  std::set<std::string> reportedMissing;
  std::vector<Animation> animations;
  uint64_t lastSerial = 0;
};
