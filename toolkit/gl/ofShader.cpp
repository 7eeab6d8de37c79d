/*
 * Compiles GLSL stages, links them into one program, and sets its uniforms. Stages are collected
 * by type in shaders_, with origins_ naming each one for log messages, until linkProgram joins
 * them and sets loaded_. begin, the uniform setters and the location queries depend on loaded_.
 * begin and end remember and restore the program that was in use, and setters called outside that
 * pair switch programs just for their own call. GL names made and deleted are also reported to the
 * ofGLNames bookkeeping.
 */
#include "ofShader.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLNames.h"
#include "ofLog.h"
#include "ofTexture.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

const char* stageName(GLenum type) {
  switch (type) {
    case GL_VERTEX_SHADER:
      return "GL_VERTEX_SHADER";
    case GL_FRAGMENT_SHADER:
      return "GL_FRAGMENT_SHADER";
    case GL_GEOMETRY_SHADER:
      return "GL_GEOMETRY_SHADER";
    default:
      return "shader";
  }
}

// Binary mode keeps the bytes as they are. An empty file counts as read and gives empty text; only
// a file that cannot be opened returns false.
bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

ofShader::ofShader() = default;

ofShader::~ofShader() { unload(); }

// Without a usable context the GL delete calls are skipped, but the bookkeeping is still told and
// the members are still reset. attributeBindings_ is kept, so bindings made earlier apply to the
// next program as well.
void ofShader::unload() {
  const bool ready = ofIsGLReady();
  for (auto& stage : shaders_) {
    if (ready) {
      if (program_ != 0) glDetachShader(program_, stage.second);
      glDeleteShader(stage.second);
    }
    ofNoteGLNameGone(ofGLNameKind::Shader, ready);
  }
  if (program_ != 0) {
    if (ready) glDeleteProgram(program_);
    ofNoteGLNameGone(ofGLNameKind::Program, ready);
  }
  shaders_.clear();
  origins_.clear();
  program_ = 0;
  loaded_ = false;
}

bool ofShader::load(const std::string& shaderBaseName) {
  return load(shaderBaseName + ".vert", shaderBaseName + ".frag");
}

// The old program is dropped first, so a failed load leaves nothing from before to draw with.
bool ofShader::load(const std::string& vertName, const std::string& fragName, const std::string& geomName) {
  unload();
  if (!ofIsGLReady()) return false;
  bool ok = true;
  // The setup call stands before `&& ok` so that it runs even after an earlier stage failed; one
  // load then logs the errors of every named stage.
  if (!vertName.empty()) ok = setupShaderFromFile(GL_VERTEX_SHADER, vertName) && ok;
  if (!fragName.empty()) ok = setupShaderFromFile(GL_FRAGMENT_SHADER, fragName) && ok;
  if (!geomName.empty()) ok = setupShaderFromFile(GL_GEOMETRY_SHADER, geomName) && ok;
  if (!ok) {
    unload();
    return false;
  }
  return linkProgram();
}

bool ofShader::setupShaderFromFile(GLenum type, const std::string& filename) {
  std::string path = ofToDataPath(filename);
  std::string source;
  if (!readText(path, source)) {
    ofLogError("ofShader") << "setupShaderFromFile(): couldn't load " << stageName(type) << " shader from \""
                           << filename << "\"";
    return false;
  }
  // Recorded before compiling, because setupShaderFromSource fills in "source" only where no
  // origin exists and checkCompiled logs this name.
  origins_[type] = filename;
  bool ok = setupShaderFromSource(type, source);
  if (!ok) origins_.erase(type);
  return ok;
}

