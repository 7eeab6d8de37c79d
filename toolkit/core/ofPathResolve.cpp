/*
 * Turns a path written with either slash and any letter case into the spelling found on disk, then
 * opens it. openFileUtf8 goes through ofResolvePath, which normalises first and walks the
 * components only when a stat of the whole path fails. That walk calls findIgnoringCase for a
 * component lacking an exact match. Nothing is cached, so each call sees the disk as it is then.
 */
#include "ofPathResolve.h"

#include "ofStringUtils.h"
#include "ofTextConversions.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

bool pathExists(const std::string& path) {
  // Any stat failure counts as missing. Links are followed, so a dangling one is missing too.
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

wchar_t foldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return c + 32;
  // 0xD7 is the multiplication sign; adding 32 would fold it into the division sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals
  if (c >= 0x0410 && c <= 0x042F) return c + 32;           // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 80;           // Ѐ..Џ (Ё among them)
  return c;
}

// The entry of `folder` whose name equals `name` ignoring case; "" when none.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
  // An empty folder is how ofResolvePath passes the start of a relative path.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::string();
  std::vector<std::string> matches;
  while (dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (ofPathNamesEqualIgnoringCase(entryName, name)) matches.push_back(entryName);
  }
  ::closedir(dir);
  if (matches.empty()) return std::string();
  // readdir promises no order, hence the minimum instead of the first hit.
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string ofNormalizePath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') c = '/';
    // Tested after the backslash conversion, so mixed runs collapse too.
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

bool ofPathIsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

bool ofPathNamesEqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::wstring wa = utf8ToWide(a), wb = utf8ToWide(b);
  if (wa.size() != wb.size()) return false;
  for (std::size_t i = 0; i < wa.size(); ++i) {
    if (foldCase(wa[i]) != foldCase(wb[i])) return false;
  }
  return true;
}

std::string ofResolvePath(const std::string& path) {
  const std::string normalized = ofNormalizePath(path);
  if (normalized.empty() || pathExists(normalized)) return normalized;

  const bool absolute = normalized[0] == '/';
  // Noted before the split because the loop puts "/" only between components.
  const bool trailingSlash = normalized.size() > 1 && normalized.back() == '/';
  const std::vector<std::string> parts = ofSplitString(normalized, "/", true);

  std::string resolved = absolute ? "/" : "";
  bool matching = true;  // false once a component matched nothing
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string next = part;
    if (matching && part != "." && part != "..") {
      // The exact spelling wins over a case variant, even one that sorts earlier.
      if (!pathExists(resolved + part)) {
        const std::string found = findIgnoringCase(resolved, part);
        if (found.empty()) {
          matching = false;
        } else {
          next = found;
        }
      }
    }
    resolved += next;
    if (i + 1 < parts.size()) resolved += '/';
  }
  if (trailingSlash) resolved += '/';
  return resolved;
}

std::FILE* openFileUtf8(const std::string& path, const std::string& mode) {
  if (path.empty() || mode.empty()) return nullptr;
  // Write modes resolve too: "w" on Save.xml truncates an existing save.xml.
  return std::fopen(ofResolvePath(path).c_str(), mode.c_str());
}
