/*
 * Builds a tiled Detour mesh from surveyed triangles by way of Recast's voxels. The constructor
 * measures the ground, fixes the height range and lists for each tile the triangles that touch it.
 * Each BuildNextTile then takes one tile through voxels, cut-outs, margin, regions and outlines to
 * polygons, and adds it to the mesh. A tile that fails is logged and leaves a hole, while the
 * others go on. Take the mesh only when IsDone, since building needs it.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <map>

#include "engine/core/log.h"

namespace millrace {
namespace {

constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.05f;
// A voxel's top lies this far above a round height, so that level ground keeps its height.
constexpr float kSurfaceLift = 0.005f;
constexpr float kMinWalkableNormalY = 0.707f;  // 45°

// In cells.
constexpr int kTileCells = 48;
// 0.5 / 0.25 = 2 cells. The cast rounds down, so a margin that is no multiple of the cell would
// come out narrower.
constexpr int kMarginCells = static_cast<int>(NavMesh::kEdgeMargin / kCell);
// Each tile also sees 5 cells of its neighbours' ground; without them the margin would be cut
// along the seams as well.
constexpr int kBorderCells = kMarginCells + 3;
// 6 * 0.05 = 0.3 units up or down between neighbouring cells.
constexpr int kClimbCells = 6;
constexpr int kHeadroomCells = 30;
constexpr int kMinIslandCells = 16;
constexpr int kMergeRegionCells = 400;
constexpr float kMaxOutlineError = 1;

constexpr float kTileSize = kTileCells * kCell;
constexpr float kBorder = kBorderCells * kCell;
// Together they have to fit into Detour's 22 bits.
constexpr int kMaxTiles = 4096;
// 4096 tiles take 12 bits and 1024 polygons take 10.
constexpr int kMaxPolygonsPerTile = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Either side may be up: only the highest surface is kept anyway.
bool IsGentle(const Triangle& triangle) {
  // Comparing with the length saves a division, and a triangle without area gives 0 > 0, which is
  // not gentle.
  const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  return std::abs(normal.y) > kMinWalkableNormalY * Length(normal);
}

// Spans are linked from the bottom up, and the loop stops at the last one. Under a bridge the
// ground is thus lost, and a steep surface on top makes its whole column unwalkable.
void KeepOnlyTopSurface(rcHeightfield& field) {
  for (rcSpan* span : std::span(field.spans, field.width * field.height)) {
    for (; span && span->next; span = span->next) span->area = RC_NULL_AREA;
  }
}

bool Voxelize(rcContext& context, const Bounds& box, std::span<const Triangle* const> triangles,
              rcCompactHeightfield& surface) {
  // 48 + 2 * 5 = 58 cells or 14.5 units, which must match the box that BuildNextTile makes.
  constexpr int kCells = kTileCells + 2 * kBorderCells;
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *field, kCells, kCells, &box.min.x, &box.max.x, kCell,
                           kCellHeight)) {
    return false;
  }
  for (const Triangle* triangle : triangles) {
    const auto& [a, b, c] = *triangle;
    // Steep triangles go in too, as they still cover what lies below them.
    const unsigned char area = IsGentle(*triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA;
    rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *field, kClimbCells);
  }
  KeepOnlyTopSurface(*field);
  return rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, surface);
}

bool Polygonize(rcContext& context, rcCompactHeightfield& surface, rcPolyMesh& polygons) {
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  // Each step needs the one before it, and the first failure ends the chain. The regions leave out
  // the border, so the polygons end at the tile's edge.
  return rcErodeWalkableArea(&context, kMarginCells, surface) &&
         rcBuildDistanceField(&context, surface) &&
         rcBuildRegions(&context, surface, kBorderCells, kMinIslandCells, kMergeRegionCells) &&
         rcBuildContours(&context, surface, kMaxOutlineError, kTileCells, *outlines) &&
         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

bool AddTile(const rcPolyMesh& polygons, int x, int z, dtNavMesh& mesh) {
  // No failure: the ground may only touch the border, or the margin may have eaten it. Detour
  // would refuse to make such a tile.
  if (polygons.npolys == 0) return true;
  // The default query filter passes over polygons whose flags are 0.
  const std::vector<unsigned short> walkable(polygons.npolys, 1);
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = walkable.data();
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.tileX = x;
  tile.tileY = z;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.walkableHeight = kHeadroomCells * kCellHeight;
  tile.walkableRadius = NavMesh::kEdgeMargin;
  tile.walkableClimb = kClimbCells * kCellHeight;
  tile.cs = kCell;
  tile.ch = kCellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&tile, &data, &size)) return false;
  // With this flag the mesh frees the data, but only if it took the tile; otherwise that is left
  // to the line below.
  if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
  dtFree(data);
  return false;
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(GroundSurvey ground) : ground_(std::move(ground)) {
  if (ground_.triangles.empty()) return;
  Bounds all = Bounds::Around(ground_.triangles.front());
  for (const Triangle& triangle : ground_.triangles) {
    for (const Vec3 corner : triangle) all.Include(corner);
  }
  // The borders and a bad alignment add less than 3 tiles to each side, so this is never too low.
  const Vec3 tilesAcross = all.Size() / kTileSize + 3.f;
  // Written this way round so that a NaN fails as well. The builder is then left without tiles or
  // mesh, as if there were no ground.
  if (!(tilesAcross.x * tilesAcross.z <= kMaxTiles)) {
    Log::Error("The walkable ground is too large: {} by {}", all.Size().x, all.Size().z);
    return;
  }
  // For ground at 0 this is -0.995. The surface lies 19.9 cells up and rounds to 20, with its top
  // at 0.005; without the lift it would sit on the boundary, where a rounding error could add a
  // cell.
  floor_ = std::floor(all.min.y) - 1 + kSurfaceLift;
  ceiling_ = all.max.y + 1;
  SortIntoTiles();

  // Needs the number of tiles, so it comes after the sorting. The origin is 0, as SortIntoTiles
  // assumes.
  const dtNavMeshParams layout{
      {0, 0, 0}, kTileSize, kTileSize, static_cast<int>(tiles_.size()), kMaxPolygonsPerTile};
  mesh_ = std::make_unique<dtNavMesh>();
  if (dtStatusFailed(mesh_->init(&layout))) throw std::bad_alloc();
}

// Here because the header only declares dtNavMesh, and deleting it takes the full type.
NavMeshBuilder::~NavMeshBuilder() = default;

void NavMeshBuilder::SortIntoTiles() {
  std::map<std::pair<int, int>, std::vector<const Triangle*>> byTile;
  for (const Triangle& triangle : ground_.triangles) {
    const Bounds bounds = Bounds::Around(triangle);
    // A triangle from x = 11 to 11.5 reaches from 9.75 to 12.75 with the border, so it goes to
    // tiles 0 and 1. The lists point into ground_.triangles, which must not change from here on.
    const glm::ivec3 first = glm::floor((bounds.min - kBorder) / kTileSize);
    const glm::ivec3 last = glm::floor((bounds.max + kBorder) / kTileSize);
    for (int x = first.x; x <= last.x; ++x) {
      for (int z = first.z; z <= last.z; ++z) byTile[{x, z}].push_back(&triangle);
    }
  }
  for (auto& [place, triangles] : byTile) {
    tiles_.push_back({place.first, place.second, std::move(triangles)});
  }
}

void NavMeshBuilder::BuildNextTile() {
  if (IsDone()) return;
  // Taken off first, so that a tile that fails is not tried again.
  const Tile tile = std::move(tiles_.back());
  tiles_.pop_back();
  const Vec3 corner = Vec3(tile.x, 0, tile.z) * kTileSize;
  const Bounds box{WithY(corner - kBorder, floor_), WithY(corner + kTileSize + kBorder, ceiling_)};

  rcContext context(false);
  const Owned<rcCompactHeightfield> surface(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  if (Voxelize(context, box, tile.triangles, *surface)) {
    // Before Polygonize, whose erosion then puts the margin round the cut-outs too.
    for (const auto& outline : ground_.cutOuts) {
      rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), floor_,
                           ceiling_, RC_NULL_AREA, *surface);
    }
    if (Polygonize(context, *surface, *polygons) && AddTile(*polygons, tile.x, tile.z, *mesh_)) {
      return;
    }
  }
  Log::Error("The navigation tile at ({}, {}) could not be built", corner.x, corner.z);
}

std::unique_ptr<dtNavMesh> NavMeshBuilder::TakeMesh() { return std::move(mesh_); }

}  // namespace millrace
