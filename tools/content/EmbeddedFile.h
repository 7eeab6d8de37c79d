#pragma once
// Files of the source tree compiled into a program (cmake: tesmira_embed_files),
// so the sample content generator writes shaders and texts without reading
// the source tree when it runs.
//
//   cmake:  tesmira_embed_files(tools NAME boardShaderFiles FILES shaders/board.vert shaders/board.frag)
//   C++:    TESMIRA_EMBEDDED_FILES(boardShaderFiles);
//           writeEmbeddedFile(folder, boardShaderFiles(), "shaders/board.vert", "Chess/shaders/board.vert");

#include "tools/content/ContentFolder.h"

#include <string>
#include <string_view>
#include <vector>

struct EmbeddedFile {
  std::string_view name;   // the path given to tesmira_embed_files
  std::string_view bytes;  // the file's bytes, exactly
};

// Declares the function a tesmira_embed_files call defines.
#define TESMIRA_EMBEDDED_FILES(name) const std::vector<EmbeddedFile>& name()

// The bytes of the file of that name; throws std::out_of_range when the set
// has no such file.
std::string_view embeddedFile(const std::vector<EmbeddedFile>& files, std::string_view name);

// Writes the embedded file `name` to the data-relative `target`.
void writeEmbeddedFile(const ContentFolder& folder, const std::vector<EmbeddedFile>& files, std::string_view name,
                       const std::string& target);
