#pragma once

#include <array>
#include <memory>

#include "characters/components/character_ex_component_manager.h"
#include "characters/movement/move_type.h"
#include "foundation/view/view_base.h"

namespace millrace {

class CharacterAnimationComponent;
class CharacterControlComponent;
class CharacterDataComponent;
class CharacterDebugComponent;
class CharacterMoveComponent;
class CharacterUIComponentBase;

// A walking, animated character: a fixed set of components that it drives in a fixed order. It
// takes no engine callbacks; its owner calls SetData once, Update every frame and ClearData at the
// end. This is the half that does not depend on the kind's states: derive from CharacterViewBase,
// and make views with MakeCharacter.
class CharacterView : public ViewBase {
 public:
  ~CharacterView() override;

  // The second half of construction, in which the hooks below reach the derived class.
  virtual void InitComponents();

  virtual void SetData();
  // Also destroys its node. The view is not used again.
  void ClearData() override;
  virtual void Update();
  void FixedUpdate();
  void LateUpdate();
  // A derived view sets `speedMul` first.
  virtual void RefreshSpeed();

  // See CharacterMoveComponent. Without one, these do nothing.
  void SetTargetPosition(Vec3 position, MoveType moveType, Action endCallBack,
                         Action pathErrorCallBack = {}, Vec3 euler = kZero);
  void StopMove();
  // A short animated turn.
  void SetRotate(Vec3 euler);
  bool IsMoving() const;
  void SetMoveSpeed(float speed);
  void SetWayfindReachDistance(float distance);

  void ToggleDebugUI();
  void SetDebugUIVisible(bool visible);

  // Null for a component that this kind of character does without.
  CharacterControlComponent* GetControlComponent() const { return controlComponent_.get(); }
  CharacterMoveComponent* GetMoveComponent() const { return moveComponent_.get(); }
  CharacterDataComponent* GetDataComponent() const { return dataComponent_.get(); }
  CharacterUIComponentBase* GetUIComponent() const { return uiComponent_.get(); }
  CharacterAnimationComponent* GetAnimationComponent() const { return animationComponent_.get(); }
  CharacterExComponentManager* GetExComponentManager() const { return exComponentManager_.get(); }
  CharacterDebugComponent* GetDebugComponent() const { return debugComponent_.get(); }
  template <class T>
  T* GetExComponent() const {
    return exComponentManager_->GetExComponent<T>();
  }

  // Scales its animations and the tweens of its states.
  float speedMul = 1;

 protected:
  explicit CharacterView(Node* itemGO);

  // Called in this order; each may fill its field below.
  virtual void InitAnimationComponent() {}
  virtual void InitStateMachineComponent() = 0;
  virtual void InitUIComponent() {}
  virtual void InitMoveComponent() {}
  virtual void InitDataComponent() {}

  std::unique_ptr<CharacterComponentBase> stateMachineComponent_;
  std::unique_ptr<CharacterDataComponent> dataComponent_;
  std::unique_ptr<CharacterAnimationComponent> animationComponent_;
  std::unique_ptr<CharacterMoveComponent> moveComponent_;
  std::unique_ptr<CharacterUIComponentBase> uiComponent_;
  std::unique_ptr<CharacterDebugComponent> debugComponent_;

 private:
  std::array<CharacterComponentBase*, 8> InSetUpOrder() const;
  std::array<CharacterComponentBase*, 7> InTickOrder() const;
  void UpdateDebugInfo();

  std::unique_ptr<CharacterControlComponent> controlComponent_;
  std::unique_ptr<CharacterExComponentManager> exComponentManager_;
};

template <std::derived_from<CharacterView> T, class... Args>
std::unique_ptr<T> MakeCharacter(Args&&... args) {
  auto character = std::make_unique<T>(std::forward<Args>(args)...);
  character->InitComponents();
  return character;
}

}  // namespace millrace
