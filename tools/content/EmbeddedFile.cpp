/*
 * Looks up compiled-in files by name and writes them through ContentFolder, so its rewrite check
 * covers them.
 */
#include "tools/content/EmbeddedFile.h"

#include <stdexcept>

std::string_view embeddedFile(const std::vector<EmbeddedFile>& files, std::string_view name) {
  for (const EmbeddedFile& file : files) {
    // The first match wins, and the returned view refers to the embedded bytes without copying.
    if (file.name == name) return file.bytes;
  }
  throw std::out_of_range("no embedded file " + std::string(name));
}

void writeEmbeddedFile(const ContentFolder& folder, const std::vector<EmbeddedFile>& files, std::string_view name,
                       const std::string& target) {
  folder.writeText(target, std::string(embeddedFile(files, name)));
}
