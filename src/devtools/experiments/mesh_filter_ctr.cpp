/*
 * Hands out child nodes with a MeshFilter and takes them back all at once, switching them off
 * instead of destroying them. A filter is in either the free stack or the in-use list.
 */
#include "devtools/experiments/mesh_filter_ctr.h"

#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<MeshFilterCTR> kMeshFilterCTR;

void MeshFilterCTR::Describe(Fields& field) { field("material", material); }

MeshFilter& MeshFilterCTR::GetMeshFilter() {
  // Nodes destroyed while they lay in the stack leave empty handles, which must go before the
  // stack is tested or popped.
  std::erase(meshFilterStack_, nullptr);
  Handle<MeshFilter> filter;
  if (meshFilterStack_.empty()) {
    filter = Node::Create("MeshFileter", &GetNode())->Add<MeshFilter>();
    filter->material = material;
  } else {
    // A reused filter is handed out with the mesh it last had, so the caller has to set a new one.
    filter = meshFilterStack_.back();
    meshFilterStack_.pop_back();
    filter->GetNode().SetActive(true);
  }
  meshFilterInUsed_.push_back(filter);
  return *filter;
}

void MeshFilterCTR::RecycleAllMeshFilter() {
  // The exchange empties the in-use list first; the loop walks the old contents and drops handles
  // whose filter is gone.
  for (const Handle<MeshFilter>& filter : std::exchange(meshFilterInUsed_, {})) {
    if (!filter) continue;
    filter->GetNode().SetActive(false);
    meshFilterStack_.push_back(filter);
  }
}

}  // namespace millrace
