#include "scene/ResourceArchive.h"

#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/Zip/Compress.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipManipulator.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <sstream>

#include "ofLog.h"
#include "ofPathResolve.h"
#include "scene/ZipEntry.h"
#include "scene/ZipSniff.h"

namespace {

// Archive paths come with "\" separators and letter case as content and
// callers write them; the toolkit's path layer maps them onto the disk.
std::string filePath(const std::string& path) { return ofResolvePath(path); }

}  // namespace

bool ResourceArchive::isAlreadyCompressed(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static const std::set<std::string> compressed = {"png", "jpg", "jpeg", "gif", "ogg", "mp3"};
  return compressed.count(extension) > 0;
}

ResourceArchive::ResourceArchive() = default;

ResourceArchive::~ResourceArchive() {
  // Queued files that were never written are dropped with the writer.
  writer.reset();
  zipDirectory.reset();
  if (stream.is_open()) stream.close();
}

std::string ResourceArchive::entryName(const std::string& name) {
  std::string result = name;
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

bool ResourceArchive::openArchive(const std::string& path, bool reopen) {
  if (path == openPath && !reopen && zipDirectory) return true;
  zipDirectory.reset();
  openPath.clear();
  if (stream.is_open()) stream.close();
  stream.clear();
  stream.open(filePath(path), std::ios::in | std::ios::binary);
  if (!stream.is_open()) return false;
  if (!scene::looksLikeZip(stream)) {
    ofLogWarning("ResourceArchive") << "not a zip archive: " << path;
    stream.close();
    return false;
  }
  try {
    zipDirectory.reset(new Poco::Zip::ZipArchive(stream));
  } catch (const Poco::Exception& e) {
    ofLogWarning("ResourceArchive") << "not a readable zip archive: " << path << " (" << e.displayText() << ")";
    stream.close();
    return false;
  } catch (const std::exception& e) {
    ofLogWarning("ResourceArchive") << "not a readable zip archive: " << path << " (" << e.what() << ")";
    stream.close();
    return false;
  }
  openPath = path;
  return true;
}

ofBuffer ResourceArchive::readFile(const std::string& name) {
  if (!zipDirectory) return ofBuffer();
  for (int attempt = 0; attempt <= kCrcRetries; ++attempt) {
    scene::ZipEntryStatus status = scene::ZipEntryStatus::Read;
    ofBuffer bytes = scene::readZipEntry(*zipDirectory, stream, entryName(name), kMaxEntryBytes, &status);
    if (status == scene::ZipEntryStatus::Read) return bytes;
    if (status == scene::ZipEntryStatus::Missing) return ofBuffer();
    if (status == scene::ZipEntryStatus::TooLarge) {
      // Reading it again would inflate the same bytes again.
      ofLogWarning("ResourceArchive") << "entry " << name << " in " << openPath << " is over " << kMaxEntryBytes
                                      << " bytes";
      return ofBuffer();
    }
    // A damaged entry: read it again, then give up on it.
  }
  ofLogWarning("ResourceArchive") << "damaged entry " << name << " in " << openPath;
  return ofBuffer();
}

bool ResourceArchive::createArchive(const std::string& path) {
  std::string file = filePath(path);
  try {
    if (!Poco::File(file).exists()) {
      std::ofstream out(file, std::ios::out | std::ios::binary | std::ios::trunc);
      if (!out.is_open()) return false;
      Poco::Zip::Compress empty(out, true);
      empty.close();
      out.close();
      if (!out) return false;
    }
    writer.reset(new Poco::Zip::ZipManipulator(file, false));
  } catch (const std::exception& e) {
    ofLogWarning("ResourceArchive") << "cannot create " << path << ": " << e.what();
    writer.reset();
    return false;
  }
  queued.clear();
  openPath = path;
  return true;
}

void ResourceArchive::addFile(const std::string& file, const std::string& name) {
  if (!writer) return;
  std::string entry = entryName(name);
  if (!queued.insert(entry).second) return;  // the first file queued under a name stays
  try {
    // A missing file cannot be cached; queueing it would make the whole
    // archive fail to write.
    Poco::File source(filePath(file));
    if (!source.exists() || !source.isFile()) return;
    // Deflating a PNG, JPEG or compressed sound gains nothing and takes
    // most of the time of writing the archive: those are stored as they are.
    if (isAlreadyCompressed(entry)) {
      writer->addFile(entry, filePath(file), Poco::Zip::ZipCommon::CM_STORE, Poco::Zip::ZipCommon::CL_NORMAL);
    } else {
      writer->addFile(entry, filePath(file), Poco::Zip::ZipCommon::CM_DEFLATE, Poco::Zip::ZipCommon::CL_SUPERFAST);
    }
  } catch (const std::exception&) {
    // Already in the archive, or otherwise not addable: the cache simply
    // goes without it and the file is read from disk.
  }
}

void ResourceArchive::finalizeArchive() {
  if (!writer) return;
  try {
    writer->commit();
  } catch (const Poco::Exception& e) {
    std::cout << "error finalizeArchive: " << e.displayText() << std::endl;
  } catch (const std::exception& e) {
    std::cout << "error finalizeArchive: " << e.what() << std::endl;
  }
  writer.reset();
  queued.clear();
}
