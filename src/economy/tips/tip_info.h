#pragma once

#include <string_view>

#include <string>
#include "engine/core/handle.h"

namespace millrace {

enum class TipType { Guide, Gift };

// Counts the tips of one type that are on the screen.
class TipGroup : public Tracked {
 public:
  int CurShowCount() const { return curShowCount_; }
  virtual void ChangeShowCount(int count) { curShowCount_ += count; }

 private:
  int curShowCount_ = 0;
};

// Something that pops up in the tip column. It goes out in a ShowTip message, and whoever takes it
// calls Recycle exactly once, when it leaves the screen.
class TipInfo : public Tracked {
 public:
  // Hands it out.
  virtual void Use();
  virtual void Recycle();
  // The player tapped it.
  virtual void Click() {}
  // The sprite for its button, or for its window.
  virtual std::string_view GetIconStr(bool isBtnIcon, int factoryID) const = 0;

  const TipType tipType;

 protected:
  TipInfo(TipType type, TipGroup& group) : tipType(type), group_(group) {}

  static std::string GetSaveKey(std::string_view key, int id);

 private:
  TipGroup& group_;
};

}  // namespace millrace
