#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace millrace {
class Image;
class Text;
}  // namespace millrace

namespace millrace::Veltro {

// The screen that stands in for an ad. It covers the game and takes every tap, counts down in real
// time, and closes by itself or by its skip button.
class AdPlaceholder : public Component {
 public:
  using Done = std::function<void(bool watched)>;

  // Without `pays` it promises no reward.
  static Handle<AdPlaceholder> Show(float seconds, bool pays, Done done);

 private:
  void Awake() override;
  void Update() override;
  void Refresh();
  void Skip() { Close(false); }
  void Close(bool watched);

  float duration_ = 1;
  float remaining_ = 1;
  Done done_;
  Handle<Text> countdown_;
  Handle<Image> bar_;
};

}  // namespace millrace::Veltro
