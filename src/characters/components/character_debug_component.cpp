/*
 * Spawns a text label along with the component, keeps it above the character and rewrites its text
 * from the values handed over. If the label cannot be spawned, both handles stay empty and the
 * methods do nothing.
 */
#include "characters/components/character_debug_component.h"

#include <fmt/core.h>

#include "characters/character_view.h"
#include "engine/resources/template.h"
#include "engine/ui/graphics/text.h"

namespace millrace {

CharacterDebugComponent::CharacterDebugComponent(CharacterView& view)
    : CharacterComponentBase(view), debugUIGO_(Spawn("Prefab/Other/DebugUI")) {
  if (!debugUIGO_) return;
  debugUIGO_->SetName("DebugUI");
  debugText_ = debugUIGO_->Require<Text>("Background/DebugText");
  // Shows the defaults until the first real values arrive.
  UpdateDebugInfo({});
}

void CharacterDebugComponent::Update() {
  constexpr float kHeight = 3;
  // The label is not a child of the character, so it has to be moved every frame, to 3 units above
  // it.
  if (debugUIGO_ && View().Trans) debugUIGO_->SetPosition(View().Trans->Position() + kUp * kHeight);
}

void CharacterDebugComponent::ClearData() {
  // For the same reason it does not go with the character's node and is destroyed here.
  if (debugUIGO_) debugUIGO_->Destroy();
}

void CharacterDebugComponent::SetDebugUIVisible(bool visible) {
  if (debugUIGO_) debugUIGO_->SetActive(visible);
}

void CharacterDebugComponent::ToggleDebugUI() {
  if (debugUIGO_) debugUIGO_->SetActive(!debugUIGO_->ActiveSelf());
}

void CharacterDebugComponent::UpdateDebugInfo(const CharacterDebugInfo& info) {
  if (!debugText_) return;
  const Vec3 target = info.targetPosition;
  debugText_->SetText(
      fmt::format("状态: {}\n子状态: {}\n子状态Ex: {}\nexInfo：{}\n"
                  "目标: ({:.2f}, {:.2f}, {:.2f})\n速度: {:.2f}\n移动中: {}",
                  info.currentState, info.subStateStr, info.subStateExtraStr, info.exInfo, target.x,
                  target.y, target.z, info.currentSpeed, info.isMoving ? "是" : "否"));
}

}  // namespace millrace
