/*
 * Keeps the element lists of the two instancing controllers and submits their draws. Each change
 * edits positions_, widens the world bounds where copies were added, and ends in Upload, which
 * brings the buffers in line with the list. Update then only sets shader properties and draws. The
 * first controller stores points in its node's space, so it must also follow the node's movement;
 * the second stores world poses and has nothing to follow.
 */
#include "devtools/experiments/computer_buffer_ctr.h"

namespace millrace {
namespace {

constexpr float kSamePlace = 0.00001f;

}  // namespace

ComputerBufferCTR::ComputerBufferCTR(Camera* camera, Node& trans,
                                     std::shared_ptr<const RawMesh> mesh,
                                     std::shared_ptr<ShaderMaterial> material, std::size_t capacity)
    : InstanceBuffer(camera, std::move(mesh), std::move(material), capacity, trans.Position()),
      trans_(&trans),
      lastTransPose_(trans.WorldMatrix()) {}

void ComputerBufferCTR::AddPoses(std::span<const Vec3> locals) {
  for (const Vec3 local : locals) {
    positions_.push_back(local);
    // The list keeps the local point, but the bounds are in the world, so the point is transformed
    // for them by the node's present pose.
    bounds_.Include(trans_->TransformPoint(local));
  }
  Upload();
}

void ComputerBufferCTR::RemovePoint(Vec3 local) {
  const auto found = std::ranges::find(positions_, local);
  if (found != positions_.end()) positions_.erase(found);
  Upload();
}

void ComputerBufferCTR::Update() {
  const Mat4& pose = trans_->WorldMatrix();
  // The exchange stores the new pose and yields the old one, so the bounds are rebuilt only after
  // a change. This comes before the CanDraw test, so a move is taken into account even in a frame
  // that draws nothing.
  if (std::exchange(lastTransPose_, pose) != pose) {
    // The points need not lie evenly round the node, so centring the bounds on it would cull some.
    bounds_ = {trans_->Position() - 0.5f, trans_->Position() + 0.5f};
    for (const Vec3 local : positions_) bounds_.Include(trans_->TransformPoint(local));
  }
  if (!CanDraw()) return;
  pointMaterial_->properties["_LocalToWorld"] = pose;
  pointMaterial_->properties["rotation"] = Vec4(trans_->EulerAngles(), 0);
  Draw("_Positions", camera_);
}

void ComputerBufferWorldSpaceCTR::AddPoint(Vec3 position, Quat rotation, Vec3 scale) {
  AddPoses({&position, 1}, rotation, scale);
}

void ComputerBufferWorldSpaceCTR::AddPoses(std::span<const Vec3> positions, Quat rotation,
                                           Vec3 scale) {
  for (const Vec3 position : positions) {
    positions_.push_back({position, {rotation.x, rotation.y, rotation.z, rotation.w}, scale});
    bounds_.Include(position);
  }
  Upload();
}

void ComputerBufferWorldSpaceCTR::RemovePoint(Vec3 position) {
  // Compares by distance, where the local controller wants exact equality, and erases every match,
  // so copies stacked on one spot go together.
  std::erase_if(positions_, [position](const InstanceData& instance) {
    return Distance(instance.position, position) <= kSamePlace;
  });
  Upload();
}

void ComputerBufferWorldSpaceCTR::Update() {
  if (CanDraw()) Draw("_InstanceData", Camera::Main());
}

}  // namespace millrace
