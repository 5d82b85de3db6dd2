/*
 * Keeps the enabled labels in one shared list, in the order they were enabled, and in LateUpdate
 * lifts a node whose label overlaps a later one. Awake must have found the label before OnEnable
 * lists it.
 */
#include "ui/widgets/label_spacer.h"

#include <algorithm>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/resources/fields.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

struct ShownLabels {
  std::vector<Handle<Node>> oldestFirst;
};

}  // namespace

const RegisterComponent<LabelSpacer> kLabelSpacer;

void LabelSpacer::Describe(Fields& field) {
  field("label", label);
  field("size", size);
  field("speed", speed);
}

void LabelSpacer::Awake() { label_ = GetNode().Require(label); }

void LabelSpacer::OnEnable() { Global<ShownLabels>().oldestFirst.push_back(label_); }

void LabelSpacer::OnDisable() { std::erase(Global<ShownLabels>().oldestFirst, label_); }

void LabelSpacer::LateUpdate() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !label_) return;
  const Vec3 right = camera->GetNode().Right();
  const Vec3 up = camera->GetNode().Up();

  const auto& shown = Global<ShownLabels>().oldestFirst;
  float lift = 0;
  // Going from the newest back to this label means that only later ones push it, and the newest
  // stays put.
  for (auto later = shown.rbegin(); later != shown.rend() && *later != label_; ++later) {
    if (!*later) continue;
    const Vec3 apart = label_->Position() - (*later)->Position();
    const float above = glm::dot(apart, up);
    if (std::abs(glm::dot(apart, right)) < size.x && std::abs(above) < size.y) {
      // With size.y 1 and this label 0.3 above the later one, 0.7 is missing. The largest need
      // wins.
      lift = std::max(lift, size.y - above);
    }
  }
  if (lift > 0)
    GetNode().SetPosition(GetNode().Position() + up * std::min(lift, speed * FrameTime::Delta()));
}

}  // namespace millrace
