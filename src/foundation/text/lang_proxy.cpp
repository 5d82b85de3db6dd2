/*
 * Show stores the key and arguments, and Render turns them into text and keeps a copy in shown_.
 * On LangChange that copy tells whether the label still holds this proxy's text and may be
 * rendered again.
 */
#include "foundation/text/lang_proxy.h"

#include "engine/ui/graphics/text.h"
#include "foundation/messages/send.h"
#include "foundation/text/ref_language.h"

namespace millrace {

void LangProxy::Awake() {
  txt_ = GetNode().Get<Text>();
  if (txt_) Send::RegisterMsg(SendType::LangChange, this, &LangProxy::OnLangChange);
}

void LangProxy::Show(std::string_view key, FormatArgs args) {
  langKey_ = key;
  langValue_ = std::move(args);
  Render();
}

void LangProxy::OnLangChange() {
  // The label may have been given another text since.
  if (txt_ && txt_->Key().empty() && txt_->GetText() == shown_) Render();
}

void LangProxy::Render() {
  if (!txt_) return;
  shown_ = FormatWith(RefLanguage::GetValue(langKey_), langValue_);
  txt_->SetText(shown_);
}

}  // namespace millrace
