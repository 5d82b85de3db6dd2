#pragma once

#include <string>

#include "characters/components/character_component_base.h"
#include "engine/scene/node.h"

namespace millrace {

class Text;

struct CharacterDebugInfo {
  std::string currentState = "None";
  std::string subStateStr = "None";
  std::string subStateExtraStr = "None";
  std::string exInfo = "None";
  Vec3 targetPosition = kZero;
  float currentSpeed = 0;
  bool isMoving = false;
};

// A label for developers that floats over a character and tells what it is doing. It begins shown.
class CharacterDebugComponent : public CharacterComponentBase {
 public:
  explicit CharacterDebugComponent(CharacterView& view);

  void Update() override;
  void ClearData() override;

  void SetDebugUIVisible(bool visible);
  void ToggleDebugUI();
  void UpdateDebugInfo(const CharacterDebugInfo& info);

 private:
  Handle<Node> debugUIGO_;  // A root, so that it does not turn with the character.
  Handle<Text> debugText_;
};

}  // namespace millrace
