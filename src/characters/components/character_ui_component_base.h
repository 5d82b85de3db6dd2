#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/components/character_component_base.h"
#include "engine/scene/node.h"

namespace millrace {

class Image;
class Sprite;

// The display over a character's head: a progress bar, and an icon with a progress of its own. Both
// run at the character's speed, and the root shows only while one of its children does. A part that
// the derived class does not find is switched off with a warning.
class CharacterUIComponentBase : public CharacterComponentBase {
 public:
  using CharacterComponentBase::CharacterComponentBase;

  // The second half of construction, which the view calls: finds the parts and hides them.
  void InitUI();
  void SetData() override;
  void ClearData() override;
  void Update() override;

  virtual void StartProgress(float duration, Action onComplete);
  virtual void ShowIcon(const Sprite* sprite);
  // Does not show the icon.
  virtual void StartIconProgress(float duration, Action onComplete);
  virtual void HideIcon();
  void AutoSetUI();

 protected:
  // An image that fills over time; when it is full its root is hidden.
  struct Progress {
    void Start(float seconds, Action callback);
    void Stop();
    void Advance(float seconds);
    void Show(bool shown) const;

    Handle<Node> root;
    Handle<Image> fill;
    float duration = 0;
    float timer = 0;
    bool isRunning = false;
    Action onComplete;
  };

  // These set `uiRoot_`; the root and fill of `progress_`; those of `iconProgress_` and `imgIcon_`.
  virtual void InitRoot() {}
  virtual void InitProgressRoot() {}
  virtual void InitIconRoot() {}

  Handle<Node> uiRoot_;
  Progress progress_;
  Progress iconProgress_;
  Handle<Image> imgIcon_;
  // Further parts, hidden by SetData and destroyed by ClearData.
  std::map<std::string, Handle<Node>> uiElements_;

 private:
  std::vector<Handle<Node>> autoSetUIList_;
};

}  // namespace millrace
