#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace millrace {

// The rows of a short list: copies of a hidden pattern, made as they are needed and then kept. A
// View is built from its node and has SetData(item).
template <class View>
class RowList {
 public:
  void SetPattern(Node* viewPrefab) {
    viewPrefab_ = viewPrefab;
    if (viewPrefab) viewPrefab->SetActive(false);
  }

  // Binds a row to each item, and hides the rows that are left over.
  template <class Items>
  void Show(Items&& items) {
    if (!viewPrefab_) return;
    std::size_t used = 0;
    for (auto&& item : items) {
      if (used == viewList_.size()) {
        viewList_.emplace_back(*Node::Instantiate(viewPrefab_, viewPrefab_->Parent()));
      }
      viewList_[used++].SetData(item);
    }
    for (; used < viewList_.size(); ++used) viewList_[used].ItemGO->SetActive(false);
  }

  auto begin() { return viewList_.begin(); }
  auto end() { return viewList_.end(); }

 private:
  Handle<Node> viewPrefab_;
  std::deque<View> viewList_;
};

}  // namespace millrace
