#pragma once

#include <string>

#include "characters/character_view.h"
#include "engine/core/names.h"

namespace millrace {

template <class T>
class IMainStateController {
 public:
  virtual ~IMainStateController() = default;
  virtual void ChangeMainState(T newState) = 0;
};

// Keeps a character's main state. That alone runs nothing: the derived machine chooses a state
// logic, from its hooks or its sub-states, and hands it to the control component.
template <class TMain, class TCreateStatus>
class CharacterStateMachineComponentBase : public CharacterComponentBase,
                                           public IMainStateController<TMain> {
 public:
  using CharacterComponentBase::CharacterComponentBase;

  void SetData() override { controlComponent_ = View().GetControlComponent(); }
  void ClearData() override {
    controlComponent_ = nullptr;
    currentMainStatus_ = previousMainStatus_ = TMain{};
  }

  // No hook runs for the state that it is in already.
  void ChangeMainState(TMain newStatus) override {
    if (newStatus == currentMainStatus_) return;
    OnExitMainState(currentMainStatus_);
    previousMainStatus_ = std::exchange(currentMainStatus_, newStatus);
    OnEnterMainState(newStatus);
  }
  virtual void CreateStatus(TCreateStatus newStatus) = 0;

  TMain GetMainStatus() const { return currentMainStatus_; }
  TMain GetPreviousMainStatus() const { return previousMainStatus_; }
  std::string GetMainStatusStr() const { return EnumName(currentMainStatus_); }

 protected:
  virtual void OnEnterMainState(TMain) {}
  virtual void OnExitMainState(TMain) {}

  CharacterControlComponent* controlComponent_ = nullptr;  // From SetData to ClearData.
  TCreateStatus currentCreateStatus_{};

 private:
  TMain currentMainStatus_{};
  TMain previousMainStatus_{};
};

}  // namespace millrace
