#include "scene/AnimationPlayer.h"

#include "ofLog.h"
#include "scene/AnimationFile.h"

void AnimationPlayer::load(const std::string& fileName) {
  AnimationFile file;
  if (!file.load(fileName)) ofLogError("OF") << "xml animation file not loaded: " << fileName;
  for (const std::string& name : file.entryNames(kAnimationSeqElement)) {
    if (templates.count(name) != 0) {
      ofLogWarning("OF") << "already exists animation with name " << name << ", will not add!";
      continue;
    }
    AnimationFileEntry entry;
    AnimationSeq seq;
    seq.setName(name);
    if (file.readEntry(kAnimationSeqElement, name, 1, entry)) seq.loadFromEntry(entry, 0);
    templates[name] = seq;
  }
}

void AnimationPlayer::play(const std::string& instanceName, const std::string& templateName,
                           ofxInteractiveObject* target) {
  auto found = templates.find(templateName);
  if (found == templates.end()) {
    if (reportedMissing.insert(templateName).second) ofLogError("OF") << "Not found animation: " << templateName;
    Animation stand(instanceName, AnimationSeq(), target);
    stand.serial = ++lastSerial;
    stand.missingTemplate = true;
    animations.push_back(stand);
    return;
  }
  add(Animation(instanceName, found->second, target));
}

void AnimationPlayer::add(const Animation& animation) {
  Animation record(animation.name, animation.seq, animation.target);
  record.userData = animation.userData;
  record.serial = ++lastSerial;
  record.missingTemplate = animation.missingTemplate;
  animations.push_back(record);
}

void AnimationPlayer::add(const std::string& instanceName, const AnimationSeq& seq, ofxInteractiveObject* target) {
  add(Animation(instanceName, seq, target));
}

size_t AnimationPlayer::findRecord(uint64_t serial) const {
  for (size_t i = 0; i < animations.size(); ++i) {
    if (animations[i].serial == serial) return i;
  }
  return animations.size();
}

void AnimationPlayer::update() {
  size_t i = 0;
  while (i < animations.size()) {
    // Records that a screen pushed into the list itself get an identity too.
    if (animations[i].serial == 0) animations[i].serial = ++lastSerial;
    if (animations[i].missingTemplate) {
      // Stands for a template the content lacks: it ends now, as if played.
      Animation ended = animations[i];
      animations.erase(animations.begin() + static_cast<std::ptrdiff_t>(i));
      ofNotifyEvent(endEvent, ended);
      continue;
    }
    animations[i].seq.update();

    // Listeners get a record of their own: a listener that adds or removes
    // records may move the list's storage, which must not pull the record
    // away under the listeners that come after it. Their changes are copied
    // back into the list afterwards.
    Animation current = animations[i];
    ofNotifyEvent(updateEvent, current);

    size_t position = findRecord(current.serial);
    if (position == animations.size()) {
      // A listener stopped this record: no end event; the next record has
      // moved down into the current index.
      continue;
    }
    animations[position] = current;
    if (!current.seq.isPlaying) {
      animations.erase(animations.begin() + static_cast<std::ptrdiff_t>(position));
      ofNotifyEvent(endEvent, current);
      i = position;
    } else {
      i = position + 1;
    }
  }
}

void AnimationPlayer::stop(const std::string& text, bool contains) { stopAnimation(animations, text, contains); }

bool AnimationPlayer::isPlaying(const std::string& text, bool contains) const {
  return isAnimationPlaying(animations, text, contains);
}
