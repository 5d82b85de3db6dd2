/*
 * Turns models and particles in view into instances, and groups them by mesh, mirroring and
 * fading. Both public overloads work out a matrix and a look, then hand them to the private Add,
 * which picks the batch.
 */
#include "platform/render/draw_list.h"

#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

// The determinant of a uniform scale of 0.0001.
constexpr float kNoVolume = 1e-12f;

}  // namespace

void DrawList::Add(const Model& model) {
  if (!model.GetMesh() || !view_.frustum.Intersects(model.WorldBounds())) return;
  const Instance look{
      .tint = model.tint, .textureOffset = model.TextureOffset(), .glow = model.unlit ? 1.f : 0.f};
  const Mat4& matrix = model.GetNode().WorldMatrix();
  Add(model.GetMesh(), model.billboard ? FacingViewer(matrix) : matrix, look);
}

void DrawList::Add(const ParticleSystem& system) {
  if (!system.GetMesh()) return;
  for (int i = 0; i < system.ParticleCount(); ++i) {
    const ParticleSystem::Look look = system.LookOf(i);
    if (!view_.frustum.Intersects({look.position - look.scale, look.position + look.scale})) {
      continue;
    }
    const Quat rotation = system.billboard ? view_.rotation * look.rotation : look.rotation;
    Add(system.GetMesh(), Compose(look.position, rotation, look.scale),
        {.tint = look.color, .glow = system.unlit ? 1.f : 0.f});
  }
}

void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, Instance instance) {
  const float volume = glm::determinant(glm::mat3(matrix));
  // Negated so that a NaN volume is dropped too.
  if (!(std::abs(volume) > kNoVolume) || instance.tint.a <= 0) return;
  const bool mirrored = volume < 0;
  const bool faded = instance.tint.a < 1;
  const Mat4 rows = glm::transpose(matrix);
  for (int i = 0; i < 3; ++i) instance.rows[i] = rows[i];
  instance.handedness = mirrored ? -1 : 1;

  // The kinds are 0 plain, 1 faded, 2 mirrored and 3 both. A new entry holds zeros, so 0 means no
  // batch yet and 1 means batches_[0].
  std::size_t& place = places_[mesh.get()][2 * mirrored + faded];
  if (place == 0) {
    batches_.push_back({mesh, mirrored, faded});
    place = batches_.size();
  }
  batches_[place - 1].instances.push_back(instance);
}

// Keeps position and scale but replaces the rotation. Lengths have no sign, so a mirrored matrix
// comes out unmirrored.
Mat4 DrawList::FacingViewer(const Mat4& matrix) const {
  return Compose(matrix[3], view_.rotation,
                 {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])});
}

}  // namespace millrace
