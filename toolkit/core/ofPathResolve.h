#pragma once
// The path layer under every file access of the toolkit (data paths, XML,
// images, sounds, fonts, videos, zip archives, directory listings).
//
// Content names were written for a file system that accepts "\" as well as
// "/" and ignores letter case: "AmusingShapes\game.xml", "data\fish/fish1.zip",
// "GUI/gameOptions/..." beside "gui/gameOptions/...". On this system "\" is an
// ordinary name character and case matters, so every path goes through:
//
//   ofNormalizePath  "\" becomes "/" and runs of "/" collapse to one ("//" too,
//                    also in absolute paths). Nothing else changes: "." and
//                    ".." stay, a trailing "/" stays.
//   ofResolvePath    the normalised path, and when it does not exist as
//                    written, its components are matched one at a time against
//                    the entries of the folder above, ignoring letter case
//                    (ASCII, Latin-1 and Cyrillic letters). The first
//                    component that matches nothing, and everything after it,
//                    stay as written, so the result also names new files in
//                    existing folders (a file about to be written, a folder
//                    about to be created). When several entries differ only in
//                    case, the first in byte order wins, so the choice is
//                    stable. Relative paths resolve against the working folder.

#include <cstdio>
#include <string>

std::string ofNormalizePath(const std::string& path);
std::string ofResolvePath(const std::string& path);

// True for a path that starts with "/" (or "\") once normalised.
bool ofPathIsAbsolute(const std::string& path);

// Two names equal when letter case is ignored (UTF-8 names; ASCII, Latin-1
// and Cyrillic letters fold).
bool ofPathNamesEqualIgnoringCase(const std::string& a, const std::string& b);

// fopen through the resolver. An empty path or mode opens nothing (null).
std::FILE* openFileUtf8(const std::string& path, const std::string& mode);
