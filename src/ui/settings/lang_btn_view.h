#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "foundation/text/system_language.h"

namespace millrace {

class Bindings;

// One button of the language picker: a language under its own name, marked while it is current.
class LangBtnView : public Tracked {
 public:
  // `onPicked` runs after a tap has made the language current.
  LangBtnView(Node& go, SystemLanguage lang, Action onPicked);
  LangBtnView(const LangBtnView&) = delete;

  void Bind(Bindings& bindings);
  void Refresh();

 private:
  void OnClick();

  Handle<Node> go_;
  Handle<Node> selectGO_;
  SystemLanguage lang_;
  Action onPicked_;
};

}  // namespace millrace
