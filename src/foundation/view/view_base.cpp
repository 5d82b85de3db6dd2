/*
 * Ties a view to its node and plugs in its features in the given order, running each one's Init
 * before the view holds it.
 */
#include "foundation/view/view_base.h"

#include "foundation/view/trans_data.h"

namespace millrace {

ViewBase::ViewBase(Node* itemGO, Features features) : ItemGO(itemGO), Trans(itemGO) {
  for (auto& feature : features) {
    IViewFeature& added = *feature;
    if (HasFeature(typeid(added))) continue;
    added.Init(*this);
    features_.push_back(std::move(feature));
  }
}

bool ViewBase::HasFeature(const std::type_info& type) const {
  return std::ranges::any_of(features_, [&](const auto& feature) {
    // Through a reference typeid gives the object's real class, not IViewFeature.
    const IViewFeature& held = *feature;
    return typeid(held) == type;
  });
}

void ViewBase::CopyTransData(const TransData& data) {
  Trans->SetPose(data.position, Euler(data.rotation));
}

}  // namespace millrace