bool ofShader::setupShaderFromSource(GLenum type, const std::string& source) {
  if (!ofIsGLReady()) return false;
  if (origins_.find(type) == origins_.end()) origins_[type] = "source";
  // A type holds one shader, so setting it again replaces the old one. Detaching comes first
  // because GL only marks an attached shader for deletion. The old shader goes before the new one
  // compiles, so a failed compile leaves this stage empty.
  auto old = shaders_.find(type);
  if (old != shaders_.end()) {
    if (program_ != 0) glDetachShader(program_, old->second);
    glDeleteShader(old->second);
    ofNoteGLNameDeleted(ofGLNameKind::Shader);
    shaders_.erase(old);
  }
  GLuint shader = glCreateShader(type);
  if (shader == 0) {
    ofLogError("ofShader") << "cannot create a " << stageName(type) << " shader";
    return false;
  }
  ofNoteGLNameMade(ofGLNameKind::Shader);
  const char* text = source.c_str();
  // The null length array tells GL that the text ends at its NUL.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  if (!checkCompiled(shader, type, origins_[type])) {
    glDeleteShader(shader);
    ofNoteGLNameDeleted(ofGLNameKind::Shader);
    return false;
  }
  shaders_[type] = shader;
  return true;
}

bool ofShader::checkCompiled(GLuint shader, GLenum type, const std::string& origin) {
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string info;
  // The reported length includes the closing NUL, so 1 means an empty message and 0 means no log.
  if (length > 1) {
    std::vector<GLchar> log(static_cast<size_t>(length));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    info.assign(log.data());
  }
  if (status != GL_TRUE) {
    ofLogError("ofShader") << "\"" << origin << "\": " << stageName(type) << " failed to compile: " << info;
    return false;
  }
  // A successful compile can still carry driver warnings; these go to the verbose log.
  if (!info.empty()) ofLogVerbose("ofShader") << "\"" << origin << "\": " << info;
  return true;
}

// Keyed by name, so binding the same name again replaces its location.
void ofShader::bindAttribute(GLuint location, const std::string& name) { attributeBindings_[name] = location; }

bool ofShader::linkProgram() {
  if (!ofIsGLReady()) return false;
  if (shaders_.empty()) {
    ofLogError("ofShader") << "linkProgram(): no stage to link";
    return false;
  }
  // A relink reuses the existing program name, so getProgram keeps its value until unload.
  if (program_ == 0) {
    program_ = glCreateProgram();
    if (program_ != 0) ofNoteGLNameMade(ofGLNameKind::Program);
  }
  for (auto& stage : shaders_) glAttachShader(program_, stage.second);
  // GL applies attribute locations only while linking, so these calls must come before
  // glLinkProgram.
  for (auto& binding : attributeBindings_) {
    glBindAttribLocation(program_, binding.second, binding.first.c_str());
  }
  glLinkProgram(program_);
  GLint status = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &status);
  if (status != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::string info;
    if (length > 1) {
      std::vector<GLchar> log(static_cast<size_t>(length));
      glGetProgramInfoLog(program_, length, nullptr, log.data());
      info.assign(log.data());
    }
    std::string files;
    for (auto& origin : origins_) files += (files.empty() ? "\"" : ", \"") + origin.second + "\"";
    ofLogError("ofShader") << files << ": program failed to link: " << info;
    // The stages and the program object remain after a failed link, so a stage can be replaced and
    // linkProgram called again.
    loaded_ = false;
    return false;
  }
  loaded_ = true;
  return true;
}

void ofShader::begin() {
  if (!loaded_ || !ofIsGLReady()) return;
  // The previous program is kept per object, which lets begin/end pairs of different shaders nest.
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram_);
  glUseProgram(program_);
  inUse_ = true;
}

void ofShader::end() {
  // Tests inUse_ rather than loaded_, so an end whose begin did nothing leaves the current program
  // alone.
  if (!inUse_ || !ofIsGLReady()) return;
  // Nested programs (a blur inside another effect) get their outer one back.
  glUseProgram(static_cast<GLuint>(previousProgram_));
  inUse_ = false;
}

GLint ofShader::getUniformLocation(const std::string& name) const {
  if (!loaded_ || !ofIsGLReady()) return -1;
  return glGetUniformLocation(program_, name.c_str());
}

