/*
 * Looks in each pass for vehicle colliders inside the box, then settles who yields and times the
 * contacts. FindHits fills currentFrameHits_, on which the two later steps work, so it has to run
 * first. Yielding goes through the other detector's ignore list: this one enters its own body
 * there, and takes it out once that vehicle is no longer hit.
 */
#include "roads/car_obstacle_detector.h"

#include "engine/core/frame_time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "roads/car_view_tag_mono.h"
#include "roads/handle_set.h"

namespace millrace {
namespace {

constexpr LayerMask kVehicleLayers = MaskOf(Layer::CarOb) | MaskOf(Layer::Customer);
constexpr float kTooLongSeconds = 5;

}  // namespace

const RegisterComponent<CarObstacleDetector> kCarObstacleDetector;

void CarObstacleDetector::Init(IMutualCollisionIgnoreHandler* vehicle, const Tracked* lifetime) {
  roadTruckView_ = vehicle;
  vehicle_ = lifetime;
  if (!boxCollider_) boxCollider_ = GetNode().Require<BoxCollider>();
  if (boxCollider_) boxCollider_->isTrigger = true;

  // Pooled vehicles come back with new owners: nothing of the last life may stay.
  currentFrameHits_.clear();
  // With the hits cleared, this takes the old body off the ignore lists it was put on. That works
  // because body_ still holds it until the next RefreshDetectState.
  SettleRightOfWay();
  colliderDurations_.clear();
  hasOtherCar = isTooLongCollider = false;
}

void CarObstacleDetector::AddIgnoreCollider(Collider* collider) {
  // Handles whose collider is gone read as null, and RemoveIgnoreCollider could no longer find
  // them by address.
  std::erase(ignoreColliderSet_, nullptr);
  AddOnce(ignoreColliderSet_, collider);
}

void CarObstacleDetector::RemoveIgnoreCollider(Collider* collider) {
  std::erase(ignoreColliderSet_, collider);
}

void CarObstacleDetector::RefreshDetectState() {
  if (vehicle_) body_ = roadTruckView_->GetBaseCollider();
  FindHits();
  hasOtherCar = !currentFrameHits_.empty();
  SettleRightOfWay();
  TimeContacts();
}

void CarObstacleDetector::FindHits() {
  currentFrameHits_.clear();
  if (!boxCollider_) return;
  const ColliderShape box = boxCollider_->Shape();
  std::array<Handle<Collider>, kMaxHits> hitBuffer;
  const int count =
      Physics::OverlapBox(box.center, box.halfExtents, box.rotation, kVehicleLayers, hitBuffer);
  for (Collider* hit : std::span(hitBuffer).first(count)) {
    if (hit != boxCollider_ && !Contains(ignoreColliderSet_, hit)) {
      currentFrameHits_.emplace_back(hit);
    }
  }
}

// Whoever this vehicle waits for overlooks it, and stops doing so when it no longer waits.
void CarObstacleDetector::SettleRightOfWay() {
  currentActiveOthers_.clear();
  for (const Collider* hit : currentFrameHits_) {
    const Handle<CarViewTagMono> tag = hit->GetNode().Get<CarViewTagMono>();
    CarObstacleDetector* other = tag ? tag->carObstacleDetector.Get() : nullptr;
    AddOnce(currentActiveOthers_, other);
    // AddOnce is false for null and for a detector already told, so the body is handed over once
    // per wait. If A looks first and sees B, B then leaves A's body out of its hits.
    if (AddOnce(othersIgnoringMe_, other)) other->AddIgnoreCollider(body_);
  }
  std::erase_if(othersIgnoringMe_, [&](CarObstacleDetector* other) {
    if (Contains(currentActiveOthers_, other)) return false;
    if (other) other->RemoveIgnoreCollider(body_);
    return true;
  });
}

void CarObstacleDetector::TimeContacts() {
  // A collider that is missing from the hits for one pass loses its time, so the five seconds must
  // be unbroken.
  std::erase_if(colliderDurations_, [&](const Contact& contact) {
    return !Contains(currentFrameHits_, contact.collider);
  });
  isTooLongCollider = false;
  for (Collider* hit : currentFrameHits_) {
    auto contact = std::ranges::find_if(
        colliderDurations_, [hit](const Contact& known) { return known.collider == hit; });
    // Inserting may move the list's memory, so the iterator is taken anew from the result.
    if (contact == colliderDurations_.end()) contact = colliderDurations_.insert(contact, {hit});
    contact->seconds += FrameTime::Delta();
    if (contact->seconds > kTooLongSeconds) isTooLongCollider = true;
  }
}

}  // namespace millrace
