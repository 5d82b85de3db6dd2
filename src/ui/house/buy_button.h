#pragma once

#include <string_view>

#include "ui/framework/bindings.h"

namespace millrace {

class Text;

// A button that buys something with gold, the grey twin that stands in for it while the player
// cannot, and the price that lies on both. A tap on either is reported, so that a refusal can say
// why.
class BuyButton {
 public:
  // Below the row.
  struct Paths {
    std::string_view active;
    std::string_view inactive;
    std::string_view cost;
    std::string_view coin;
  };

  BuyButton(const Node& row, const Paths& paths);

  template <class T>
  void Bind(Bindings& bindings, T* receiver, void (T::*onClick)()) const {
    bindings.Click(active_, receiver, onClick);
    bindings.Click(inactive_, receiver, onClick);
  }

  // "Free" for 0.
  void ShowCost(double cost) const;
  void ShowMax() const;
  Handle<Node> ActiveNode() const;

 private:
  void Show(bool hasCoin, bool isActive) const;

  Handle<PointerTarget> active_;
  Handle<PointerTarget> inactive_;
  Handle<Text> cost_;
  Handle<Node> coin_;
};

}  // namespace millrace
