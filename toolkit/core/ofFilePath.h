#pragma once
// Path text helpers. They work on the text alone (no disk access) unless a
// function says otherwise; "\" counts as a separator like "/", and results use
// "/".

#include <string>

class ofFilePath {
 public:
  // "pics/cat.PNG" -> "PNG"; "" without an extension. Only the last component
  // is looked at ("a.b/c" has none); a leading dot alone (".hidden") is a
  // name, not an extension.
  static std::string getFileExt(const std::string& path);
  // "pics/cat.png" -> "pics/cat".
  static std::string removeExt(const std::string& path);
  // "pics/cat.png" -> "cat.png"; "pics/" -> "".
  static std::string getFileName(const std::string& path);
  // "pics/cat.png" -> "cat".
  static std::string getBaseName(const std::string& path);
  // The folder holding the path, with a trailing "/": "pics/cat.png" ->
  // "pics/", "pics/sub/" -> "pics/", "cat.png" -> "". With bRelativeToData the
  // path goes through ofToDataPath first.
  static std::string getEnclosingDirectory(const std::string& path, bool bRelativeToData = false);
  // "a" + "b" -> "a/b", "a/" + "/b" -> "a/b"; an empty side gives the other.
  static std::string join(const std::string& a, const std::string& b);
  // Adds "/" when missing (an empty path stays empty).
  static std::string addTrailingSlash(const std::string& path);
  static std::string removeTrailingSlash(const std::string& path);
  static std::string addLeadingSlash(const std::string& path);
  // The path as a folder: normalised, with a trailing "/".
  static std::string getPathForDirectory(const std::string& path);
  static bool isAbsolute(const std::string& path);
  // Absolute form: data-relative through ofToDataPath(path, true), otherwise
  // against the working folder.
  static std::string getAbsolutePath(const std::string& path, bool bRelativeToData = true);

  // The folder of the running executable, with a trailing "/".
  static std::string getCurrentExeDir();
  // The running executable's full path.
  static std::string getCurrentExePath();
  static std::string getCurrentWorkingDirectory();
};
