#pragma once
// Where a listed file goes. The update list names each file's place in one of
// three forms, all with "/" separators:
//
//   "data/x.png" or "./data/x.png"   below the launcher's folder
//   "../lab/x.dat"                   below the folder above it
//   "PROGRAMDATA/Robby/maps/a.zip"   below the working folder
//
// The list travels over plain HTTP, so a path is resolved lexically and must
// stay inside its root: absolute paths, ".." climbing above the root,
// backslashes, control characters and empty segments are refused. The
// staging path, where the download waits, is built from the same validated
// segments below "<launcher>/data/update/" ("external/" for the second form,
// "PROGRAMDATA/" for the third).

#include <string>
#include <vector>

#include "launcher/LauncherFolders.h"

enum class ClientPathRoot { LauncherFolder, ParentFolder, WorkFolder };

struct ResolvedClientPath {
  ClientPathRoot root = ClientPathRoot::LauncherFolder;
  std::vector<std::string> segments;  // below the root, at least one
  std::string localPath;              // the file's final place
  std::string stagingPath;            // where its download is stored
};

// Drops one leading "./".
std::string withoutLeadingDotSlash(const std::string& clientPath);

// Resolves a client path (already without its leading "./"). Returns false,
// with the reason in `error`, when the path is not one of the three forms or
// leaves its root.
bool resolveClientPath(const std::string& clientPath, const LauncherFolders& folders, ResolvedClientPath& resolved,
                       std::string& error);

// True when `path` is an absolute, already normal path (no ".", "..", empty
// segment, backslash or control character) strictly below `root`.
bool isConfinedBelow(const std::string& path, const std::string& root);
