#pragma once
// The data folder: content paths are written relative to it.
//
// The root is "data/" until ofSetDataPathRoot changes it (the board games
// switch to "data/Chess/" while they build their scene and back afterwards).
// A relative root is taken against the working folder, which the programs set
// to their executable's folder at start-up.
//
// ofToDataPath(path, absolute):
//   - the path is normalised ("\" and "//" become "/", see ofPathResolve.h);
//   - an absolute path stays as it is (apart from that normalisation);
//   - a relative path gets the root in front, unless it already starts with
//     the root ("data/x.png" stays "data/x.png" rather than "data/data/x.png");
//   - with `absolute` the result is made absolute against the working folder;
//   - finally it goes through the case-insensitive resolver, so a content
//     name whose letter case differs from the file on disk still finds it.
// The root may be changed from any thread; readers take a consistent copy.

#include <string>

std::string ofToDataPath(const std::string& path, bool absolute = false);

// Sets the root; a trailing "/" is added when missing, separators normalised.
void ofSetDataPathRoot(const std::string& root);
std::string ofGetDataPathRoot();
