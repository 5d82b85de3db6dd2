#pragma once

// Owners of OpenGL ES objects. All need a current context, when made and when destroyed.

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

// The machine cannot show the game. The text is a whole sentence for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Converts to the object's name, so it goes straight into a GL call.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

// A linked pair of shaders.
class GlProgram {
 public:
  // Both sources get "#version 300 es", high precision and `prelude` put before them. Throws
  // PlatformError when they do not compile.
  GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
  GlProgram(GlProgram&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~GlProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  // For the program in use. A uniform that it does not have is ignored.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

  // -1 for an input that it does not have.
  GLint AttributeLocation(const char* input) const { return glGetAttribLocation(name_, input); }
  // The names of its uniforms of type sampler2D.
  std::vector<std::string> Samplers2D() const;

 private:
  GLuint name_ = 0;
};

// Binds the buffer to `target` and replaces what it holds.
template <class T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// Gives the bound texture that filter both ways, and edges that do not wrap.
void SetTextureSampling(GLint filter);

// Enables an attribute of the bound vertex array that reads floats from the bound array buffer.
void SetFloatAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset,
                       GLuint divisor = 0);

// Draws triangles from the bound vertex array's 32-bit indices and counts them in GraphicsInfo.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
// For a pass that makes its own draw call.
void CountDraw(std::size_t triangles);

}  // namespace millrace
