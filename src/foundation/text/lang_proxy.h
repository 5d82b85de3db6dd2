#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace millrace {

class Text;

// Keeps the key and the arguments of its node's label, and fills the translation in again when the
// language changes. A label without arguments needs none: it follows the language by itself.
class LangProxy : public Component {
 public:
  void Show(std::string_view key, FormatArgs args);

 private:
  void Awake() override;
  void OnLangChange();
  void Render();

  Handle<Text> txt_;
  std::string langKey_;
  FormatArgs langValue_;
  std::string shown_;
};

}  // namespace millrace
