/*
 * Keeps the members in order and gives each a place counted back from the end. Adding or removing
 * one hands out all places again, and Update then slides the members there.
 */
#include "floors/robots/queue_line.h"

namespace millrace {

bool QueueLine::CanAddNewMember() const {
  return members_.empty() || members_.back()->MovedDistance() >= MinMoveToAllowAdd;
}

bool QueueLine::TryAdd(std::unique_ptr<QueueMember> member) {
  if (!CanAddNewMember()) return false;
  members_.push_back(std::move(member));
  RefreshTargets();
  return true;
}

void QueueLine::Remove(QueueMember* member) {
  const auto found = std::ranges::find(members_, member, &std::unique_ptr<QueueMember>::get);
  if (found == members_.end()) return;
  member->ClearData();
  // Destroys the member, so the caller's pointer is invalid from here on.
  members_.erase(found);
  RefreshTargets();
}

QueueMember* QueueLine::GetFirstMember() const {
  if (members_.empty() || !members_.front()->IsArrivedTarget()) return nullptr;
  return members_.front().get();
}

void QueueLine::Update(float dt) {
  for (const auto& member : members_) member->Update(dt);
}

void QueueLine::ClearData() {
  for (const auto& member : members_) member->ClearData();
  members_.clear();
}

void QueueLine::RefreshTargets() {
  const Vec3 gap = Normalized(EndPos - StartPos) * Spacing;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    members_[i]->SetTarget(EndPos - gap * static_cast<float>(i));
  }
}

}  // namespace millrace
