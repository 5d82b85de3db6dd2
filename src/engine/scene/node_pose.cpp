/*
 * Keeps local poses as the source of truth and works out world poses on demand. Setters store a
 * local value and mark the node and all below it stale; the next read of the world matrix or
 * rotation brings the parents up to date first and then the node. World setters convert to local
 * values through the parent.
 */
#include "engine/scene/node.h"

namespace millrace {

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  // Conjugates serve as inverses throughout, which holds only for unit quaternions.
  localRotation_ = glm::normalize(rotation);
  MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkPoseStale();
}

Quat Node::Rotation() const {
  if (poseStale_) UpdateWorldPose();
  return worldRotation_;
}

Vec3 Node::WorldScale() const {
  return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  // World rotation is parent * local, so the parent's is undone on the left: 120° wanted under a
  // parent at 90° about the same axis gives 30°.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  // Undoes the parents first, then this node's position, rotation and scale in that order. With
  // position 10 and scale 2, a world 14 becomes (14 - 10) / 2 = 2.
  Vec3 point = (parent_ ? parent_->InverseTransformPoint(world) : world) - localPosition_;
  if (localRotation_ != kNoRotation) point = glm::conjugate(localRotation_) * point;
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
  }
  return point;
}

void Node::MarkPoseStale() {
  // Everything below a stale node is stale already, so repeated moves between two reads walk the
  // tree once.
  if (std::exchange(poseStale_, true)) return;
  for (const auto& child : children_) child->MarkPoseStale();
}

void Node::UpdateWorldPose() const {
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  // WorldMatrix() refreshes a stale parent, so it must come before the next line reads the
  // parent's worldRotation_ directly.
  worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
  poseStale_ = false;
  ++poseVersion_;
}

}  // namespace millrace
