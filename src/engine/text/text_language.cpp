/*
 * Keeps one translator, one language tag and one version number for the whole program; both
 * setters raise the version, so a reader that remembers the number it last saw can tell that its
 * text is out of date.
 */
#include "engine/text/text_language.h"

#include "engine/core/global.h"

namespace millrace {

void TextLanguage::SetTranslator(Translator translator) {
  TextLanguage& language = Global<TextLanguage>();
  language.translator_ = std::move(translator);
  ++language.version_;
}

std::string TextLanguage::Translate(const std::string& key) {
  const Translator& translator = Global<TextLanguage>().translator_;
  return translator ? translator(key) : key;
}

void TextLanguage::Set(std::string tag) {
  TextLanguage& language = Global<TextLanguage>();
  language.tag_ = std::move(tag);
  ++language.version_;
}

const std::string& TextLanguage::Tag() { return Global<TextLanguage>().tag_; }

int TextLanguage::Version() { return Global<TextLanguage>().version_; }

}  // namespace millrace
