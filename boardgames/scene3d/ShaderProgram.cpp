/*
 * Loads, compiles and links GL shader programmes, selects them and sets their uniforms. Each setup
 * method hands its files, attribute slots and defines to build, which prepares both stages,
 * attaches them, fixes the slots and links. A failed link is logged and leaves linked_ false;
 * use() then selects no programme and setUniform does nothing. A ShaderProgram owns its GL names,
 * so a move empties the source, and release() can delete them only while GL is ready.
 */
#include "boardgames/scene3d/ShaderProgram.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLog.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace boardgames {

namespace {
const char* const kModule = "ShaderProgram";

// The length GL reports includes the closing null, which is trimmed below with trailing newlines
// so the log line ends neatly.
std::string shaderInfoLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(std::size_t(length > 0 ? length : 0), '\0');
  if (length > 0) glGetShaderInfoLog(shader, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

std::string programInfoLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(std::size_t(length > 0 ? length : 0), '\0');
  if (length > 0) glGetProgramInfoLog(program, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}
}  // namespace

Shader::Shader(const std::string& name, uint32_t type) : name_(name), type_(type) {
  if (ofIsGLReady()) id_ = glCreateShader(type);
}

bool Shader::loadSource(const std::string& path) {
  sourcePath_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ofLogError(kModule) << "Error loading shader source file " << path;
    // Drops text from an earlier load, so a failed load cannot compile the old source.
    sourceText_.clear();
    return false;
  }
  sourceText_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Call between loadSource and compile. The define goes below a "#version" line, since GLSL
// requires that directive to come first. Repeated calls insert at the same place, so the newest
// define stands on top; each brings its own "#line", and the last of these before the body still
// gives the right number.
void Shader::define(const std::string& name) {
  std::size_t at = 0;
  // 110 is the version GLSL assumes when the source has no "#version" line.
  int version = 110;
  if (sourceText_.compare(0, 8, "#version") == 0) {
    version = std::atoi(sourceText_.c_str() + 8);
    const std::size_t end = sourceText_.find('\n');
    if (end == std::string::npos) {
      // A version line that ends the text needs its newline first, or the define would join it.
      sourceText_ += '\n';
      at = sourceText_.size();
    } else {
      at = end + 1;
    }
  }
  // The first line after the define keeps the number it has in the file.
  // "#line N" gives the line after it the number N from version 330 on,
  // N + 1 before.
  const int nextLine = at == 0 ? 1 : 2;
  const int number = version >= 330 ? nextLine : nextLine - 1;
  sourceText_.insert(at, "#define " + name + "\n#line " + std::to_string(number) + "\n");
}

bool Shader::compile() {
  // Cleared before the early exit, so an earlier success is not reported again.
  compiled_ = false;
  if (!ofIsGLReady() || id_ == 0) return false;
  const char* text = sourceText_.c_str();
  glShaderSource(id_, 1, &text, nullptr);
  glCompileShader(id_);
  GLint status = GL_FALSE;
  glGetShaderiv(id_, GL_COMPILE_STATUS, &status);
  compiled_ = status == GL_TRUE;
  if (!compiled_) ofLogError(kModule) << "Error: shader not compiled. " << name_ << ": " << shaderInfoLog(id_);
  return compiled_;
}

ShaderProgram::~ShaderProgram() { release(); }

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      name_(std::move(other.name_)),
      shaders_(std::move(other.shaders_)),
      linked_(std::exchange(other.linked_, false)) {
  // Leaves the source without shader names, so its destructor has nothing to delete.
  other.shaders_.clear();
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  // Moving onto itself would otherwise release the very names it is about to take. For any other
  // source, the old names must be deleted before they are overwritten.
  if (this != &other) {
    release();
    id_ = std::exchange(other.id_, 0);
    name_ = std::move(other.name_);
    shaders_ = std::move(other.shaders_);
    other.shaders_.clear();
    linked_ = std::exchange(other.linked_, false);
  }
  return *this;
}

// Without a ready context the names are just forgotten, so programmes should be released while GL
// is still up.
void ShaderProgram::release() {
  if (ofIsGLReady()) {
    for (const Shader& shader : shaders_) {
      // GL only marks a shader that is still attached; it goes when the programme below is
      // deleted.
      if (shader.id()) glDeleteShader(shader.id());
    }
    if (id_) glDeleteProgram(id_);
  }
  shaders_.clear();
  id_ = 0;
  linked_ = false;
}

// This programme, the pieces and the skybox share one pair of files; the defines select the
// variant.
void ShaderProgram::setupProgramme() {
  build("Programme", "shaders/shader.vert", "shaders/shader.frag", {{"vertex", 0}, {"normal", 1}, {"texture", 2}},
        {"BOARD_MAIN_PASS"});
}

// Same main pass as setupProgramme, with one more define for meshes without a texture.
void ShaderProgram::setupProgrammePieces() {
  build("ProgrammePieces", "shaders/shader.vert", "shaders/shader.frag", {{"vertex", 0}, {"normal", 1}, {"texture", 2}},
        {"BOARD_MAIN_PASS", "BOARD_UNTEXTURED"});
}

void ShaderProgram::setupProgrammeSkybox() {
  build("ProgrammeSkybox", "shaders/shader.vert", "shaders/shader.frag", {{"vertex", 0}, {"normal", 1}, {"texture", 2}},
        {"BOARD_SKYBOX_PASS"});
}

// Binds the position slot alone; the other attributes are not given fixed slots.
void ShaderProgram::setupProgrammeShadowMap() {
  build("ProgrammeShadowMap", "shaders/shader_SM.vert", "shaders/shader_SM.frag", {{"vertex", 0}});
}

void ShaderProgram::setupProgrammeSelection() {
  build("ProgrammeSelection", "shaders/selection_shader.vert", "shaders/selection_shader.frag",
        {{"vertex", 0}, {"texture", 2}});
}

void ShaderProgram::build(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath,
                          const std::vector<std::pair<std::string, uint32_t>>& attributes,
                          const std::vector<std::string>& defined) {
  // Lets a setup method be called again on the same object without leaking the earlier programme.
  release();
  name_ = name;
  if (!ofIsGLReady()) return;
  id_ = glCreateProgram();
  const std::pair<std::string, GLenum> stages[2] = {{vertexPath, GL_VERTEX_SHADER}, {fragmentPath, GL_FRAGMENT_SHADER}};
  for (const auto& stage : stages) {
    Shader shader(name + (stage.second == GL_VERTEX_SHADER ? " Vertex Shader" : " Fragment Shader"), stage.second);
    if (shader.loadSource(ofToDataPath(stage.first, true))) {
      for (const std::string& name : defined) shader.define(name);
    }
    shader.compile();
    glAttachShader(id_, shader.id());
    // The stored copy carries the GL name, which release() later deletes.
    shaders_.push_back(shader);
  }
  // Attribute locations take effect at the next link, so they must be bound before it. The numbers
  // have to match the slots uploadMeshData fills: 0 position, 1 normal, 2 texture coordinate.
  for (const auto& attribute : attributes) glBindAttribLocation(id_, attribute.second, attribute.first.c_str());
  link();
}

bool ShaderProgram::link() {
  linked_ = false;
  if (!ofIsGLReady() || id_ == 0) return false;
  glLinkProgram(id_);
  GLint status = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &status);
  linked_ = status == GL_TRUE;
  if (!linked_) ofLogError(kModule) << "Shaders not linked: " << name_ << ": " << programInfoLog(id_);
  return linked_;
}

