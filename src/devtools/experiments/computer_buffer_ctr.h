#pragma once

#include <span>

#include "devtools/experiments/instance_buffer.h"
#include "engine/scene/node.h"

namespace millrace {

// Draws a mesh at many points of a node's space in one draw. Its shader gets "_Positions",
// "_LocalToWorld" and "rotation".
class ComputerBufferCTR : public InstanceBuffer<Vec3> {
 public:
  ComputerBufferCTR(Camera* camera, Node& trans, std::shared_ptr<const RawMesh> mesh,
                    std::shared_ptr<ShaderMaterial> material, std::size_t capacity);

  void AddPoint(Vec3 local) { AddPoses({&local, 1}); }
  void AddPoses(std::span<const Vec3> locals);
  // The first that is exactly there.
  void RemovePoint(Vec3 local);
  // Every frame.
  void Update();

 private:
  Handle<Node> trans_;
  Mat4 lastTransPose_;
};

// One copy, as its shader reads it.
struct WorldInstanceData {
  Vec3 position;
  Vec4 rotation;  // A quaternion: x, y, z, w.
  Vec3 scale;
};
static_assert(sizeof(WorldInstanceData) == 40);

// The same for copies that each have a pose in the world, which its shader gets as "_InstanceData".
class ComputerBufferWorldSpaceCTR : public InstanceBuffer<WorldInstanceData> {
 public:
  using InstanceData = WorldInstanceData;

  ComputerBufferWorldSpaceCTR(Camera* camera, std::shared_ptr<const RawMesh> mesh,
                              std::shared_ptr<ShaderMaterial> material, std::size_t capacity)
      : InstanceBuffer(camera, std::move(mesh), std::move(material), capacity, kZero) {}

  void AddPoint(Vec3 position, Quat rotation, Vec3 scale);
  void AddPoses(std::span<const Vec3> positions, Quat rotation, Vec3 scale);
  // All that are there.
  void RemovePoint(Vec3 position);
  // Every frame. It needs its own camera, but draws for the main one.
  void Update();
};

}  // namespace millrace
