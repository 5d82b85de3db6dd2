/*
 * Flies pooled currency icons to a balance and credits it as each one lands. ShowFlyEffect splits
 * the value and starts a task that takes, dresses and spawns the icons in turn. From then on each
 * icon runs by itself through two chained moves, first out to a scatter point and then to the
 * target, and the end of the second one pays. ClearData kills the running move, so an icon that is
 * cut short pays nothing.
 */
#include "ui/effects/fx_coin_proxy.h"

#include "economy/currency_mgr.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/object_pool.h"
#include "foundation/util.h"
#include "ui/framework/ui_root_two_d.h"

namespace millrace {
namespace {

constexpr std::string_view COIN_ICON_NAME = "Icon_gold";
constexpr std::string_view DIAMOND_ICON_NAME = "diamond_11";
constexpr float kScatterSeconds = 0.4f;
constexpr float kFlySeconds = 0.8f;
constexpr float kLift = 5;  // Toward the camera.

struct ScatterRandom : Random {};

Task Emit(FxCoinType type, FxCoinProxy::Flight flight, int count, float interval) {
  for (; count > 0; --count) {
    const Handle<FxCoinProxy> coin = FxCoinProxy::Take();
    if (!coin) break;
    coin->SetData(type);
    coin->Spawn(flight);
    // Without an interval the loop never waits, so the icons all spawn in one go.
    if (interval > 0) co_await Seconds(interval);
  }
}

}  // namespace

Handle<FxCoinProxy> FxCoinProxy::Take() {
  Node& canvas = UIRootTwoD::Instance().SystemCanvas();
  const Handle<Node> icon = ObjectPool::Instance().Get("Particle", "FxFly", &canvas, false);
  if (!icon) return nullptr;
  icon->SetAsLastSibling();
  return icon->GetOrAdd<FxCoinProxy>();
}

void FxCoinProxy::ShowFlyEffect(FxCoinType type, Flight flight, int count, float interval) {
  // Equal shares: a value of 100 over 8 icons pays 12.5 for each arrival. The max keeps the
  // divisor at 1 or more.
  flight.value /= std::max(count, 1);
  millrace::StartTask(Emit(type, flight, count, interval));
}

void FxCoinProxy::SetData(FxCoinType type) {
  fxCoinType_ = type;
  SetData(type == FxCoinType::Coin ? COIN_ICON_NAME : DIAMOND_ICON_NAME);
}

void FxCoinProxy::SetData(std::string_view icon) {
  Util::SetSprite(GetNode().Require<Image>("imgIcon"), icon);
  GetNode().SetActive(true);
}

void FxCoinProxy::Spawn(const Flight& flight) {
  // OnCanvas may move this node to convert a point, so both conversions come before SetPosition
  // puts the icon at its start.
  const Vec3 target = OnCanvas(flight.target, flight.targetWorldToUI);
  const Vec3 start = OnCanvas(flight.start, flight.startWorldToUI);
  const Vec3 spawnPos = start - kForward * kLift;
  // The target takes the depth of the lifted point, so the flight to it stays in one plane.
  targetPos_ = {target.x, target.y, spawnPos.z};
  singleValue_ = flight.value;
  GetNode().SetPosition(start);
  GetNode().SetLocalScale(Vec3(flight.size));

  const auto angle = static_cast<float>(Global<ScatterRandom>().Range(0, 360 + 1));
  // The icon lands on a circle about the lifted point: with a radius of 0.75 it ends 0.75 away, in
  // the direction of the random angle.
  const Vec3 flyPos = GetRotPos(spawnPos + kUp * flight.radius, spawnPos, angle, false);
  tweener_.Kill();
  tweener_ = tween::Move(&GetNode(), flyPos, kScatterSeconds).SetOwner(this).OnComplete([this] {
    Collect();
  });
}

Vec3 FxCoinProxy::GetRotPos(Vec3 point, Vec3 center, float angle, bool yAxis) {
  const Vec3 axis = yAxis ? -kUp : kForward;  // Both turn +x toward the plane's other axis.
  const Vec3 arm = point - center;
  // The part of the arm along the axis is dropped, which puts the result in the centre's plane.
  // About the origin, (1, 0, 5) turned by 90 degrees without yAxis loses the 5 and becomes (0, 1,
  // 0).
  return center + AngleAxis(angle, axis) * (arm - axis * glm::dot(arm, axis));
}

Vec3 FxCoinProxy::OnCanvas(Vec3 point, bool worldToUI) {
  if (!worldToUI) return point;
  // The helper leaves its result in a node's position, so this node serves as scratch space.
  NQTools::SetWorldPositionToUI(&GetNode(), point);
  return GetNode().Position();
}

void FxCoinProxy::Collect() {
  tweener_ = tween::Move(&GetNode(), targetPos_, kFlySeconds).SetOwner(this).OnComplete([this] {
    Arrive();
  });
}

void FxCoinProxy::Arrive() {
  // ClearData resets neither the type nor the value, so both can still be read for the payment.
  ClearData();
  if (fxCoinType_ == FxCoinType::Diamond) {
    CurrencyMgr::Instance().AddDiamond(singleValue_);
  } else {
    CurrencyMgr::Instance().AddCoin(singleValue_);
  }
}

void FxCoinProxy::ClearData() {
  tweener_.Kill();
  ObjectPool::Instance().Recycle(&GetNode(), false);
}

}  // namespace millrace
