#pragma once

#include <optional>

#include "devtools/experiments/computer_buffer_ctr.h"

namespace millrace {

// Tries out one of the two instancing controllers on a field of copies, in ten rows.
class ComputerBufferTest : public Component {
 public:
  void Describe(Fields& field) override;

  std::shared_ptr<ShaderMaterial> material;
  std::shared_ptr<const RawMesh> mesh;
  int RandomNum = 0;       // How many.
  float maxRadius = 0;     // How far apart.
  std::string UsedCamera;  // The camera's path.
  bool isTestWorldSpace = false;
  // In world space: each copy has a turn and a size of its own, or else all have these.
  bool RandomRotate = false;
  Quat quaternion = kNoRotation;
  Vec3 Scale = kOne;

 private:
  void Awake() override;
  void Update() override;

  std::vector<Vec3> Poses() const;
  void FillWorld(const std::vector<Vec3>& poses);

  std::optional<ComputerBufferCTR> local_;
  std::optional<ComputerBufferWorldSpaceCTR> world_;
};

}  // namespace millrace
