/*
 * A tap sets the button's language as current and then calls back the owner, which has to refresh
 * all its views, as Refresh touches only its own mark.
 */
#include "ui/settings/lang_btn_view.h"

#include "economy/settings_mgr.h"
#include "foundation/nq_tools.h"
#include "ui/framework/bindings.h"
#include "ui/widgets/controls.h"

namespace millrace {

LangBtnView::LangBtnView(Node& go, SystemLanguage lang, Action onPicked)
    : go_(&go), selectGO_(go.Require("selected")), lang_(lang), onPicked_(std::move(onPicked)) {
  SetLabel(go.Require<Text>("Text"), std::string(SettingsMgr::GetLanguageDesc(lang)));
  // LanguageWindow clones a template that it has hidden, so the copy is switched on here.
  go.SetActive(true);
}

void LangBtnView::Bind(Bindings& bindings) {
  bindings.Click(go_->Require<PointerTarget>(), this, &LangBtnView::OnClick);
}

void LangBtnView::Refresh() {
  NQTools::SetExpandActive(selectGO_, lang_ == SettingsMgr::CurLang());
}

void LangBtnView::OnClick() {
  SettingsMgr::SetCurLang(lang_);
  onPicked_();
}

}  // namespace millrace
