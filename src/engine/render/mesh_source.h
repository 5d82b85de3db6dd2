#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/mesh.h"

namespace millrace {

class Fields;
class Yaml;

// The mesh that "<path>.yaml" describes (see docs/models.md), baked once for the run. A missing or
// malformed file is logged and gives null.
std::shared_ptr<const Mesh> LoadMesh(std::string_view path);

// The fields `use`, `with` and `parts` of a component that shows a model, and the mesh that they
// bake to. Equal descriptions share one mesh.
class MeshSource {
 public:
  void Describe(Fields& field);

  // Null while nothing has been described or set.
  const std::shared_ptr<const Mesh>& Get() const { return mesh_; }
  void Set(std::shared_ptr<const Mesh> mesh);
  // The model's path; empty for inline parts and for a mesh that was set.
  std::string Path() const;

 private:
  // Shared, because every clone of a template copies it.
  struct Written {
    std::shared_ptr<const Yaml> yaml;
  };
  friend void Read(const Yaml& yaml, Written& value);

  Written use_;
  Written with_;
  Written parts_;
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace millrace
