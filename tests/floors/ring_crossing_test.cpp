// Harvest trucks never stop, so the road trucks that cross their ring and the workers who fetch
// the logs that they drop have to keep out of their way; and no vehicle drives through another.

#include <regex>
#include "characters/workers/worker_manager.h"

#include "engine/core/roster.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "floors/harvest/truck_view_base.h"
#include "floors/stations/build_view_2.h"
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

// The factory up to that floor, and its road trucks: how many of each fleet, and how many boxes
// the red trucks of floor 10 take.
struct Traffic {
  int floors;
  bool boosted;
  int blueTrucks = 3;
  int redTrucks = 2;
  int redBoxes = 24;  // As many as its template has.
};

void PrintTo(const Traffic& traffic, std::ostream* out) {
  *out << fmt::format("{} floors{}, {} blue trucks, {} red of {} boxes", traffic.floors,
                      traffic.boosted ? " boosted" : "", traffic.blueTrucks, traffic.redTrucks,
                      traffic.redBoxes);
}

class RingCrossingTest : public StationTest, public testing::WithParamInterface<Traffic> {
 protected:
  // Everything at its last level, both fleets as the case says and the racks by the road always
  // full, so that road trucks come and go all the time.
  void SetUp() override {
    if (GetParam().redBoxes != Traffic{}.redBoxes) LoadRedTrucksWith(GetParam().redBoxes);
    StartFinished({.floors = Floors(),
                   .workerSpeed = 15,
                   .blueTrucks = GetParam().blueTrucks,
                   .redTrucks = GetParam().redTrucks},
                  R"(set int NQ_UNTUTORIAL_FactoryRecycleModuleUnlock 1
                     set int FACTORY_RECYCLE_MODULE_UNLOCK_100_1 1
                     set int FACTORY_RECYCLE_MODULE_UPGRADE_LEVEL_100_1 14
                     set int FACTORY_RECYCLE_MODULE_WALL_UPGRADE_LEVEL_100_1 3)");
  }

  // Slots in two or three columns, two or three high: a longer or shorter wait in lay-by 3.
  static void LoadRedTrucksWith(int boxes) {
    const std::string file = "Prefab/Other/roadTruck2.yaml";
    const std::string truck = Resources::ReadFile(file).value();
    const std::regex grid(R"(grid: \[[^\]]*\])");
    ASSERT_TRUE(std::regex_search(truck, grid));
    const int across = boxes % 9 == 0 ? 3 : 2;
    const int high = boxes % (across * 3) == 0 ? 3 : 2;
    ASSERT_EQ(boxes % (across * high), 0);
    Resources::Provide(file, std::regex_replace(truck, grid,
                                                fmt::format("grid: [{}, {}, {}]", across, high,
                                                            boxes / across / high)));
  }

  static int Floors() { return GetParam().floors; }

  // Plays that long, and notes every clash.
  void Play(float seconds) {
    RunUntil(
        [&] {
          if (Floors() >= 4) Stock(4, 99, 1);
          if (Floors() >= 10) Stock(10, 99, 2);
          if (GetParam().boosted && !FactoryMgr::Instance().BoostOpen()) Boost();
          FindClashes();
          CountDeliveries();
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

  // Each truck that has loaded and set off for the exit.
  void CountDeliveries() {
    if (Floors() < 4) return;
    std::vector<const RoadTruckViewBase*> leaving;
    for (const auto& truck : Station<BuildView_2>(4).traffic.Trucks()) {
      if (truck->State() != RoadTruckState::MoveToExit) continue;
      leaving.push_back(truck.get());
      if (std::ranges::find(leaving_, truck.get()) == leaving_.end()) ++deliveries[truck->Type()];
    }
    leaving_ = std::move(leaving);
  }

  std::map<RoadTruckType, int> deliveries;
  std::vector<Clash> vehicleClashes;
  std::vector<Clash> workerClashes;  // One a frame for each worker in a harvest truck.

 private:
  float second_ = 0;
  std::vector<const RoadTruckViewBase*> leaving_;
};

// With a visit to another factory half way, and the ring's speed refreshed during the boost, as an
// upgrade does, so that the boost counts twice. Both fleets keep delivering in either half: no
// truck waits for ever at a crossing or where the roads meet.
TEST_P(RingCrossingTest, NothingGoesThroughAHarvestTruckNorAVehicleThroughAnother) {
  const auto deliversAll = [&] {
    EXPECT_GT(deliveries[RoadTruckType::Build2], 0);
    if (Floors() >= 10) {
      EXPECT_GT(deliveries[RoadTruckType::Build5], 0);
    }
    deliveries.clear();
  };
  Play(90);
  deliversAll();
  LeaveAndReturn();
  Send::SendMsg(SendType::RefreshTruckUpgradeView);
  Play(90);
  deliversAll();
  EXPECT_THAT(vehicleClashes, testing::IsEmpty());
  // A worker whose log lies on the lane where a station leaves no ground to step aside to may still
  // be brushed by a truck now and then: under two seconds in all of three minutes, where workers
  // who did not look out for the trucks spent from seven to forty seconds inside them.
  constexpr std::size_t kFramesAllowed = 100;
  EXPECT_LE(workerClashes.size(), kFramesAllowed) << testing::PrintToString(
      std::span(workerClashes).first(std::min<std::size_t>(workerClashes.size(), 5)));
}

std::string NameOf(const testing::TestParamInfo<Traffic>& test) {
  const Traffic& traffic = test.param;
  const Traffic usual{traffic.floors, traffic.boosted};
  std::string name = fmt::format("Floors{}{}", traffic.floors, traffic.boosted ? "Boosted" : "");
  if (std::tie(traffic.blueTrucks, traffic.redTrucks, traffic.redBoxes) !=
      std::tie(usual.blueTrucks, usual.redTrucks, usual.redBoxes)) {
    name +=
        fmt::format("_{}Blue{}RedOf{}", traffic.blueTrucks, traffic.redTrucks, traffic.redBoxes);
  }
  return name;
}

// Red trucks that take more boxes stay longer in lay-by 3, and so meet the blue trucks at other
// times where its way crosses floor 4's road. With three of them the trucks queue back to the
// start.
INSTANTIATE_TEST_SUITE_P(, RingCrossingTest,
                         testing::Values(Traffic{4, false}, Traffic{4, true}, Traffic{6, false},
                                         Traffic{6, true}, Traffic{8, false}, Traffic{8, true},
                                         Traffic{10, false}, Traffic{10, true},
                                         Traffic{10, false, 3, 1, 24}, Traffic{10, true, 3, 1, 24},
                                         Traffic{10, false, 2, 2, 36}, Traffic{10, true, 2, 2, 36},
                                         Traffic{10, false, 3, 3}, Traffic{10, true, 3, 3},
                                         Traffic{10, true, 3, 2, 8}),
                         NameOf);

}  // namespace
}  // namespace millrace
