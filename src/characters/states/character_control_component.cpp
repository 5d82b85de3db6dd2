/*
 * Swaps the state of a character and passes the frame steps on to it. The old state runs OnExit
 * while it is still the current one, and the new one is stored before its OnEnter runs.
 */
#include "characters/states/character_control_component.h"

#include "engine/core/delete_later.h"

namespace millrace {

void CharacterControlComponent::EnterStatus(std::shared_ptr<CharacterStateLogicBase> state) {
  ExitStatus();
  currentState_ = std::move(state);
  Call(&CharacterStateLogicBase::OnEnter);
}

void CharacterControlComponent::ExitStatus() {
  if (!currentState_) return;
  currentState_->OnExit();
  DeleteLater(std::exchange(currentState_, nullptr));
}

void CharacterControlComponent::Call(void (CharacterStateLogicBase::*step)()) {
  if (currentState_) (*currentState_.*step)();
}

}  // namespace millrace
