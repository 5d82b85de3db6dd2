#pragma once

// The GPU's copies of raw meshes, data textures and data buffers. Each Bind sends what has changed.

#include <unordered_map>

#include "engine/render/custom/raw_mesh.h"
#include "engine/render/custom/shader_material.h"
#include "platform/render/gl.h"

namespace millrace {

class GpuRawMesh {
 public:
  // Sets the bound vertex array's indices and its first five attributes.
  void Bind(const RawMesh& mesh);
  std::size_t IndexCount() const { return indexCount_; }

 private:
  void Upload(const RawMesh& mesh);

  GlBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexCount_ = 0;
  bool uploaded_ = false;
};

class GpuDataTexture {
 public:
  // To the active texture unit.
  void Bind(const DataTexture& texture);

 private:
  GlTexture texture_;
  int version_ = -1;
};

class GpuDataBuffer {
 public:
  // Feeds an element to each instance: four floats to the attribute at `location`, the next four
  // to the one after it, and so on.
  void Bind(const DataBuffer& buffer, GLuint location);

 private:
  GlBuffer buffer_;
  int version_ = -1;
};

// Keeps a Copy for each Source, for as long as the game has that source.
template <class Source, class Copy>
class GpuCopies {
 public:
  Copy& Of(const std::shared_ptr<const Source>& source) {
    Entry& entry = entries_[source.get()];
    entry.source = source;
    return entry.copy;
  }
  // Before each frame, so that a new source is never taken for an old one at the same address.
  void DropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace millrace
