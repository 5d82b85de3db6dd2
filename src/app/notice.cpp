/*
 * Splits a message at its first line break, puts the parts on a spawned card and lets each button
 * on the card destroy it.
 */
#include "app/notice.h"

#include "engine/resources/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace millrace {

void ShowNotice(const std::string& message) {
  const Handle<Node> notice = Spawn("ui/Prefab/Notice");
  if (!notice) return;
  // Without a line break the position is npos, so the whole message becomes the key.
  const std::size_t lineEnd = message.find('\n');
  notice->Require<Text>("Card/Sentence")->SetKey(message.substr(0, lineEnd));
  if (lineEnd != std::string::npos) {
    notice->Require<Text>("Card/Detail")->SetText(message.substr(lineEnd + 1));
  }
  for (Button* button : notice->GetAllInChildren<Button>()) {
    button->onClick.Add(notice.Get(), &Node::Destroy);
  }
}

}  // namespace millrace
