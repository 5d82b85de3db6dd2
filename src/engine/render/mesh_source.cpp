/*
 * Bakes the mesh that `use`, `with` and `parts` describe, and shares it among equal descriptions.
 * LoadMesh wraps its path as a `use`, so files and components both go through BakeShared and its
 * global cache.
 */
#include "engine/render/mesh_source.h"

#include "engine/render/bake/baker.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace millrace {
namespace {

// By the fingerprint of what was written.
struct BakedMeshes {
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> byDescription;
};

std::shared_ptr<const Mesh> BakeShared(const Yaml* use, const Yaml* with, const Yaml* parts) {
  // The reference stays valid even if baking adds entries, as an unordered_map does not move its
  // elements. If baking throws, the entry stays null and the next call tries again.
  auto& mesh = Global<BakedMeshes>().byDescription[Fingerprint({use, with, parts})];
  if (mesh) return mesh;

  Baker baker;
  std::vector<Geometry> pieces;
  if (use) pieces.push_back(baker.BakeUse(*use, with));
  if (parts) pieces.push_back(baker.BakeParts(*parts));
  return mesh = Geometry::Join(std::move(pieces)).ToMesh();
}

}  // namespace

std::shared_ptr<const Mesh> LoadMesh(std::string_view path) {
  return Resources::Load<Mesh>(path, [path](const Yaml& document) {
    const Yaml use = document.MakeScalar(std::string(path));
    return BakeShared(&use, nullptr, nullptr);
  });
}

void Read(const Yaml& yaml, MeshSource::Written& value) {
  value.yaml = yaml.IsNull() ? nullptr : std::make_shared<const Yaml>(yaml);
}

void MeshSource::Describe(Fields& field) {
  const MeshSource before = *this;
  field("use", use_);
  field("with", with_);
  field("parts", parts_);
  field.Derived(mesh_);
  if (!field.Reading()) return;

  // Each Read makes a new pointer, so this tells which fields were written now, even with the same
  // text.
  const bool newUse = use_.yaml != before.use_.yaml;
  const bool newWith = with_.yaml != before.with_.yaml;
  const bool newParts = parts_.yaml != before.parts_.yaml;
  if (!newUse && !newWith && !newParts) return;
  // An override that names another model, or other parts, replaces what it is laid over.
  if (newUse || newParts) {
    // Over a `use` and `with`, an override with only a new `use` drops the old `with`, while one
    // with only a new `with` keeps the `use`.
    if (!newUse) use_ = {};
    if (!newWith) with_ = {};
    if (!newParts) parts_ = {};
  }
  field.Check(use_.yaml || !with_.yaml, "'with' needs a 'use'");
  mesh_ = BakeShared(use_.yaml.get(), with_.yaml.get(), parts_.yaml.get());
}

// The reset also clears mesh_, so it must come before the assignment.
void MeshSource::Set(std::shared_ptr<const Mesh> mesh) {
  *this = {};
  mesh_ = std::move(mesh);
}

std::string MeshSource::Path() const { return use_.yaml ? use_.yaml->Text() : ""; }

}  // namespace millrace
