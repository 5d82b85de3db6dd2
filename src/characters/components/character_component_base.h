#pragma once

#include "engine/core/handle.h"

namespace millrace {

class CharacterView;

// One part of a character. The view owns it, outlives it, and calls its steps.
class CharacterComponentBase : public Tracked {
 public:
  explicit CharacterComponentBase(CharacterView& characterView) : characterView_(characterView) {}

  virtual void SetData() {}
  virtual void ClearData() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}

  CharacterView& View() const { return characterView_; }

 private:
  CharacterView& characterView_;
};

}  // namespace millrace
