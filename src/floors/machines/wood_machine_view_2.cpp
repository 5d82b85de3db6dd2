/*
 * Runs a machine that looks for no work itself: a caller starts each piece with PlayOnceWork, and
 * the clip's events, handled in the base, end it.
 */
#include "floors/machines/wood_machine_view_2.h"

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"

namespace millrace {

WoodMachineView_2::WoodMachineView_2(Node* itemGO)
    : AnimatedMachineView(itemGO, "IsWork"),
      woodInitData(itemGO->Require("ProductInitTrans")),
      digFX_(itemGO->Require<ParticleSystem>("anim/machine_2_drill/digFX")) {}

void WoodMachineView_2::SetData(bool playCreateAni) {
  AnimatedMachineView::SetData(playCreateAni);
  // The animator sits on the item itself, so no copy is made.
  Attach(*ItemGO);
  RefreshSpeed();
  if (!playCreateAni) return;
  animRoot_->SetTrigger("PlayCreate");
  unlockAniTween_ = Sequence::Create(this).AppendInterval(kBuildSeconds).OnComplete([this] {
    isCreating_ = false;
  });
}

void WoodMachineView_2::ClearData() {
  AnimatedMachineView::ClearData();
  digFX_->StopAndClear();
  digFX_->GetNode().SetActive(false);
}

// Does not check the state, so the caller should ask IsIdle first.
void WoodMachineView_2::PlayOnceWork() {
  isWorking_ = true;
  StartClip();
}

}  // namespace millrace
