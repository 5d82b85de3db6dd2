/*
 * Clones one button per entry of kLanguages and, after a pick, closes the window and redraws the
 * marks of all of them.
 */
#include "ui/settings/language_window.h"

namespace millrace {

const RegisterComponent<LanguageWindow> kLanguageWindow;

void LanguageWindow::InitCtrl() {
  const Handle<Node> viewPrefab = GetNode().Require("Root/BG/Bg/Layout/Button");
  if (!viewPrefab) return;
  viewPrefab->SetActive(false);
  for (const Language& language : kLanguages) {
    // LangBtnView cannot be copied, and Bind hands out its address; a deque builds it in place and
    // does not move it as the list grows.
    btnViewList_.emplace_back(*Node::Instantiate(viewPrefab, viewPrefab->Parent()), language.id,
                              [this] { OnPicked(); });
  }
}

void LanguageWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("Root/BG/titleBG/btnClose"), this,
                 &LanguageWindow::CloseWindow);
  for (LangBtnView& view : btnViewList_) view.Bind(bindings);
}

void LanguageWindow::RefreshMarks() {
  for (LangBtnView& view : btnViewList_) view.Refresh();
}

void LanguageWindow::OnPicked() {
  CloseWindow();
  RefreshMarks();
}

}  // namespace millrace
