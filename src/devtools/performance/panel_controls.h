#pragma once

// The pieces that the pages of the performance panel are made of. A control that the scene lacks is
// logged when it is looked up, and ignored from then on.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/image.h"

namespace millrace {

// Green for what is on or cheap, red for what is off or costly.
void SetSignal(Image* image, bool green);

// Makes the button at `path` call the method, and gives the button's image.
template <class T, class Method>
Handle<Image> BindButton(const Node& root, std::string_view path, T* receiver, Method method) {
  const auto button = root.Require<PointerTarget>(path);
  if (!button) return nullptr;
  button->onClick.Add(receiver, method);
  return button->GetNode().Get<Image>();
}

// One button of a list, on its own copy of the list's template.
class PanelRow : public Tracked {
 public:
  explicit PanelRow(Node& node);

  virtual void Hide();

 protected:
  void Show(std::string text, bool green);
  void SetGreen(bool green);

 private:
  virtual void OnClick() = 0;

  Handle<Node> node_;
};

// The rows of one list. Those that are not needed are kept for the next time.
template <class Row>
class RowPool {
 public:
  // The content's child "Instance" is the template.
  explicit RowPool(Node* content) : template_(content ? content->Require("Instance") : nullptr) {
    if (template_) template_->SetActive(false);
  }

  // Hides every row, and then has `count` of them in use, each made as Row(node, args...).
  template <class... Args>
  void Resize(std::size_t count, Args&... args) {
    for (const auto& row : inUse_) row->Hide();
    // The last row goes first, so that the rows come back in the order of their nodes.
    while (inUse_.size() > count) MoveLast(inUse_, spare_);
    while (inUse_.size() < count && !spare_.empty()) MoveLast(spare_, inUse_);
    while (inUse_.size() < count) {
      const Handle<Node> node = Node::Instantiate(&*template_, template_->Parent());
      inUse_.push_back(std::make_unique<Row>(*node, args...));
    }
  }

  const std::vector<std::unique_ptr<Row>>& InUse() const { return inUse_; }

 private:
  using Rows = std::vector<std::unique_ptr<Row>>;

  static void MoveLast(Rows& from, Rows& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
  }

  Handle<Node> template_;
  Rows inUse_;
  Rows spare_;
};

}  // namespace millrace
