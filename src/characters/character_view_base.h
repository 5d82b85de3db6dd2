#pragma once

#include "characters/character_view.h"
#include "characters/states/character_state_machine_component_base.h"

namespace millrace {

// The base of one kind of character, which names its main states and the ways it can be created.
template <class TMain, class TStatus>
class CharacterViewBase : public CharacterView {
 public:
  using StateMachine = CharacterStateMachineComponentBase<TMain, TStatus>;

  // Puts the state machine into its first state. Call it after SetData.
  virtual void InitStatus(TStatus createStatus) = 0;

  StateMachine* GetStateMachineComponent() const {
    return dynamic_cast<StateMachine*>(stateMachineComponent_.get());
  }

 protected:
  using CharacterView::CharacterView;
};

}  // namespace millrace
