/*
 * Keeps a state's tweens at the character's speedMul, both on loading and on each refresh. On exit
 * the tweens are killed before the handles to the state expire.
 */
#include "characters/states/character_state_logic_base.h"

#include "characters/character_view.h"

namespace millrace {

void CharacterStateLogicBase::OnExit() {
  StopAllTweens();
  ExpireHandles();
}

void CharacterStateLogicBase::RefreshSpeed() { tweenProxy_.RefreshSpeed(unitView_.speedMul); }

void CharacterStateLogicBase::LoadTween(const std::string& key, Tween tween,
                                        bool overrideExisting) {
  tweenProxy_.LoadTween(key, tween, overrideExisting);
  tween.SetTimeScale(unitView_.speedMul);
}

}  // namespace millrace
