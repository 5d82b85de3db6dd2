#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace millrace {

// A vehicle, as obstacle detectors know it. Its class must also derive from Tracked.
class IMutualCollisionIgnoreHandler {
 public:
  virtual void AddIgnoreCollider(Collider* collider) = 0;
  virtual void RemoveIgnoreCollider(Collider* collider) = 0;
  // The vehicle's body.
  virtual Handle<Collider> GetBaseCollider() const = 0;

 protected:
  ~IMutualCollisionIgnoreHandler() = default;
};

// The box in front of a vehicle, which looks for other vehicles once a frame. Of two that see each
// other, the first to look stops and has the other overlook its body, so that one of them drives
// on. The owner adds its own body to the ignored colliders.
class CarObstacleDetector : public Component {
 public:
  // It sees nothing before this call.
  template <std::derived_from<IMutualCollisionIgnoreHandler> Vehicle>
  void Init(Vehicle* vehicle) {
    Init(vehicle, vehicle);
  }
  // Null is ignored.
  void AddIgnoreCollider(Collider* collider);
  void RemoveIgnoreCollider(Collider* collider);

  // Looks now.
  void RefreshDetectState();

  bool hasOtherCar = false;
  bool isTooLongCollider = false;  // It has been seeing the same collider for over five seconds.

 private:
  static constexpr int kMaxHits = 16;

  struct Contact {
    Handle<Collider> collider;
    float seconds = 0;
  };

  void Init(IMutualCollisionIgnoreHandler* vehicle, const Tracked* lifetime);
  void Update() override { RefreshDetectState(); }

  void FindHits();
  void SettleRightOfWay();
  void TimeContacts();

  IMutualCollisionIgnoreHandler* roadTruckView_ = nullptr;  // Valid while `vehicle_` is.
  Handle<const Tracked> vehicle_;
  Handle<Collider> body_;
  Handle<BoxCollider> boxCollider_;
  // These hold a handful each, and keep their memory from one pass to the next.
  std::vector<Handle<Collider>> ignoreColliderSet_;
  std::vector<Handle<Collider>> currentFrameHits_;
  std::vector<Handle<CarObstacleDetector>> currentActiveOthers_;
  std::vector<Handle<CarObstacleDetector>> othersIgnoringMe_;
  std::vector<Contact> colliderDurations_;
};

}  // namespace millrace
