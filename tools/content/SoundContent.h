#pragma once
// Generated sounds in the compressed formats games load (MP3 and OGG Vorbis)
// as well as WAV and FLAC, written through libsndfile. The output is the same
// bytes on every run: the OGG stream's serial number, which libsndfile draws
// at random, is set to a fixed value.

#include <string>

// A sine tone of `frequency` Hz lasting `milliseconds` (22050 samples per
// second, mono, short fades) in the format the extension names: ".mp3",
// ".ogg", ".flac" or ".wav". Throws std::runtime_error on an unknown
// extension or when the file cannot be written.
void writeToneFile(const std::string& path, double frequency, int milliseconds, double amplitude = 0.4);
