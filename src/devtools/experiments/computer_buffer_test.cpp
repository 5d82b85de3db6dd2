/*
 * Lays out RandomNum positions and hands them to one of two controllers, chosen once in Awake by
 * isTestWorldSpace. At most one of the two optionals is filled, and Update forwards to whichever
 * it is. Changing the fields after Awake does not rebuild the copies.
 */
#include "devtools/experiments/computer_buffer_test.h"

#include "engine/core/host.h"
#include "engine/math/random.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

constexpr int kFrameRate = 60;
constexpr int kRows = 10;
constexpr float kTurnPerCopy = 90;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 2;

}  // namespace

const RegisterComponent<ComputerBufferTest> kComputerBufferTest;

void ComputerBufferTest::Describe(Fields& field) {
  field("material", material);
  field("mesh", mesh);
  field("RandomNum", RandomNum);
  field("maxRadius", maxRadius);
  field("UsedCamera", UsedCamera);
  field("isTestWorldSpace", isTestWorldSpace);
  field("RandomRotate", RandomRotate);
  field("quaternion", quaternion);
  field("Scale", Scale);
}

void ComputerBufferTest::Awake() {
  Host::Get().targetFrameRate = kFrameRate;
  const auto camera = GetNode().Find<Camera>(UsedCamera);
  if (!camera) {
    Log::Error("camera ==Null");
    // Both optionals are still empty here, so even an Update that came later would draw nothing.
    return SetEnabled(false);
  }

  const std::vector<Vec3> poses = Poses();
  if (isTestWorldSpace) {
    // The capacity is the exact number of copies, so the buffer need not grow while FillWorld adds
    // them one by one.
    world_.emplace(camera, mesh, material, poses.size());
    FillWorld(poses);
  } else {
    local_.emplace(camera, GetNode(), mesh, material, poses.size());
    local_->AddPoses(poses);
  }
}

std::vector<Vec3> ComputerBufferTest::Poses() const {
  std::vector<Vec3> poses;
  for (int i = 0; i < RandomNum; ++i) {
    // The column is i % 10, but i / 10 keeps its fraction, so x rises steadily along a run of ten:
    // with maxRadius 2, copy 13 stands at (2.6, 0, 6).
    poses.push_back(Vec3(static_cast<float>(i) / kRows, 0, i % kRows) * maxRadius);
  }
  return poses;
}

void ComputerBufferTest::FillWorld(const std::vector<Vec3>& poses) {
  if (!RandomRotate) return world_->AddPoses(poses, quaternion, Scale);
  Random random;
  for (std::size_t k = 0; k < poses.size(); ++k) {
    // Each copy is turned 90 degrees further than the one before, so copies 0 and 4 face the same
    // way. The single scale value is used for all three axes.
    world_->AddPoint(poses[k], AngleAxis(kTurnPerCopy * static_cast<float>(k), kUp),
                     Vec3(random.Range(kMinScale, kMaxScale)));
  }
}

void ComputerBufferTest::Update() {
  if (local_) local_->Update();
  if (world_) world_->Update();
}

}  // namespace millrace
