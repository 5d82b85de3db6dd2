#pragma once

// The two pages of the performance panel that bring back, group by group, what a shader's row has
// hidden.

#include "devtools/performance/panel_controls.h"
#include "devtools/performance/scene_renderer.h"

namespace millrace {

struct RendererGroup {
  std::string name;
  SceneRenderers renderers;
};

// The row of one group, which starts hidden. A press shows or hides it.
class GroupRow : public PanelRow {
 public:
  using PanelRow::PanelRow;

  void Show(RendererGroup group);
  void SetOpen(bool open);

 private:
  void OnClick() override { SetOpen(!isOpen_); }

  SceneRenderers renderers_;
  bool isOpen_ = false;
};

class GroupPage {
 public:
  explicit GroupPage(Node* viewport);
  virtual ~GroupPage() = default;

  // Lists their groups; with no renderers the page hides.
  void CheckNeedOpen(const SceneRenderers& held);
  void Hide() { CheckNeedOpen({}); }
  void SetAllOpen(bool open);

 private:
  virtual std::vector<RendererGroup> Group(const SceneRenderers& held) const = 0;

  Handle<Node> viewport_;
  RowPool<GroupRow> rows_;
};

// By material, in the order of first appearance.
class PerformanceTesting_Material : public GroupPage {
 public:
  explicit PerformanceTesting_Material(const Node& panel) : GroupPage(panel.Require("Root/Mat")) {}

 private:
  std::vector<RendererGroup> Group(const SceneRenderers& held) const override;
};

// What is in view, by the name of its node less any blanks and parenthesised parts, and in the
// order of the first letter.
class PerformanceTesting_ObjName : public GroupPage {
 public:
  explicit PerformanceTesting_ObjName(const Node& panel)
      : GroupPage(panel.Require("Root/SeeGameobject")) {}

 private:
  std::vector<RendererGroup> Group(const SceneRenderers& held) const override;
};

}  // namespace millrace
