#include "engine/render/model.h"

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

// The patterns of Belt and Water repeat after this distance, so an offset can wrap before it has
// grown too large for a float.
constexpr double kPatternLength = 64;

}  // namespace

const RegisterComponent<Model> kModel;

void Model::Describe(Fields& field) {
  source_.Describe(field);
  field("tint", tint);
  field("unlit", unlit);
  field("shadow", shadow);
  field("billboard", billboard);
  field("scroll", scroll);
}

void Model::OnEnable() { Roster<Model>::Join(this); }
void Model::OnDisable() { Roster<Model>::Leave(this); }

void Model::SetMesh(std::shared_ptr<const Mesh> mesh) {
  source_.Set(std::move(mesh));
  boundsPoseVersion_ = 0;
}

const Bounds& Model::WorldBounds() const {
  const Node& node = GetNode();
  if (std::exchange(boundsPoseVersion_, node.PoseVersion()) == node.PoseVersion()) {
    return worldBounds_;
  }
  Bounds own = GetMesh() ? GetMesh()->GetBounds() : Bounds{};
  if (billboard) {
    const Vec3 reach(Length(glm::max(-own.min, own.max)));
    own = {-reach, reach};
  }
  return worldBounds_ = own.Transformed(node.WorldMatrix());
}

Vec2 Model::TextureOffset() const {
  const glm::dvec2 offset = glm::dvec2(textureOffset_) + glm::dvec2(scroll) * FrameTime::Now();
  return glm::mod(offset, kPatternLength);
}

}  // namespace millrace
