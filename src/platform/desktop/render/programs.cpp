/*
 * Compiles the plain program and every `shd_` shader at construction, and looks them up by the
 * hash of their name. They all share `quad.vert`, so the one vertex layout of `Batch` serves them
 * all. A shader that fails is stored as 0, and lookup then gives the plain program instead.
 */
#include "platform/desktop/render/programs.h"

#include "platform/error.h"
#include "platform/files/source_text.h"

namespace zephlin {
namespace {

// Compile errors are not checked here, as they make the link fail. Deleting the shader only marks
// it; it lives until its program is deleted.
void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

// `folder_` is declared before `plain_` and so is ready when `compile` reads it.
Programs::Programs(const std::string& assetsFolder) : folder_(assetsFolder + "/shaders/"), plain_(compile("plain")) {
  if (plain_ == 0) fail(folder_, "plain.frag: does not compile with this graphics driver");
  for (const std::string& path : listSources(folder_, ".frag"))
    if (const std::string name = stemOf(path); name.starts_with("shd_")) compiled_[Shader(name).hash()] = compile(name);
  // A compiler holds megabytes, which is why all are compiled now and none in the middle of a level.
  if (epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) glReleaseShaderCompiler();
}

Programs::~Programs() {
  glDeleteProgram(plain_);
  // Failed shaders are 0 here, which OpenGL ignores.
  for (const auto& [hash, program] : compiled_) glDeleteProgram(program);
}

GLuint Programs::operator[](Shader shader) const {
  const auto found = compiled_.find(shader.hash());
  return found != compiled_.end() && found->second != 0 ? found->second : plain_;
}

GLuint Programs::compile(std::string_view name) const {
  const std::string vertex = readSource(folder_ + "quad.vert");
  const std::string fragment = readSource(folder_ + "quad.frag") + readSource(folder_ + std::string(name) + ".frag");
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertex);
  attach(program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  return 0;
}

}  // namespace zephlin
