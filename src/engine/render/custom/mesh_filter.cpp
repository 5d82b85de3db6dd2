/*
 * Reads a component's material, mesh and shadow flag, and keeps it in the roster from OnEnable to
 * OnDisable.
 */
#include "engine/render/custom/mesh_filter.h"

#include "engine/core/roster.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<MeshFilter> kMeshFilter;

void MeshFilter::Describe(Fields& field) {
  field("material", material);
  field("mesh", mesh);
  field("shadow", shadow);
}

void MeshFilter::OnEnable() { Roster<MeshFilter>::Join(this); }
void MeshFilter::OnDisable() { Roster<MeshFilter>::Leave(this); }

Bounds MeshFilter::WorldBounds() const {
  // The mesh's bounds are in its own space, so they are transformed anew at each call.
  return (mesh ? mesh->bounds : Bounds{}).Transformed(GetNode().WorldMatrix());
}

}  // namespace millrace
