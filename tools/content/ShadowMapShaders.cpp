/*
 * Writes shader files embedded in the program to the data folder's "shaders/", keeping their
 * names. Both functions look up one shared embedded set by "../scene/shaders/" paths, so the names
 * listed here must match that set.
 */
#include "tools/content/ShadowMapShaders.h"

#include <string>

#include "tools/content/EmbeddedFile.h"

TESMIRA_EMBEDDED_FILES(shadowMapShaderFiles);

void writeShadowMapShaders(const ContentFolder& folder) {
  for (const char* name : {"depth.vert", "depth.frag", "shadow.vert", "shadow_tex2D.frag"}) {
    writeEmbeddedFile(folder, shadowMapShaderFiles(), std::string("../scene/shaders/") + name,
                      std::string("shaders/") + name);
  }
}

void writeDepthOfFieldShaders(const ContentFolder& folder) {
  for (const char* name : {"dof.vert", "dof.frag"}) {
    writeEmbeddedFile(folder, shadowMapShaderFiles(), std::string("../scene/shaders/") + name,
                      std::string("shaders/") + name);
  }
}
