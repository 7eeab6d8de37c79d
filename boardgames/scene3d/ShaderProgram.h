#pragma once
// The GLSL programmes of the board scene, built from the shader files of the
// game's data folder:
//
//   name                  sources                            attributes
//   "Programme"           shaders/shader.vert, .frag         vertex 0, normal 1, texture 2
//   "ProgrammeShadowMap"  shaders/shader_SM.vert, .frag      vertex 0
//   "ProgrammeSelection"  shaders/selection_shader.vert, .frag  vertex 0, texture 2
//
// "Programme" draws both the sky and the objects, told apart by its
// "skybox_enabled" uniform. A software renderer runs both sides of such a
// branch for every pixel (each masked), so every pixel of the table and the
// board paid for the sky's cube-map lookup. The renderer therefore builds
// the same two files twice: "Programme" for the main pass with
// "#define BOARD_MAIN_PASS", and "ProgrammeSkybox" for the skybox pass with
// "#define BOARD_SKYBOX_PASS", each defined right after the files' "#version"
// line. The files leave out the other pass's code under these names; files
// that do not know them build two whole programmes, which draw the same
// picture since the uniforms still choose the branch. For the same reason
// the meshes of the main pass without a texture (the pieces) have a third
// build, "ProgrammePieces", with "BOARD_MAIN_PASS" and "BOARD_UNTEXTURED"
// defined, which leaves the texture lookup and the move help out.
//
// Failures are logged and the screen goes on: an unreadable file logs "Error
// loading shader source file", a shader that does not compile "Error: shader
// not compiled." with its name (the programme name + " Vertex Shader" or
// " Fragment Shader"), a programme that does not link "Shaders not linked".
// A programme that did not link reports isLinked() false; the render passes
// then draw nothing with it.
//
// A ShaderProgram owns its GL program and shader objects and deletes them
// once when destroyed (movable, not copyable). Uniforms are set by name; the
// location is looked up at each set, and a name the programme does not use
// is ignored. Without a GL context nothing is created and every call does
// nothing.

#include "boardgames/scene3d/Matrix4.h"
#include "ofVec3f.h"

#include <cstdint>
#include <string>
#include <vector>

namespace boardgames {

class Shader {
 public:
  // Creates the GL shader object; type is GL_VERTEX_SHADER or GL_FRAGMENT_SHADER.
  Shader(const std::string& name, uint32_t type);
  // Reads the whole file (a full path) into the source text; false, with the
  // log line, when it cannot be read (the text is then empty).
  bool loadSource(const std::string& path);
  // Defines the preprocessor name in the source text, after its "#version"
  // line (at the start when there is none); the lines keep their numbers.
  void define(const std::string& name);
  // Compiles the source text; false, with the log line, when it fails.
  bool compile();

  uint32_t id() const { return id_; }
  const std::string& name() const { return name_; }
  uint32_t type() const { return type_; }
  const std::string& sourcePath() const { return sourcePath_; }
  const std::string& sourceText() const { return sourceText_; }
  bool isCompiled() const { return compiled_; }

 private:
  uint32_t id_ = 0;
  std::string name_;
  uint32_t type_ = 0;
  std::string sourcePath_;
  std::string sourceText_;
  bool compiled_ = false;
};

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Build one of the programmes from the current data folder.
  void setupProgramme();
  void setupProgrammePieces();
  void setupProgrammeSkybox();
  void setupProgrammeShadowMap();
  void setupProgrammeSelection();
  // The general form: name, data-folder paths of the two sources and the
  // attribute bindings (name, slot) made before linking, and the
  // preprocessor names both sources get defined.
  void build(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath,
             const std::vector<std::pair<std::string, uint32_t>>& attributes,
             const std::vector<std::string>& defined = {});

  // Links and checks; false, with the log line, when it fails.
  bool link();
  // Makes the programme current (program 0 when it is not linked).
  void use() const;
  // Makes no programme current.
  static void useNone();

  void setUniform(const std::string& name, int value) const;
  void setUniform(const std::string& name, float value) const;
  void setUniform(const std::string& name, const ofVec3f& value) const;
  void setUniform(const std::string& name, const Matrix4& value) const;

  uint32_t id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::vector<Shader>& shaders() const { return shaders_; }
  bool isLinked() const { return linked_; }

 private:
  int location(const std::string& name) const;
  void release();

  uint32_t id_ = 0;
  std::string name_;
  std::vector<Shader> shaders_;
  bool linked_ = false;
};

}  // namespace boardgames
