/*
 * Shows the current missions, redraws them when a value changes and slides out the one that is
 * completed. inAnim_ makes Refresh and the close button do nothing until the slide's callback
 * clears it and redraws.
 */
#include "ui/goals/mission_window.h"

#include "economy/missions/mission_mgr.h"

namespace millrace {

const RegisterComponent<MissionWindow> kMissionWindow;

void MissionWindow::InitCtrl() {
  btnClose_ = GetNode().Require<PointerTarget>("Root/BG/btnClose");
  viewList_.SetPattern(GetNode().Require("Root/BG/missions/mission"));
}

void MissionWindow::InitMsg() {
  bindings.Click(btnClose_, this, &MissionWindow::OnCloseClick);
  bindings.Message(SendType::MissionValueChange, this, &MissionWindow::Refresh);
  bindings.Message(SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
}

void MissionWindow::Refresh() {
  if (!inAnim_) viewList_.Show(MissionMgr::Instance().CurMissionList());
}

void MissionWindow::OnMissionComplete(const Payload& payload) {
  for (MissionView& row : viewList_) {
    if (!row.Shows(payload.Get<int>(0))) continue;
    // Set before SlideOut, which calls back at once when the row has no background to move; set
    // afterwards, the flag would stay on.
    inAnim_ = true;
    row.SlideOut([this] {
      inAnim_ = false;
      Refresh();
    });
  }
}

void MissionWindow::OnCloseClick() {
  if (!inAnim_) CloseWindow();
}

}  // namespace millrace
