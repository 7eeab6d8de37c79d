#pragma once
// The singing character of the live piano: one of the layers "cow", "pig"
// and "piano", each with five frames named by the layer followed by 1 to 5
// ("cow1" ... "cow5"). A song shows the frames 1, 2, 3, 4, 5, 4, 3, 2, 1,
// one step each time more than 60 ms have passed; frames change opacity at
// once (0 hidden, 255 shown). Frames the content lacks are skipped (logged
// once by the scene). Times are the toolkit's 64-bit milliseconds.

#include <cstdint>
#include <string>

class ofxInteractive;
class ofxInteractiveLayer;

namespace action::live_piano {

class PianoSinger {
 public:
  static constexpr uint64_t kFrameStepMs = 60;
  static constexpr int kSongSteps = 8;

  void attach(ofxInteractive* scene);
  // The current character goes back to its frame 1 and `layerName` becomes
  // the selected character, not singing. The step counter keeps its value.
  void select(const std::string& layerName);
  // Starts a song from frame 1.
  void startFrames();
  // Once per frame.
  void step();

  ofxInteractiveLayer* selected() const { return selected_; }
  std::string selectedName() const;
  bool singing() const { return singing_; }
  int counter() const { return counter_; }
  // The frame the counter stands for: f for f <= 4, 10 - f above.
  static int visibleFrame(int counter) { return counter <= 4 ? counter : 10 - counter; }

 private:
  void show(ofxInteractiveLayer* layer, int frame, bool shown) const;

  ofxInteractive* scene_ = nullptr;
  ofxInteractiveLayer* selected_ = nullptr;
  int counter_ = 1;
  bool singing_ = false;
  uint64_t lastStep_ = 0;
};

}  // namespace action::live_piano
