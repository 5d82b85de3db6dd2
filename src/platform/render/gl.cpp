/*
 * Wraps the OpenGL ES calls that the render passes share: building programs, setting uniforms,
 * describing attributes and drawing. A program is compiled and linked in its constructor, which
 * throws with the driver's log on failure. The other functions act on whatever program, texture,
 * vertex array and buffer are bound, so callers bind first.
 */
#include "platform/render/gl.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/graphics_info.h"

namespace millrace {
namespace {

// GLSL wants the version ahead of all else, so this goes before the prelude.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";

[[noreturn]] void Refuse(GLuint object, decltype(glGetShaderInfoLog) getLog) {
  char log[1024] = {};
  getLog(object, sizeof log, nullptr, log);
  throw PlatformError(fmt::format("The graphics driver cannot run the game's shaders: {}", log));
}

void AttachShader(GLuint program, GLenum kind, std::string_view prelude, std::string_view body) {
  // The line break ends a prelude whose last line is a #define, which would otherwise swallow the
  // start of the body.
  const std::string source = fmt::format("{}{}\n{}", kHeader, prelude, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Being attached, the shader is only marked for deletion, so its status and log can still be
  // read below.
  glDeleteShader(shader);  // It lives for as long as the program does.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Refuse(shader, glGetShaderInfoLog);
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : name_(glCreateProgram()) {
  AttachShader(name_, GL_VERTEX_SHADER, prelude, vertex);
  AttachShader(name_, GL_FRAGMENT_SHADER, prelude, fragment);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) Refuse(name_, glGetProgramInfoLog);
}

void GlProgram::Set(const char* uniform, int value) const {
  // The location of a missing uniform is -1, which glUniform calls ignore.
  glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(name_, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(name_, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
  // GL_FALSE because glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// Lists active uniforms only, so a sampler that the linker dropped does not appear.
std::vector<std::string> GlProgram::Samplers2D() const {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  std::vector<std::string> names;
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    if (type == GL_SAMPLER_2D) names.emplace_back(name);
  }
  return names;
}

void SetTextureSampling(GLint filter) {
  // GL's default for shrinking reads mipmaps, and a texture with only level 0 would then be
  // incomplete. GL_TEXTURE_MAG_FILTER takes only GL_NEAREST or GL_LINEAR, so `filter` must be one
  // of them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetFloatAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset,
                       GLuint divisor) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  // Set even when 0, so that a location once fed by instance goes back to being fed by vertex.
  glVertexAttribDivisor(location, divisor);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
  // An empty draw is not counted either.
  if (indexCount == 0 || instances == 0) return;
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(instances));
  // 36 indices and 10 instances count as 120 triangles.
  CountDraw(indexCount / 3 * instances);
}

void CountDraw(std::size_t triangles) {
  GraphicsInfo& info = GraphicsInfo::Get();
  ++info.draws;
  info.triangles += static_cast<int>(triangles);
}

}  // namespace millrace
