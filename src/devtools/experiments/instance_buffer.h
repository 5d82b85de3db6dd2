#pragma once

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/custom/immediate.h"

namespace millrace {

// What the two instancing controllers share: a list of elements, one for each copy of a mesh, and
// the buffers from which a single draw shows them all.
template <class Element>
class InstanceBuffer {
 public:
  const std::vector<Element>& Positions() const { return positions_; }
  const DataBuffer& PositionBuffer() const { return *positionBuffer_; }

  void Reset() {
    positions_.clear();
    Upload();
  }
  // A new buffer with room for that many, or for the copies that there are if those are more.
  void ChangePositionBufferCount(std::size_t count) {
    positionBuffer_ =
        std::make_shared<DataBuffer>(std::max(count, positions_.size()), sizeof(Element));
    positionBuffer_->SetData(positions_);
  }

 protected:
  InstanceBuffer(Camera* camera, std::shared_ptr<const RawMesh> mesh,
                 std::shared_ptr<ShaderMaterial> material, std::size_t capacity, Vec3 center)
      : camera_(camera),
        pointMaterial_(std::move(material)),
        bounds_{center - 0.5f, center + 0.5f},
        pointMesh_(std::move(mesh)) {
    ChangePositionBufferCount(capacity);
    Upload();
  }

  // After a change of the list. The buffer grows only when it must.
  void Upload() {
    if (positionBuffer_->Count() < positions_.size()) ChangePositionBufferCount(positions_.size());
    positionBuffer_->SetData(positions_);
    DrawArguments args{.instanceCount = static_cast<std::uint32_t>(positions_.size())};
    if (pointMesh_ && !pointMesh_->subMeshes.empty()) {
      args.indexCount = static_cast<std::uint32_t>(pointMesh_->subMeshes[0].size());
    }
    argsBuffer_->SetData(std::span(&args, 1));
  }

  // False, and logged, without a camera or a material.
  bool CanDraw() const {
    if (!camera_ || !pointMaterial_) Log::Error("{} == null", camera_ ? "material" : "camera");
    return camera_ && pointMaterial_;
  }
  void Draw(const std::string& bufferProperty, Camera* camera) const {
    pointMaterial_->properties[bufferProperty] = std::shared_ptr<const DataBuffer>(positionBuffer_);
    Immediate::DrawInstanced({pointMesh_, *pointMaterial_, bounds_, argsBuffer_, camera});
  }

  Handle<Camera> camera_;
  std::shared_ptr<ShaderMaterial> pointMaterial_;
  std::vector<Element> positions_;
  Bounds bounds_;  // In the world.

 private:
  std::shared_ptr<const RawMesh> pointMesh_;
  std::shared_ptr<DataBuffer> positionBuffer_;
  std::shared_ptr<DataBuffer> argsBuffer_ = std::make_shared<DataBuffer>(1, sizeof(DrawArguments));
};

}  // namespace millrace
