#pragma once
// File operations of the installation and the clean-up, written for a process
// that may run with raised rights over folders others can write to: nothing
// here follows a symbolic link it meets inside a folder it walks or removes,
// and files are replaced atomically.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fileops {

enum class EntryKind { Missing, File, Folder, Link, Other };

// The kind of the item at the path itself (a link is reported as a link).
EntryKind kindOf(const std::string& path);
bool isFolder(const std::string& path);  // a real folder, not a link to one

// Creates the folder and its missing parents (mode 0755 before the umask).
bool createFolders(const std::string& path);

// Moves a file over `to`, replacing what is there. Falls back to copy and
// remove when the two lie on different file systems; the copy lands under a
// temporary name beside `to` and is renamed over it, so `to` is never half
// written. `mode` (when not -1) is given to the file before it takes its place.
bool moveReplacing(const std::string& from, const std::string& to, int mode = -1);

// The permission bits of the file at the path (not following a link), or -1.
int permissionsOf(const std::string& path);

// Deletes one file or link (never a link's target). True when it is gone.
bool removeFile(const std::string& path);

// Removes a folder with everything in it. Links inside are removed as links,
// never followed; a link given as `path` is refused. True when it is gone.
bool removeTree(const std::string& path);

// Writes a whole file atomically: a temporary file beside it with the given
// permissions, then renamed over the target (so a link at the target's name
// is replaced, not followed).
bool writeFileAtomically(const std::string& path, const std::string& bytes, mode_t mode);

// Opens a log for appending, creating it when missing; never through a link.
// A log this process owns is made group-writable (0664), so the launcher run
// by another member of the working folder's group can append to it too.
// Returns the descriptor, or -1.
int openSharedLog(const std::string& path);

struct ListedItem {
  std::string name;
  EntryKind kind;
};
// The items of a folder, without "." and "..", and without hidden items (names
// beginning with "."). False when the folder cannot be opened as a real folder.
bool listFolder(const std::string& path, std::vector<ListedItem>& items);

}  // namespace fileops
