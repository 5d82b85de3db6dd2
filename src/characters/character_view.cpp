/*
 * Drives a character's components through their life: InitComponents builds them, SetData starts
 * them, Update ticks them and ClearData ends them. These steps go through CallEach over a fixed
 * list of pointers, in which null stands for a component the character does without. Movement and
 * debug calls are handed to the component concerned when there is one. InitComponents has to run
 * before SetData, because RefreshSpeed uses the control component without a test.
 */
#include "characters/character_view.h"

#include <span>

#include "characters/components/character_animation_component.h"
#include "characters/components/character_data_component.h"
#include "characters/components/character_debug_component.h"
#include "characters/components/character_ui_component_base.h"
#include "characters/movement/character_move_component.h"
#include "characters/states/character_control_component.h"
#include "engine/core/log.h"

namespace millrace {
namespace {

constexpr float kTurnSeconds = 0.2f;

// A pointer to a virtual method still reaches each component's own override, so one loop serves
// every step.
void CallEach(std::span<CharacterComponentBase* const> components,
              void (CharacterComponentBase::*step)()) {
  for (CharacterComponentBase* component : components) {
    if (component) (component->*step)();
  }
}

}  // namespace

CharacterView::CharacterView(Node* itemGO) : ViewBase(itemGO) {}
// Defined here because the unique_ptr members need the full component types to delete them, and
// the header only declares those.
CharacterView::~CharacterView() = default;

void CharacterView::InitComponents() {
  InitAnimationComponent();
  InitStateMachineComponent();
  InitUIComponent();
  if (uiComponent_) uiComponent_->InitUI();
  InitMoveComponent();
  InitDataComponent();
  // Made after the hooks, so the view passed to these two already holds the other components.
  controlComponent_ = std::make_unique<CharacterControlComponent>(*this);
  exComponentManager_ = std::make_unique<CharacterExComponentManager>(*this);
  if (!stateMachineComponent_) Log::Error("必须添加状态机组件");
}

// ClearData uses this order too. Movement comes first, so it can still switch off the walk before
// the animation component is cleared.
std::array<CharacterComponentBase*, 8> CharacterView::InSetUpOrder() const {
  return {moveComponent_.get(),         animationComponent_.get(), dataComponent_.get(),
          stateMachineComponent_.get(), controlComponent_.get(),   uiComponent_.get(),
          exComponentManager_.get(),    debugComponent_.get()};
}

// The state logic runs in the control component, so it sees this frame's movement.
std::array<CharacterComponentBase*, 7> CharacterView::InTickOrder() const {
  return {stateMachineComponent_.get(), moveComponent_.get(), animationComponent_.get(),
          controlComponent_.get(),      uiComponent_.get(),   exComponentManager_.get(),
          debugComponent_.get()};
}

void CharacterView::SetData() {
  CallEach(InSetUpOrder(), &CharacterComponentBase::SetData);
  // Has to follow the components' SetData, since the animation component gets its animator only
  // there.
  RefreshSpeed();
}

void CharacterView::ClearData() {
  CallEach(InSetUpOrder(), &CharacterComponentBase::ClearData);
  // The node goes last, so that the components can still reach it while they clear themselves.
  if (ItemGO) ItemGO->Destroy();
}

void CharacterView::Update() {
  CallEach(InTickOrder(), &CharacterComponentBase::Update);
  // After the tick, so that the label tells the state and speed of this frame.
  UpdateDebugInfo();
}

void CharacterView::FixedUpdate() { CallEach(InTickOrder(), &CharacterComponentBase::FixedUpdate); }

void CharacterView::LateUpdate() {
  const std::array<CharacterComponentBase*, 3> late{moveComponent_.get(), controlComponent_.get(),
                                                    debugComponent_.get()};
  CallEach(late, &CharacterComponentBase::LateUpdate);
}

// The animator keeps the speed it was last given, so a new speedMul does not reach it until this
// call or the next start of a walk.
void CharacterView::RefreshSpeed() {
  if (moveComponent_) moveComponent_->RefreshSpeed();
  if (animationComponent_) animationComponent_->RefreshAniSpeed();
  controlComponent_->RefreshSpeed();
}

void CharacterView::SetTargetPosition(Vec3 position, MoveType moveType, Action endCallBack,
                                      Action pathErrorCallBack, Vec3 euler) {
  // The callbacks are dropped here, so a caller without a move component must not wait for either.
  if (!moveComponent_) return Log::Warning("未初始化移动组件，但是调用了移动方法");
  moveComponent_->SetTargetPosition(position, moveType, std::move(endCallBack),
                                    std::move(pathErrorCallBack), euler);
}

void CharacterView::StopMove() {
  // IsMoving is false without a move component, which makes the pointer good to use here.
  if (IsMoving()) moveComponent_->StopCurrentMove();
}

void CharacterView::SetRotate(Vec3 euler) {
  if (moveComponent_) moveComponent_->SetRotate(euler, true, kTurnSeconds);
}

bool CharacterView::IsMoving() const { return moveComponent_ && moveComponent_->IsMoving(); }

void CharacterView::SetMoveSpeed(float speed) {
  if (moveComponent_) moveComponent_->SetBaseMoveSpeed(speed);
}

void CharacterView::SetWayfindReachDistance(float distance) {
  if (moveComponent_) moveComponent_->SetWayfindReachDistance(distance);
}

void CharacterView::ToggleDebugUI() {
  if (debugComponent_) debugComponent_->ToggleDebugUI();
}

void CharacterView::SetDebugUIVisible(bool visible) {
  if (debugComponent_) debugComponent_->SetDebugUIVisible(visible);
}

void CharacterView::UpdateDebugInfo() {
  if (!debugComponent_) return;
  // Whatever is not filled in below keeps its default: "None" without a state, zeros without a
  // move component.
  CharacterDebugInfo info;
  if (const CharacterStateLogicBase* state = controlComponent_->CurrentState()) {
    info.currentState = state->GetStateStr();
    info.subStateStr = state->GetSubStateStr();
    info.exInfo = state->GetExInfoStr();
  }
  if (moveComponent_) {
    info.targetPosition = moveComponent_->TargetPosition();
    info.currentSpeed = moveComponent_->GetCurrentSpeed();
    info.isMoving = moveComponent_->IsMoving();
  }
  debugComponent_->UpdateDebugInfo(info);
}

}  // namespace millrace
