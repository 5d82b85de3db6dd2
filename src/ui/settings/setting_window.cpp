/*
 * Shows the current language on a button that opens LanguageWindow, and rewrites the label before
 * an opening and on LangChange.
 */
#include "ui/settings/setting_window.h"

#include "economy/settings_mgr.h"
#include "ui/settings/language_window.h"
#include "ui/widgets/controls.h"

namespace millrace {

const RegisterComponent<SettingWindow> kSettingWindow;

void SettingWindow::InitMsg() {
  const Node& root = GetNode();
  bindings.Click(root.Require<PointerTarget>("Root/bg/titleBG/btnClose"), this,
                 &SettingWindow::CloseWindow);
  bindings.Click(root.Require<PointerTarget>("Root/bg/optionRoot/Language/Button"), this,
                 &SettingWindow::OnLanguageClick);
  // The picker can change the language while this window is open, and OnPreOpen alone would leave
  // the old name on the button.
  bindings.Message(SendType::LangChange, this, &SettingWindow::Refresh);
}

void SettingWindow::Refresh() {
  SetLabel(GetNode().Require<Text>("Root/bg/optionRoot/Language/Button/Text"),
           std::string(SettingsMgr::GetLanguageDesc(SettingsMgr::CurLang())));
}

void SettingWindow::OnLanguageClick() { WindowMgr::Instance().OpenWindow<LanguageWindow>(); }

}  // namespace millrace