GLint ofShader::getAttributeLocation(const std::string& name) const {
  if (!loaded_ || !ofIsGLReady()) return -1;
  return glGetAttribLocation(program_, name.c_str());
}

// glUniform acts on the program in use. A setter called outside begin/end
// makes this program current for the call and puts the previous one back.
namespace {

// With inUse true the setter runs directly, relying on this program still being current; a shader
// begun inside this one must be ended before the outer one's uniforms are set.
template <class Set>
void withProgram(GLuint program, bool inUse, Set set) {
  if (inUse) {
    set();
    return;
  }
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program);
  set();
  glUseProgram(static_cast<GLuint>(previous));
}

}  // namespace

// Expands to several statements with an early return, so it fits once in the body of a void method
// that has a `name` parameter. The `location` used in `call` is the variable declared here.
#define OF_SHADER_SET(call)                  \
  GLint location = getUniformLocation(name); \
  if (location < 0) return;                  \
  withProgram(program_, inUse_, [&] { call; })

void ofShader::setUniform1i(const std::string& name, int v1) { OF_SHADER_SET(glUniform1i(location, v1)); }
void ofShader::setUniform2i(const std::string& name, int v1, int v2) { OF_SHADER_SET(glUniform2i(location, v1, v2)); }
void ofShader::setUniform1f(const std::string& name, float v1) { OF_SHADER_SET(glUniform1f(location, v1)); }
void ofShader::setUniform2f(const std::string& name, float v1, float v2) {
  OF_SHADER_SET(glUniform2f(location, v1, v2));
}
void ofShader::setUniform3f(const std::string& name, float v1, float v2, float v3) {
  OF_SHADER_SET(glUniform3f(location, v1, v2, v3));
}
void ofShader::setUniform4f(const std::string& name, float v1, float v2, float v3, float v4) {
  OF_SHADER_SET(glUniform4f(location, v1, v2, v3, v4));
}
void ofShader::setUniform2f(const std::string& name, const ofVec2f& v) { setUniform2f(name, v.x, v.y); }
void ofShader::setUniform3f(const std::string& name, const ofVec3f& v) { setUniform3f(name, v.x, v.y, v.z); }
void ofShader::setUniform4f(const std::string& name, const ofVec4f& v) { setUniform4f(name, v.x, v.y, v.z, v.w); }
void ofShader::setUniform1fv(const std::string& name, const float* values, int count) {
  OF_SHADER_SET(glUniform1fv(location, count, values));
}
// `count` is in vectors, not floats: a count of 2 reads 6 floats from `values`.
void ofShader::setUniform3fv(const std::string& name, const float* values, int count) {
  OF_SHADER_SET(glUniform3fv(location, count, values));
}
// GL_FALSE hands the 16 floats over in the order ofMatrix4x4 stores them, without transposing.
void ofShader::setUniformMatrix4f(const std::string& name, const ofMatrix4x4& m) {
  OF_SHADER_SET(glUniformMatrix4fv(location, 1, GL_FALSE, m.getPtr()));
}

#undef OF_SHADER_SET

void ofShader::setUniformTexture(const std::string& name, const ofTexture& texture, int textureUnit) {
  setUniformTexture(name, texture.getTextureTarget(), texture.getTextureId(), textureUnit);
}

// The sampler takes the unit's index, not the texture id: for textureUnit 2 the texture is bound
// on GL_TEXTURE2 and the uniform is set to 2. Unit 0 is made active again before returning, so
// later texture calls that assume it do not disturb this binding. The binding happens even if the
// program has no uniform called `name`.
void ofShader::setUniformTexture(const std::string& name, GLenum textureTarget, GLuint textureId, int textureUnit) {
  if (!loaded_ || !ofIsGLReady()) return;
  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(textureTarget, textureId);
  glActiveTexture(GL_TEXTURE0);
  setUniform1i(name, textureUnit);
}
