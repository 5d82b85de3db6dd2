/*
 * Turns the triangles of the navigation mesh into a flat list of line ends on request, and draws
 * that stored list again in every Update.
 */
#include "devtools/diagnostics/wayfind_visualizer.h"

#include "engine/nav/nav_mesh.h"
#include "engine/render/custom/immediate.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {
namespace {

constexpr float kLift = 0.05f;
constexpr Color kLineColor{0.1f, 0.2f, 0.9f};

}  // namespace

const RegisterComponent<WayfindVisualizer> kWayfindVisualizer;

void WayfindVisualizer::Start() {
  if (const auto button = GetNode().Get<PointerTarget>()) {
    button->onClick.Add(this, &WayfindVisualizer::RefreshMeshLines);
  }
}

void WayfindVisualizer::RefreshMeshLines() {
  // Returning before the clear keeps the lines of the last refresh.
  if (NavMesh::IsEmpty()) return;
  linePoints_.clear();
  for (const Triangle& corners : NavMesh::Triangles()) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      linePoints_.push_back(corners[i] + kUp * kLift);
      // The remainder closes the triangle: corner 2 is joined to corner 0, after the edges 0-1 and
      // 1-2.
      linePoints_.push_back(corners[(i + 1) % corners.size()] + kUp * kLift);
    }
  }
}

void WayfindVisualizer::Update() {
  // Points are pushed in pairs, so the size is even and i + 1 stays in range.
  for (std::size_t i = 0; i < linePoints_.size(); i += 2) {
    Immediate::Line(linePoints_[i], linePoints_[i + 1], kLineColor);
  }
}

}  // namespace millrace
