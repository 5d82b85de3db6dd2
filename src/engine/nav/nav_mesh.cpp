/*
 * Keeps one shared Detour mesh and answers nearest-point and path queries from it. A scan surveys
 * the scene, has a NavMeshBuilder build the tiles, and hands the result to the Surface, which
 * swaps it in whole. A path query snaps both ends to the mesh, finds a corridor of polygons, pulls
 * a line of corners through it and then drops the corners that a straight walk can skip. Without a
 * mesh the queries come back empty.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/global.h"
#include "engine/nav/nav_mesh_builder.h"

namespace millrace {
namespace {

constexpr int kTilesPerFrame = 3;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr float kMaxSearchReach = 256;

// A point on the mesh and the polygon it lies on; polygon 0 means none. The reference holds only
// for the mesh that gave it.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point = kZero;
};

// The mesh that answers, and the searches on it.
class Surface {
 public:
  static Surface& Get() { return Global<Surface>(); }

  const dtNavMesh* Mesh() const { return mesh_.get(); }

  // Scans are numbered as they begin, so that a slow one never replaces a later one.
  int BeginScan() { return ++scansBegun_; }
  // If stepped scan 1 is overtaken by scan 2, then 1 < 2 when it ends and its mesh is dropped. A
  // null mesh is taken too and empties the surface; the query is not set up again then, so mesh_
  // has to be checked before a search.
  void EndScan(int scan, std::unique_ptr<dtNavMesh> mesh) {
    if (scan < shownScan_) return;
    shownScan_ = scan;
    mesh_ = std::move(mesh);
    if (mesh_) query_.init(mesh_.get(), kMaxSearchNodes);
  }

  // Looks in ever larger boxes. A point is sure to be the nearest once it lies within the reach.
  std::optional<Spot> Nearest(Vec3 point, float maxDistance) const {
    if (!mesh_) return std::nullopt;
    // Also turns an infinite distance into a finite one, so that the loop ends.
    const float limit = std::min(maxDistance, kMaxSearchReach);
    // With a limit of 10 the reach goes 1, 4, 10 and stops there.
    for (float reach = std::min(limit, 1.f);; reach = std::min(limit, reach * 4)) {
      const Vec3 box{reach};
      Spot spot;
      query_.findNearestPoly(&point.x, &box.x, &filter_, &spot.polygon, &spot.point.x);
      // A hit in a corner of the box may be 1.5 away at reach 1, while one 1.2 away along an axis
      // is still outside it; so it looks again, further.
      if (spot.polygon && Distance(point, spot.point) <= reach) return spot;
      if (!(reach < limit)) return std::nullopt;
    }
  }

  std::vector<Spot> FindCorners(const Spot& from, const Spot& to) const {
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_, corridor.data(),
                    &length, kMaxPathPolygons);
    if (length == 0) return {};
    Vec3 end = to.point;
    // The corridor stops short when the end is not connected, the search nodes run out or the
    // array is full. The line then ends at the point of the last polygon nearest to the goal.
    if (corridor[length - 1] != to.polygon) {
      query_.closestPointOnPoly(corridor[length - 1], &to.point.x, &end.x, nullptr);
    }

    std::array<Vec3, kMaxPathPolygons> points;
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int count = 0;
    query_.findStraightPath(&from.point.x, &end.x, corridor.data(), length, &points[0].x, nullptr,
                            polygons.data(), &count, kMaxPathPolygons);
    std::vector<Spot> corners;
    // Detour gives polygon 0 for the end of the line, so no ray may start from the last corner.
    for (int i = 0; i < count; ++i) corners.push_back({polygons[i], points[i]});
    return corners;
  }

  // The search goes by the middles of edges, which leaves needless kinks where tiles meet.
  std::vector<Vec3> Straighten(std::span<const Spot> corners) const {
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < corners.size();) {
      points.push_back(corners[i].point);
      // Tries the furthest corner first. If corner 0 of five sees corner 3 but not 4, the result
      // is 0, 3, 4. The next corner needs no test, as the line already leads there.
      std::size_t next = std::max(corners.size() - 1, i + 1);
      while (next > i + 1 && !IsClear(corners[i], corners[next].point)) --next;
      i = next;
    }
    return points;
  }

 private:
  bool IsClear(const Spot& from, Vec3 to) const {
    constexpr float kAllTheWay = 0.999f;  // A corner lies on the very edge.
    // Detour sets t to the share of the ray before a wall, or to the largest float when it meets
    // none.
    dtRaycastHit hit{};
    return dtStatusSucceed(query_.raycast(from.polygon, &from.point.x, &to.x, &filter_, 0, &hit)) &&
           hit.t > kAllTheWay;
  }

  std::unique_ptr<dtNavMesh> mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  int scansBegun_ = 0;
  int shownScan_ = 0;
};

}  // namespace

void NavMesh::Rescan() {
  NavMeshBuilder builder(GroundSurvey::OfScene());
  while (!builder.IsDone()) builder.BuildNextTile();
  // The number is drawn last, so this outranks each stepped scan still under way.
  Surface::Get().EndScan(Surface::Get().BeginScan(), builder.TakeMesh());
}

Task NavMesh::RescanInSteps() {
  // Numbered before the first wait, so that a scan begun during the waits counts as later.
  const int scan = Surface::Get().BeginScan();
  NavMeshBuilder builder(GroundSurvey::OfScene());
  while (!builder.IsDone()) {
    co_await NextFrame();
    // May run past the last tile, where BuildNextTile does nothing.
    for (int i = 0; i < kTilesPerFrame; ++i) builder.BuildNextTile();
  }
  Surface::Get().EndScan(scan, builder.TakeMesh());
}

bool NavMesh::IsEmpty() { return !Surface::Get().Mesh(); }

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance) {
  const std::optional<Spot> spot = Surface::Get().Nearest(point, maxDistance);
  return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
  const Surface& surface = Surface::Get();
  const std::optional<Spot> start = surface.Nearest(from, kMaxSearchReach);
  const std::optional<Spot> end = surface.Nearest(to, kMaxSearchReach);
  NavPath path{.requestedEnd = to};
  if (start && end) path.points = surface.Straighten(surface.FindCorners(*start, *end));
  // Empty when an end has no ground in reach or the search gave no corridor.
  path.error = path.points.empty();
  return path;
}

std::vector<Triangle> NavMesh::Triangles() {
  std::vector<Triangle> triangles;
  const dtNavMesh* mesh = Surface::Get().Mesh();
  for (int index = 0; mesh && index < mesh->getMaxTiles(); ++index) {
    const dtMeshTile& tile = *mesh->getTile(index);
    // The mesh has a fixed number of slots, and those not in use have no header.
    if (!tile.header) continue;
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
      const auto corner = [&](int i) {
        const float* xyz = &tile.verts[3 * polygon.verts[i]];
        return Vec3(xyz[0], xyz[1], xyz[2]);
      };
      // A fan round corner 0, which works because the polygons are convex: a quad gives 0-1-2 and
      // 0-2-3.
      for (int i = 2; i < polygon.vertCount; ++i) {
        triangles.push_back({corner(0), corner(i - 1), corner(i)});
      }
    }
  }
  return triangles;
}

}  // namespace millrace
