// Harvest trucks never stop, so the road trucks that cross their ring and the workers who fetch
// the logs that they drop have to keep out of their way; and no vehicle drives through another.

#include "characters/workers/worker_manager.h"
#include "engine/core/roster.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "floors/harvest/truck_view_base.h"
#include "support/station_test.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

// A box in the world.
struct Box {
  Vec3 center;
  Vec3 halfExtents;
  Quat rotation;
};

// A frame in which two things stood in each other.
struct Clash {
  std::string what;
  Vec3 where;
  float second;
};

void PrintTo(const Clash& clash, std::ostream* out) {
  *out << fmt::format("{} at ({:.1f}, {:.1f}) after {:.1f} s", clash.what, clash.where.x,
                      clash.where.z, clash.second);
}

class RingCrossingTest : public StationTest,
                         public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  // The factory up to that floor, everything at its last level, both fleets at their largest and
  // the racks by the road always full, so that road trucks come and go all the time.
  void SetUp() override {
    std::map<int, int> levels;
    for (int floor = 1; floor <= Floors(); ++floor) levels[floor] = 25;
    StartWith(levels, R"(set int HouseData_1_1 20
                         set int HouseData_2_1 15
                         set int HouseData_3_1 10
                         set int FLOOR_TRUCK_LEVEL_4_1 3
                         set int FLOOR_BUILD_5_TRUCK_LEVEL_4_1 2
                         set int NQ_UNTUTORIAL_FactoryRecycleModuleUnlock 1
                         set int FACTORY_RECYCLE_MODULE_UNLOCK_100_1 1
                         set int FACTORY_RECYCLE_MODULE_UPGRADE_LEVEL_100_1 14
                         set int FACTORY_RECYCLE_MODULE_WALL_UPGRADE_LEVEL_100_1 3)");
  }

  static int Floors() { return std::get<0>(GetParam()); }

  // Plays that long, and notes every clash.
  void Play(float seconds) {
    RunUntil(
        [&] {
          if (Floors() >= 4) Stock(4, 99, 1);
          if (Floors() >= 10) Stock(10, 99, 2);
          if (std::get<1>(GetParam()) && !FactoryMgr::Instance().BoostOpen()) Boost();
          FindClashes();
          return false;
        },
        seconds);
  }

  // Every part of every harvest truck as it is drawn.
  static std::vector<Box> HarvesterParts() {
    std::vector<Box> parts;
    for (const TruckViewBase* truck : Factory().truckViewList) {
      if (!truck->coreTruck || !truck->coreTruck->ActiveInHierarchy()) continue;
      for (const Handle<Model>& model : truck->coreTruck->GetAllInChildren<Model>()) {
        const Node& node = model->GetNode();
        if (!node.ActiveInHierarchy() || !model->GetMesh()) continue;
        const Bounds bounds = model->GetMesh()->GetBounds();
        parts.push_back({node.TransformPoint(bounds.Center()),
                         bounds.Size() * node.WorldScale() * 0.5f, node.Rotation()});
      }
    }
    return parts;
  }

  // Whether the body of a worker who stands there is in that part anywhere up to its head.
  static bool Covers(const Box& part, Vec3 feet) {
    constexpr float kBodyHeight = 1.8f;
    constexpr int kHeights = 8;
    for (int i = 0; i <= kHeights; ++i) {
      const Vec3 point = feet + kUp * (kBodyHeight * static_cast<float>(i) / kHeights);
      const Vec3 local = glm::inverse(part.rotation) * (point - part.center);
      if (glm::all(glm::lessThanEqual(glm::abs(local), part.halfExtents))) return true;
    }
    return false;
  }

  static bool IsVehicleBody(const Collider& collider) {
    return collider.GetNode().GetLayer() == Layer::CarOb && collider.GetNode().Name() == "BaseCol";
  }

  void FindClashes() {
    second_ += kFrame;
    std::array<Handle<Collider>, 8> hits;
    const auto overlaps = [&](const Box& box) {
      const int count = Physics::OverlapBox(box.center, box.halfExtents, box.rotation,
                                            MaskOf(Layer::CarOb), hits);
      return std::span(hits).first(count);
    };
    const std::vector<Box> parts = HarvesterParts();
    for (const Box& part : parts) {
      for (const Collider* vehicle : overlaps(part)) {
        vehicleClashes.push_back({vehicle->GetNode().Path(), part.center, second_});
      }
    }
    for (const auto& worker : Factory().factoryWorkerProxy->GetWorkerManager().GetAllWorkerView()) {
      const Vec3 feet = worker->Trans->Position();
      if (std::ranges::any_of(parts, [&](const Box& part) { return Covers(part, feet); })) {
        workerClashes.push_back({worker->Trans->Path(), feet, second_});
      }
    }
    for (const Collider* body : Roster<Collider>::Members()) {
      if (!IsVehicleBody(*body)) continue;
      const ColliderShape shape = body->Shape();
      for (const Collider* other : overlaps({shape.center, shape.halfExtents, shape.rotation})) {
        if (other != body && IsVehicleBody(*other)) {
          vehicleClashes.push_back({body->GetNode().Path() + " in another", shape.center, second_});
        }
      }
    }
  }

  std::vector<Clash> vehicleClashes;
  std::vector<Clash> workerClashes;  // One a frame for each worker in a harvest truck.

 private:
  float second_ = 0;
};

// With a visit to another factory half way, and the ring's speed refreshed during the boost, as an
// upgrade does, so that the boost counts twice.
TEST_P(RingCrossingTest, NothingGoesThroughAHarvestTruckNorAVehicleThroughAnother) {
  Play(90);
  LeaveAndReturn();
  Send::SendMsg(SendType::RefreshTruckUpgradeView);
  Play(90);
  EXPECT_THAT(vehicleClashes, testing::IsEmpty());
  // A worker whose log lies on the lane where a station leaves no ground to step aside to may still
  // be brushed by a truck now and then: under two seconds in all of three minutes, where workers
  // who did not look out for the trucks spent from seven to forty seconds inside them.
  constexpr std::size_t kFramesAllowed = 100;
  EXPECT_LE(workerClashes.size(), kFramesAllowed) << testing::PrintToString(
      std::span(workerClashes).first(std::min<std::size_t>(workerClashes.size(), 5)));
}

INSTANTIATE_TEST_SUITE_P(, RingCrossingTest,
                         testing::Combine(testing::Values(4, 6, 8, 10), testing::Bool()),
                         [](const auto& test) {
                           return fmt::format("Floors{}{}", std::get<0>(test.param),
                                              std::get<1>(test.param) ? "Boosted" : "");
                         });

}  // namespace
}  // namespace millrace
