/*
 * Sends the game's data to the GPU when it is first bound and leaves it bound for the draw that
 * follows. A mesh goes up once, a texture or buffer again whenever its version differs from the
 * last one sent. Mesh and buffer binds write into the current vertex array, so the right one must
 * be bound first.
 */
#include "platform/render/custom/gpu_copies.h"

namespace millrace {
namespace {

struct Corner {
  Vec3 position;
  Vec3 normal;
  Vec4 tangent;
  Color color;
  Vec4 uvs;
};

// Lets an optional array be empty or short: with 4 vertices and 2 uvs, vertices 2 and 3 get the
// fallback.
template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
  return index < values.size() ? values[index] : fallback;
}

}  // namespace

void GpuRawMesh::Bind(const RawMesh& mesh) {
  // Nothing clears the flag, so a mesh is read only at its first Bind, and IndexCount is 0 until
  // then.
  if (!std::exchange(uploaded_, true)) Upload(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  SetFloatAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
  SetFloatAttribute(1, 3, sizeof(Corner), offsetof(Corner, normal));
  SetFloatAttribute(2, 4, sizeof(Corner), offsetof(Corner, tangent));
  SetFloatAttribute(3, 4, sizeof(Corner), offsetof(Corner, color));
  SetFloatAttribute(4, 4, sizeof(Corner), offsetof(Corner, uvs));
}

void GpuRawMesh::Upload(const RawMesh& mesh) {
  std::vector<Corner> corners;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    corners.push_back({mesh.vertices[i], ValueOr(mesh.normals, i, kUp),
                       ValueOr(mesh.tangents, i, Vec4(kRight, 1)), ValueOr(mesh.colors, i, Color{}),
                       Vec4(ValueOr(mesh.uv, i, Vec2(0)), ValueOr(mesh.uv2, i, Vec2(0)))});
  }
  const std::vector<std::uint32_t> indices = mesh.Triangles();
  indexCount_ = indices.size();
  FillBuffer(GL_ARRAY_BUFFER, vertices_, corners, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

void GpuDataTexture::Bind(const DataTexture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (std::exchange(version_, texture.Version()) == texture.Version()) return;

  const bool red = texture.GetFormat() == TextureFormat::R8;
  const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  // An R8 row 5 pixels wide takes 5 bytes; with GL's default alignment of 4 it would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, texture.Size().x, texture.Size().y, 0,
               red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.AppliedBytes().data());
  SetTextureSampling(filter);
}

void GpuDataBuffer::Bind(const DataBuffer& buffer, GLuint location) {
  if (std::exchange(version_, buffer.Version()) != buffer.Version()) {
    FillBuffer(GL_ARRAY_BUFFER, buffer_, buffer.Bytes(), GL_DYNAMIC_DRAW);
  }
  // FillBuffer has bound it only if the version changed.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // A stride of 40 bytes gives 4, 4 and 2 floats, at three locations in a row.
  for (std::size_t offset = 0; offset < buffer.Stride(); offset += sizeof(Vec4)) {
    const std::size_t floats = std::min(buffer.Stride() - offset, sizeof(Vec4)) / sizeof(float);
    SetFloatAttribute(location++, static_cast<int>(floats), buffer.Stride(), offset, 1);
  }
}

}  // namespace millrace