void ShaderProgram::use() const {
  if (!ofIsGLReady()) return;
  // An unlinked programme selects 0, so drawing does not carry on with whichever one was in use
  // before.
  glUseProgram(linked_ ? id_ : 0);
}

void ShaderProgram::useNone() {
  if (ofIsGLReady()) glUseProgram(0);
}

// Gives -1 for an unlinked programme and for a name that is not an active uniform, including one
// the GLSL compiler dropped as unused. The setters skip such names silently.
int ShaderProgram::location(const std::string& name) const {
  if (!linked_ || !ofIsGLReady()) return -1;
  return glGetUniformLocation(id_, name.c_str());
}

// glUniform calls write to the programme in use, while the location comes from this one, so use()
// must come first. The same holds for the other overloads.
void ShaderProgram::setUniform(const std::string& name, int value) const {
  const int at = location(name);
  if (at >= 0) glUniform1i(at, value);
}

void ShaderProgram::setUniform(const std::string& name, float value) const {
  const int at = location(name);
  if (at >= 0) glUniform1f(at, value);
}

void ShaderProgram::setUniform(const std::string& name, const ofVec3f& value) const {
  const int at = location(name);
  if (at >= 0) glUniform3f(at, value.x, value.y, value.z);
}

// GL_FALSE asks for no transposing, because Matrix4 already stores its elements by column.
void ShaderProgram::setUniform(const std::string& name, const Matrix4& value) const {
  const int at = location(name);
  if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, value.data());
}

}  // namespace boardgames
