#pragma once

#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace millrace {

// Which of a section's triangles a pass wants.
enum class Faces { All, Casters };

inline std::uint32_t IndexCount(const Mesh::Section& section, Faces faces) {
  return faces == Faces::All ? section.count : section.casterCount;
}

// Points the bound vertex array's first attributes at the Vertex values of the bound array buffer.
void SetVertexAttributes();

// A mesh's copy on the GPU.
class GpuMesh {
 public:
  explicit GpuMesh(const std::shared_ptr<const Mesh>& mesh);

  bool IsOrphan() const { return source_.expired(); }
  // Before the instance attributes are set.
  void Bind() const { glBindVertexArray(array_); }
  // Of a lone copy of a chunked section, only what the view can see is drawn.
  void Draw(const Batch& batch, const Mesh::Section& section, Faces faces, const View& view);

 private:
  // The triangles of the chunks in view, less those that face away. Kept until the view has moved
  // far enough to change that.
  struct Selection {
    std::vector<const Mesh::Chunk*> chunks;
    Vec3 direction = kZero;
    GlBuffer indices;
    std::size_t count = 0;
  };

  static void Upload(const Mesh& mesh, Selection& selection);

  std::weak_ptr<const Mesh> source_;
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::map<std::pair<Material, Faces>, Selection> selections_;
};

}  // namespace millrace
