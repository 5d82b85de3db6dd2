/*
 * Sorts renderers into named groups and gives each group a row that shows or hides its members.
 * CheckNeedOpen switches the page on or off, asks the derived class for the groups and fits the
 * pooled rows to them. The rows take over the groups' renderers, so a later press needs nothing
 * from the page.
 */
#include "devtools/performance/group_pages.h"

#include <cctype>

#include "foundation/nq_tools.h"

namespace millrace {
namespace {

void AddToGroup(std::vector<RendererGroup>& groups, const std::string& name,
                const SceneRenderer& renderer) {
  const auto group = std::ranges::find(groups, name, &RendererGroup::name);
  if (group == groups.end()) return groups.push_back({name, {renderer}});
  group->renderers.push_back(renderer);
}

std::string CleanName(std::string name) {
  // "Tree (Clone) (2)" becomes "Tree". The search resumes where the last part was cut out, and an
  // opening bracket that is never closed stays.
  for (auto open = name.find('('); open != name.npos; open = name.find('(', open)) {
    const auto close = name.find(')', open);
    if (close == name.npos) break;
    name.erase(open, close - open + 1);
  }
  std::erase(name, ' ');
  return name;
}

}  // namespace

void GroupRow::Show(RendererGroup group) {
  renderers_ = std::move(group.renderers);
  // Rows are reused, so the state of the former group must be reset. The renderers are not touched
  // here, as they are expected to be hidden already.
  isOpen_ = false;
  PanelRow::Show(std::move(group.name), isOpen_);
}

void GroupRow::SetOpen(bool open) {
  isOpen_ = open;
  SetVisible(renderers_, open);
  SetGreen(open);
}

GroupPage::GroupPage(Node* viewport)
    : viewport_(viewport), rows_(viewport ? viewport->Require("Viewport/Content") : nullptr) {
  NQTools::SetExpandActive(viewport_, false);
}

void GroupPage::CheckNeedOpen(const SceneRenderers& held) {
  NQTools::SetExpandActive(viewport_, !held.empty());
  std::vector<RendererGroup> groups = Group(held);
  rows_.Resize(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) rows_.InUse()[i]->Show(std::move(groups[i]));
}

void GroupPage::SetAllOpen(bool open) {
  // Spare rows are left out, since they may still hold renderers of an earlier list.
  for (const auto& row : rows_.InUse()) row->SetOpen(open);
}

std::vector<RendererGroup> PerformanceTesting_Material::Group(const SceneRenderers& held) const {
  std::vector<RendererGroup> groups;
  for (const SceneRenderer& renderer : held) AddToGroup(groups, renderer.material, renderer);
  return groups;
}

std::vector<RendererGroup> PerformanceTesting_ObjName::Group(const SceneRenderers& held) const {
  std::vector<RendererGroup> groups;
  for (const SceneRenderer& renderer : held) {
    // Tested once, when the list is made; the rows do not follow later camera moves.
    if (!renderer.IsInMainView()) continue;
    AddToGroup(groups, CleanName(renderer.component->GetNode().Name()), renderer);
  }
  // Groups with the same first letter stay in order of appearance. An empty name yields the
  // terminating zero and sorts first; the cast keeps toupper defined for bytes above 127.
  std::ranges::stable_sort(groups, {}, [](const RendererGroup& group) {
    return std::toupper(static_cast<unsigned char>(group.name[0]));
  });
  return groups;
}

}  // namespace millrace
