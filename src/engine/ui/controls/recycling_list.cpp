/*
 * Shows a long vertical list through a small pool of cells. ShowList sizes the content for all
 * items, VisibleItems turns the scroll offset into a span of items, and Show frees the cells
 * outside that span, reuses or creates cells for the new items and then calls the binder.
 * LateUpdate repeats this when scrolling changes the span. Without the pattern that Awake looks
 * for, these calls do nothing.
 */
#include "engine/ui/controls/recycling_list.h"

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<RecyclingList> kRecyclingList;

void RecyclingList::Describe(Fields& field) {
  field("cell", cell);
  field("spacing", spacing);
  field("padding", padding);
}

void RecyclingList::Awake() {
  area_ = GetNode().GetOrAdd<ScrollArea>();
  const Handle<RectTransform> content = area_->Content();
  if (content) {
    // A given path is looked up from the list's node, not from the content.
    const Handle<Node> node = cell.empty() ? content->GetNode().Child(0) : GetNode().Find(cell);
    if (node) pattern_ = node->Get<RectTransform>();
  }
  if (!pattern_) return Log::Error("The list '{}' has no cell with a size", GetNode().Path());
  pattern_->GetNode().SetActive(false);
}

void RecyclingList::Init(Binder bind) { bind_ = std::move(bind); }

void RecyclingList::ShowList(int count) {
  if (!pattern_) return;
  count_ = std::max(count, 0);
  RectTransform& content = *area_->Content();
  // Ten cells of 90 with a spacing of 10 and a padding of 20 need 10 * 100 - 10 + 40 = 1030. The
  // max keeps an empty list from losing a spacing it never had.
  content.SetSize({content.Size().x, std::max(count_ * Pitch() - spacing, 0.f) + 2 * padding});
  const Vec2 position = content.AnchoredPosition();
  // Range depends on the size set above, so the clamp has to come after it.
  content.SetAnchoredPosition({position.x, Clamp(position.y, 0.f, area_->Range())});
  UpdateList();
}

void RecyclingList::UpdateList() {
  if (pattern_) Show(VisibleItems(), true);
}

void RecyclingList::LateUpdate() {
  if (pattern_ && VisibleItems() != shown_) Show(VisibleItems(), false);
}

RecyclingList::Items RecyclingList::VisibleItems() const {
  const float top = area_->Offset() - padding;
  const float bottom = top + RectTransform::Of(GetNode()).Size().y;
  // An item ends one spacing before the next begins, so adding the spacing skips an item of which
  // only the gap below is in view. With a pitch of 100, a spacing of 10 and a top of 195, item 1
  // ends at 190 and the first is 2.
  return {Clamp(FloorToInt((top + spacing) / Pitch()), 0, count_),
          Clamp(CeilToInt(bottom / Pitch()), 0, count_)};
}

void RecyclingList::Show(Items items, bool rebind) {
  shown_ = items;
  for (Cell& spare : cells_) {
    if (spare.item < items.first || spare.item >= items.end) spare.item = kUnused;
  }
  // The binder may show the list anew, so every cell is settled before the first call of it.
  std::vector<Cell> toBind;
  for (int item = items.first; item < items.end; ++item) {
    const auto kept = std::ranges::find(cells_, item, &Cell::item);
    const bool isNew = kept == cells_.end();
    // A copy, because a later TakeCell may grow cells_ and move its elements.
    const Cell shown = isNew ? TakeCell(item) : *kept;
    // Done in ascending order, this leaves the shown cells sorted by item among their siblings.
    shown.node->SetAsLastSibling();
    if (isNew || rebind) toBind.push_back(shown);
  }
  for (const Cell& each : cells_) each.node->SetActive(each.item != kUnused);
  for (const Cell& each : toBind) {
    // An earlier call of the binder may have shortened the list.
    if (each.item < count_) CallCopy(bind_, *each.node, each.item + 1);
  }
}

RecyclingList::Cell RecyclingList::TakeCell(int item) {
  RectTransform& content = *area_->Content();
  auto spare = std::ranges::find(cells_, kUnused, &Cell::item);
  if (spare == cells_.end()) {
    spare = cells_.insert(spare, {Node::Instantiate(&pattern_->GetNode(), &content.GetNode())});
  }
  spare->item = item;
  RectTransform& rect = RectTransform::Of(*spare->node);
  rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
  const float top = padding + item * Pitch();
  // Anchored y grows upwards from the top edge, and max.y is how far the cell reaches above its
  // pivot. At a top of 320, a cell of 90 with a central pivot goes to -365.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top - rect.LocalRect().max.y});
  return *spare;
}

float RecyclingList::Pitch() const { return pattern_->Size().y + spacing; }

}  // namespace millrace
