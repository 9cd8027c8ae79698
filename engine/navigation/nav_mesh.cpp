/*
 * Turns the solids of a source box into a Detour mesh. HeightGrid samples one floor height per
 * cell and clears the cells that obstacles block, Recast makes polygons of the cells, and Detour's
 * data is built from those. If a stage fails, polygons_ stays null and an error is logged.
 * GroundHeight bypasses the polygons and asks the kept source solids, which are not rounded to
 * cells.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.1f;
constexpr float kHeadroom = 2;
constexpr float kOutlineError = 1.3f;  // cells
constexpr int kLongestEdge = 48;       // cells
// A cell covers 0.0625 square units, so this is 4 square units, and the 400 below are 25.
constexpr int kSmallestIsland = 64;    // cells
constexpr int kSmallestRegion = 400;   // cells; smaller ones are merged

// The shapes are convex and few, so the ground is sampled cell by cell instead of cut into triangles.
class HeightGrid {
 public:
  explicit HeightGrid(const NavMesh::Source& source)
      : low(source.center - source.size / 2.0f),
        high(source.center + source.size / 2.0f),
        width(std::max(1, CeilToInt(source.size.x / kCellSize))),
        depth(std::max(1, CeilToInt(source.size.z / kCellSize))),
        floors(width * depth) {
    // Ground must come first: CutOut measures up from the finished floor, and ground added later
    // would fill cut cells again.
    for (const Solid& solid : source.ground) AddGround(solid);
    for (const Solid& solid : source.obstacles) CutOut(solid, source.stepHeight);
  }

  // The order of these members matters, as floors is sized from width and depth.
  const Vec3 low, high;
  const int width, depth;
  std::vector<std::optional<float>> floors;

 private:
  template <class Visit>
  void ForCellsUnder(const Solid& solid, Visit&& visit) {
    // Bounds in cells, rounded outwards and clipped to the grid. A solid from 0.3 to 0.9 beyond
    // low spans 1.2 to 3.6, so cells 1 to 3 are visited, at their centres 0.375, 0.625 and 0.875.
    const Vec3 from = (solid.center - solid.Extents() - low) / kCellSize;
    const Vec3 to = (solid.center + solid.Extents() - low) / kCellSize;
    for (int z = std::max(0, FloorToInt(from.z)); z < std::min(depth, CeilToInt(to.z)); ++z) {
      for (int x = std::max(0, FloorToInt(from.x)); x < std::min(width, CeilToInt(to.x)); ++x) {
        visit(low.x + (x + 0.5f) * kCellSize, low.z + (z + 0.5f) * kCellSize, floors[z * width + x]);
      }
    }
  }

  void AddGround(const Solid& solid) {
    ForCellsUnder(solid, [&](float x, float z, std::optional<float>& floor) {
      const std::optional<float> drop = solid.Intersect({{x, high.y, z}, -kUp});
      // The highest ground wins, so a cell has a single floor and storeys cannot overlap.
      if (drop && high.y - *drop > floor.value_or(low.y)) floor = high.y - *drop;
    });
  }

  void CutOut(const Solid& solid, float stepHeight) {
    // Half a cell's diagonal: no wall is thin enough to slip between the samples.
    constexpr float kTouch = kCellSize * 0.71f;
    ForCellsUnder(solid, [&](float x, float z, std::optional<float>& floor) {
      // Probes the column a figure would fill. Starting kTouch above the step height lets
      // obstacles up to that height be stepped over: for a step of 0.4 the probes are at 0.5775,
      // 0.8275 and so on below 2. Testing `floor` ends the loop once the cell is cut, before it is
      // dereferenced again.
      for (float height = stepHeight + kTouch; floor && height < kHeadroom; height += kCellSize) {
        if (solid.DistanceTo({x, *floor + height, z}) < kTouch) floor.reset();
      }
    });
  }
};

bool FillHeightfield(rcContext& context, const HeightGrid& grid, rcHeightfield& field) {
  if (!rcCreateHeightfield(&context, field, grid.width, grid.depth, &grid.low.x, &grid.high.x, kCellSize,
                           kCellHeight)) {
    return false;
  }
  for (int cell = 0; cell < std::ssize(grid.floors); ++cell) {
    if (!grid.floors[cell]) continue;
    // Heights become whole steps above low: 1.26 gives 13. At least 1, because a span from 0 to 0
    // would have no thickness.
    const int top =
        std::clamp(RoundToInt((*grid.floors[cell] - grid.low.y) / kCellHeight), 1, RC_SPAN_MAX_HEIGHT);
    if (!rcAddSpan(&context, field, cell % grid.width, cell / grid.width, 0, top, RC_WALKABLE_AREA, 1))
      return false;
  }
  return true;
}

// Each stage feeds on the one before, and the chain stops at the first failure. Headroom and
// clearance are rounded up so that they never fall short: a clearance of 0.3 is 1.2 cells and
// erodes 2. A mesh without polygons counts as failure too.
bool BuildPolygons(const NavMesh::Source& source, rcPolyMesh& mesh) {
  rcContext context(false);
  rcHeightfield field;
  rcCompactHeightfield compact;
  rcContourSet contours;
  return FillHeightfield(context, HeightGrid(source), field) &&
         rcBuildCompactHeightfield(&context, CeilToInt(kHeadroom / kCellHeight),
                                   RoundToInt(source.stepHeight / kCellHeight), field, compact) &&
         rcErodeWalkableArea(&context, CeilToInt(source.clearance / kCellSize), compact) &&
         rcBuildRegionsMonotone(&context, compact, 0, kSmallestIsland, kSmallestRegion) &&
         rcBuildContours(&context, compact, kOutlineError, kLongestEdge, contours) &&
         rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, mesh) && mesh.npolys > 0;
}

std::unique_ptr<dtNavMesh> LinkPolygons(const NavMesh::Source& source, rcPolyMesh& mesh) {
  std::fill_n(mesh.flags, mesh.npolys, 1);  // a query passes over polygons without a flag

  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.walkableHeight = kHeadroom;
  params.walkableRadius = source.clearance;
  params.walkableClimb = source.stepHeight;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = kCellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
  auto polygons = std::make_unique<dtNavMesh>();
  // With DT_TILE_FREE_DATA the mesh takes over the buffer and frees it; only after a failed init
  // is it still ours to free.
  if (dtStatusSucceed(polygons->init(data, size, DT_TILE_FREE_DATA))) return polygons;
  dtFree(data);
  return nullptr;
}

}  // namespace

// From here on source_ is used, as the parameter has been moved from.
NavMesh::NavMesh(Source source) : source_(std::move(source)) {
  rcPolyMesh mesh;
  if (BuildPolygons(source_, mesh)) polygons_ = LinkPolygons(source_, mesh);
  if (!polygons_) Log::Error("a NavSurface has no ground to walk on");
}

NavMesh::~NavMesh() = default;

// Casts down from the top of the box and keeps the highest hit. Obstacles are ignored, and the
// result is empty where no ground lies below.
std::optional<float> NavMesh::GroundHeight(float x, float z) const {
  const float top = source_.center.y + source_.size.y / 2;
  std::optional<float> height;
  for (const Solid& solid : source_.ground) {
    const std::optional<float> drop = solid.Intersect({{x, top, z}, -kUp});
    if (drop && (!height || top - *drop > *height)) height = top - *drop;
  }
  return height;
}

}  // namespace engine
