#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_area.h"

namespace millrace {

// A recycling list of models. Each cell gets a View component when it is first bound, and is filled
// by its SetData(Item&).
template <class View, class Item>
class LongList : public Tracked {
 public:
  // `scroll` has the ScrollArea and the RecyclingList.
  void Attach(Node* scroll) {
    if (!scroll) return;
    area_ = scroll->Require<ScrollArea>();
    circularScroll_ = scroll->Require<RecyclingList>();
    if (!circularScroll_) return;
    circularScroll_->Init([this](Node& cell, int index) {
      if (const Handle<Item> item = items_[index - 1]) cell.GetOrAdd<View>()->SetData(*item);
    });
  }

  // From the top.
  void Show(const std::vector<Item*>& items) {
    items_.assign(items.begin(), items.end());
    if (area_) area_->SetVerticalNormalizedPosition(1);
    if (circularScroll_) circularScroll_->ShowList(static_cast<int>(items_.size()));
  }

  void Redraw() {
    if (circularScroll_) circularScroll_->UpdateList();
  }

 private:
  Handle<ScrollArea> area_;
  Handle<RecyclingList> circularScroll_;
  std::vector<Handle<Item>> items_;
};

}  // namespace millrace
