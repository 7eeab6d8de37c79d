#pragma once
// A GLSL program (GLSL 1.20 in the compatibility context, so vertex shaders
// may use the fixed-function matrices, and a program with only a fragment
// stage keeps the fixed-function vertex stage).
//
//   ofShader blur;
//   blur.load("shaders/dof");                        // dof.vert + dof.frag
//   mask.load("", "shaders/mask.frag");              // fragment stage only
//   sim.setupShaderFromFile(GL_FRAGMENT_SHADER, "shaders/sim.frag");
//   sim.linkProgram();
//   blur.begin();
//   blur.setUniformTexture("tex0", fbo.getTexture(), 0);
//   blur.setUniform1f("amount", 1.5f);
//   ... draw ...
//   blur.end();
//
// Paths are data paths (ofToDataPath). Compile and link errors are logged
// with the file name and the driver's message; the program then stays
// unloaded and begin/end do nothing. Uniforms are looked up by name on every
// set; a name the program does not use is ignored. Null mode: nothing loads,
// every call is a no-op.

#include "ofGLHeaders.h"
#include "ofMatrix4x4.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "ofVec4f.h"

#include <map>
#include <string>

class ofTexture;

class ofShader {
 public:
  ofShader();
  ~ofShader();
  ofShader(const ofShader&) = delete;
  ofShader& operator=(const ofShader&) = delete;

  // Vertex and fragment files; an empty name leaves that stage out.
  bool load(const std::string& vertName, const std::string& fragName, const std::string& geomName = "");
  // base + ".vert" and base + ".frag".
  bool load(const std::string& shaderBaseName);

  // One stage at a time, then linkProgram. type: GL_VERTEX_SHADER,
  // GL_FRAGMENT_SHADER or GL_GEOMETRY_SHADER.
  bool setupShaderFromSource(GLenum type, const std::string& source);
  bool setupShaderFromFile(GLenum type, const std::string& filename);
  bool linkProgram();
  // Binds an attribute name to a location; takes effect at the next link.
  void bindAttribute(GLuint location, const std::string& name);

  void unload();
  bool isLoaded() const { return loaded_; }

  void begin();
  void end();

  void setUniform1i(const std::string& name, int v1);
  void setUniform2i(const std::string& name, int v1, int v2);
  void setUniform1f(const std::string& name, float v1);
  void setUniform2f(const std::string& name, float v1, float v2);
  void setUniform3f(const std::string& name, float v1, float v2, float v3);
  void setUniform4f(const std::string& name, float v1, float v2, float v3, float v4);
  void setUniform2f(const std::string& name, const ofVec2f& v);
  void setUniform3f(const std::string& name, const ofVec3f& v);
  void setUniform4f(const std::string& name, const ofVec4f& v);
  void setUniform1fv(const std::string& name, const float* values, int count = 1);
  void setUniform3fv(const std::string& name, const float* values, int count = 1);
  void setUniformMatrix4f(const std::string& name, const ofMatrix4x4& m);
  // Binds the texture to `textureUnit` and points the sampler there.
  void setUniformTexture(const std::string& name, const ofTexture& texture, int textureUnit);
  void setUniformTexture(const std::string& name, GLenum textureTarget, GLuint textureId, int textureUnit);

  // -1 when the program has no such uniform or attribute (or is not loaded).
  GLint getUniformLocation(const std::string& name) const;
  GLint getAttributeLocation(const std::string& name) const;
  GLuint getProgram() const { return program_; }

 private:
  bool checkCompiled(GLuint shader, GLenum type, const std::string& origin);

  GLuint program_ = 0;
  std::map<GLenum, GLuint> shaders_;
  std::map<GLenum, std::string> origins_;  // file name (or "source") per stage
  std::map<std::string, GLuint> attributeBindings_;
  bool loaded_ = false;
  GLint previousProgram_ = 0;
  bool inUse_ = false;
};
