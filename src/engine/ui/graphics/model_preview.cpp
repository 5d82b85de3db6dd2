/*
 * Works out how models in the world map into a flat rectangle: one matrix takes the world to the
 * eye, a second takes the eye to the node's space. The scale comes from the given height or,
 * without one, from the models' measured bounds.
 */
#include "engine/ui/graphics/model_preview.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model.h"
#include "engine/resources/fields.h"
#include "engine/ui/painter.h"

namespace millrace {
namespace {

constexpr float kFramedShare = 0.94f;
constexpr float kDepthInHeights = 8;

// The box round the running models, as the eye sees them.
Bounds SeenBounds(Node& root, const Mat4& view) {
  std::optional<Bounds> all;
  for (const Handle<Model>& model : root.GetAllInChildren<Model>()) {
    if (!model->IsRunning() || !model->GetMesh()) continue;
    const Bounds seen =
        model->GetMesh()->GetBounds().Transformed(view * model->GetNode().WorldMatrix());
    if (!all) all = seen;
    all->Include(seen.min);
    all->Include(seen.max);
  }
  // With nothing to measure, this box keeps Frame from dividing by a size of zero.
  return all.value_or(Bounds{-kOne, kOne});
}

}  // namespace

const RegisterComponent<ModelPreview> kModelPreview;

ModelPreview::Framing ModelPreview::Frame() const {
  Node& node = GetNode();
  const Rect rect = GetRect().LocalRect();
  // Moves the centre to the origin first, then undoes the eye's turn; the conjugate of a unit
  // quaternion is its inverse.
  const Mat4 eye = glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation() * Euler(view))),
                                  -node.TransformPoint(center));
  Vec3 middle = kZero;
  float scale = 0;
  if (halfHeight > 0) {
    // A rectangle 400 high with a halfHeight of 2 and a world scale of 1 gives 100 units for each
    // unit of the world.
    scale = rect.Size().y / (2 * halfHeight * node.WorldScale().y);
  } else {
    const Bounds seen = SeenBounds(node, eye);
    const Vec2 ratio = rect.Size() / Vec2(seen.Size());
    middle = seen.Center();
    // The smaller ratio fits both sides.
    scale = std::min(ratio.x, ratio.y) * kFramedShare;
  }
  // Depth is squeezed so that 8 rectangle heights either side of the middle span -1..1.
  const Vec3 stretch(scale, scale, scale / (rect.Size().y * kDepthInHeights));
  return {eye, Compose(Vec3(rect.Center(), 0) - middle * stretch, kNoRotation, stretch)};
}

void ModelPreview::Paint(Painter& painter) const { painter.DrawModels(*this); }

void ModelPreview::Describe(Fields& field) {
  field("view", view);
  field("center", center);
  field("halfHeight", halfHeight);
}

}  // namespace millrace
