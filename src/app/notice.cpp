#include "app/notice.h"

#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace millrace {

void ShowNotice(const std::string& sentence) {
  const Handle<Node> notice = Spawn("ui/Prefab/Notice");
  if (!notice) return;
  notice->Require<Text>("Card/Sentence")->SetText(sentence);
  for (Button* button : notice->GetAllInChildren<Button>()) {
    button->onClick.Add(notice.Get(), &Node::Destroy);
  }
}

}  // namespace millrace
