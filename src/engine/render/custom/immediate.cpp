/*
 * Gathers instanced draws and coloured lines in one global Immediate, which the static functions
 * share. Requests pile up in call order until Clear empties both lists, so it has to run once a
 * frame, after they are read.
 */
#include "engine/render/custom/immediate.h"

#include "engine/core/global.h"

namespace millrace {

void Immediate::DrawInstanced(InstancedDraw draw) {
  Global<Immediate>().draws_.push_back(std::move(draw));
}

void Immediate::Line(Vec3 from, Vec3 to, Color color) {
  auto& ends = Global<Immediate>().lineEnds_;
  ends.push_back({from, color});
  ends.push_back({to, color});
}

void Immediate::WireSphere(Vec3 center, float radius, Color color) {
  constexpr int kSides = 16;
  // One circle in each of three planes at right angles, 48 lines in all. Corner 16 comes round to
  // corner 0 and closes the circle.
  for (const auto& [u, v] : {std::pair(kRight, kUp), {kUp, kForward}, {kForward, kRight}}) {
    const auto corner = [&](int index) {
      const float angle = 2 * kPi * static_cast<float>(index) / kSides;
      return center + (u * std::cos(angle) + v * std::sin(angle)) * radius;
    };
    for (int i = 0; i < kSides; ++i) Line(corner(i), corner(i + 1), color);
  }
}

const std::vector<Immediate::InstancedDraw>& Immediate::InstancedDraws() {
  return Global<Immediate>().draws_;
}

const std::vector<Immediate::LineEnd>& Immediate::LineEnds() {
  return Global<Immediate>().lineEnds_;
}

void Immediate::Clear() {
  Immediate& immediate = Global<Immediate>();
  immediate.draws_.clear();
  immediate.lineEnds_.clear();
}

}  // namespace millrace
