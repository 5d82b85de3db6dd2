#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls/scroll_area.h"

namespace millrace {

// Shows a long list in the scroll area of its node with only as many cells as can be seen. The
// cells are copies of a hidden pattern in the content, and stand in the order of their items.
class RecyclingList : public Component {
 public:
  // Fills a cell with the item of that index, counted from 1.
  using Binder = std::function<void(Node& cell, int index)>;

  void Init(Binder bind);
  // Sets the number of items and binds every visible cell. The scroll position stays, if it can.
  void ShowList(int count);
  // Binds the visible cells again.
  void UpdateList();

  void Describe(Fields& field) override;

  // The path of the pattern; the content's first child when empty.
  std::string cell;
  float spacing = 0;
  float padding = 0;  // Above the first item and below the last.

 private:
  struct Cell {
    Handle<Node> node;
    int item = kUnused;  // From 0.
  };
  // From `first` up to but not including `end`.
  struct Items {
    int first = 0;
    int end = 0;

    bool operator==(const Items&) const = default;
  };
  static constexpr int kUnused = -1;

  void Awake() override;
  void LateUpdate() override;
  Items VisibleItems() const;
  void Show(Items items, bool rebind);
  Cell TakeCell(int item);
  float Pitch() const;

  Binder bind_;
  Handle<ScrollArea> area_;
  Handle<RectTransform> pattern_;
  std::vector<Cell> cells_;
  int count_ = 0;
  Items shown_;
};

}  // namespace millrace
