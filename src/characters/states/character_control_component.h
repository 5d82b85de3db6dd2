#pragma once

#include <memory>

#include "characters/components/character_component_base.h"
#include "characters/states/character_state_logic_base.h"

namespace millrace {

// Runs the one state logic that a character is in. A state may enter another from inside any of its
// own calls: it is kept alive to the end of the frame.
class CharacterControlComponent : public CharacterComponentBase {
 public:
  using CharacterComponentBase::CharacterComponentBase;

  // Exits the current state, even if it is the same one. Null leaves the character without any.
  void EnterStatus(std::shared_ptr<CharacterStateLogicBase> state);
  void ExitStatus();
  CharacterStateLogicBase* CurrentState() const { return currentState_.get(); }

  void ClearData() override { ExitStatus(); }
  void Update() override { Call(&CharacterStateLogicBase::OnUpdate); }
  void FixedUpdate() override { Call(&CharacterStateLogicBase::OnFixedUpdate); }
  void LateUpdate() override { Call(&CharacterStateLogicBase::OnLateUpdate); }
  void RefreshSpeed() { Call(&CharacterStateLogicBase::RefreshSpeed); }

 private:
  void Call(void (CharacterStateLogicBase::*step)());

  std::shared_ptr<CharacterStateLogicBase> currentState_;
};

}  // namespace millrace
