/*
 * Collects world-space triangles from active nodes on the WayfindGround layer, and the footprints
 * of the obstacles listed in the Roster. Meshes and boxes end up in one triangle list, while
 * footprints stay apart as cut-outs. The survey is a snapshot: later moves of nodes do not reach
 * it.
 */
#include "engine/nav/ground_survey.h"

#include "engine/core/roster.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/scene.h"

namespace millrace {
namespace {

constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

void AddMesh(const Mesh& mesh, const Mat4& pose, std::vector<Triangle>& triangles) {
  const auto corner = [&](std::size_t i) {
    return TransformPoint(pose, mesh.Vertices()[mesh.Indices()[i]].position);
  };
  // Three indices make a triangle; an incomplete tail is dropped.
  for (std::size_t i = 0; i + 2 < mesh.Indices().size(); i += 3) {
    triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
  }
}

void AddBox(const ColliderShape& box, std::vector<Triangle>& triangles) {
  for (int face = 0; face < 6; ++face) {
    const auto corner = [&](int i) {
      Vec3 unit;
      // face % 3 is the axis and face < 3 its positive side. Face 4 is the -y side, whose corners
      // vary in z and x.
      unit[face % 3] = face < 3 ? 1 : -1;
      unit[(face + 1) % 3] = kCorners[i].x;
      unit[(face + 2) % 3] = kCorners[i].y;
      return box.center + box.rotation * (unit * box.halfExtents);
    };
    triangles.push_back({corner(0), corner(1), corner(2)});
    triangles.push_back({corner(0), corner(2), corner(3)});
  }
}

std::array<Vec3, 4> FootprintOf(const NavObstacle& obstacle) {
  std::array<Vec3, 4> corners;
  std::ranges::transform(kCorners, corners.begin(), [&](Vec2 unit) {
    // The obstacle's 2D y becomes local z. Centre (1, 0) and size (2, 4) put the first corner at x
    // 0, z -2.
    const Vec2 local = obstacle.center + unit * obstacle.size / 2.f;
    return obstacle.GetNode().TransformPoint({local.x, 0, local.y});
  });
  return corners;
}

}  // namespace

GroundSurvey GroundSurvey::OfScene() {
  GroundSurvey survey;
  for (const NavObstacle* obstacle : Roster<NavObstacle>::Members()) {
    survey.cutOuts.push_back(FootprintOf(*obstacle));
  }
  Scene::Top().Walk([&](const Node& node) {
    if (node.GetLayer() != Layer::WayfindGround || !node.ActiveInHierarchy()) return;
    if (const Model* model = node.Get<Model>(); model && model->GetMesh()) {
      AddMesh(*model->GetMesh(), node.WorldMatrix(), survey.triangles);
    }
    // A node with both a mesh and a box contributes both.
    if (const BoxCollider* box = node.Get<BoxCollider>()) AddBox(box->Shape(), survey.triangles);
  });
  return survey;
}

}  // namespace millrace
