#pragma once
// Short generated sounds: 16-bit mono PCM WAV files.

#include <string>

// A sine tone of `frequency` Hz lasting `milliseconds`, with short fades so
// it does not click, at 22050 samples per second.
void writeTone(const std::string& path, double frequency, int milliseconds, double amplitude = 0.4);
