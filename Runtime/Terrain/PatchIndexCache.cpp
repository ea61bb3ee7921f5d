/*
 * Builds the triangles of a patch for one stitch mask and turns them into a single index strip.
 * The list has three parts that must tile the patch without gap or overlap: stitched edges, the
 * corners touching them, and plain cells over the rest. Edges and corners are written for one side
 * and mirrored through TriangleSink. The strips sit in a file-wide table that GetStrip fills on
 * demand and Cleanup frees.
 */
#include "Runtime/Terrain/PatchIndexCache.h"

#include <array>
#include <memory>
#include <utility>

#include "Runtime/Graphics/TriangleStrips.h"

namespace { namespace ORVEX_FILE_ID {

// The values are bit numbers in the stitch mask. SceneTerrain::Neighbour puts -z before +z, so its
// values don't fit here.
enum Edge { kMinusX = 0, kPlusX = 1, kPlusZ = 2, kMinusZ = 3 };
constexpr int kLast = PatchIndexCache::kPatchVertexSide - 1;

struct Point {
    int x, z;
};

// The -x edge and the (-x, -z) corner are written out; the other edges and corners are these
// mirrored, with each triangle turned back to the interior's winding.
struct Mirror {
    bool flipX = false, flipZ = false, swap = false;
    // The swap comes before the flips: for the +z edge (0, 4) becomes (4, 0), then (4, 16).
    Point Apply(Point p) const {
        if (swap) std::swap(p.x, p.z);
        if (flipX) p.x = kLast - p.x;
        if (flipZ) p.z = kLast - p.z;
        return p;
    }
};

struct TriangleSink {
    std::vector<uint32_t>& out;
    Mirror mirror;
    void Add(Point a, Point b, Point c) {
        a = mirror.Apply(a);
        b = mirror.Apply(b);
        c = mirror.Apply(c);
        // The interior cells' (x, z) -> (x, z + 1) -> (x + 1, z + 1) turns negatively.
        const int turn = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
        if (turn > 0) std::swap(b, c);
        for (const Point& p : {a, b, c}) out.push_back(uint32_t(PatchIndexCache::kPatchVertexSide * p.x + p.z));
    }
};

Mirror EdgeMirror(int edge) {
    switch (edge) {
        case kPlusX: return {true, false, false};
        case kPlusZ: return {false, true, true};
        case kMinusZ: return {false, false, true};
        default: return {};
    }
}

// Covers x from 0 to 1 and z from 2 to 14, leaving both ends to AddCorner. Border vertices at odd
// z are skipped, so a long side such as (0, 2) to (0, 4) matches one step of the coarser
// neighbour.
void AddStitchedEdge(TriangleSink sink) {
    for (int k = 1; k <= 6; ++k) {
        const int z = 2 * k;
        sink.Add({1, z}, {0, z}, {1, z + 1});
        sink.Add({0, z}, {0, z + 2}, {1, z + 1});
        sink.Add({0, z + 2}, {1, z + 2}, {1, z + 1});
    }
}

// The (-x, -z) corner with `xStitched` for its -x edge and `zStitched` for its -z edge.
void AddCorner(TriangleSink sink, bool xStitched, bool zStitched) {
    // With both edges stitched, three cells of the 2 x 2 corner are filled and cell (1, 1) is left
    // to the interior loop; with one, just the two cells along that edge.
    if (xStitched && zStitched) {
        sink.Add({1, 1}, {0, 2}, {1, 2});
        sink.Add({2, 0}, {1, 1}, {2, 1});
        sink.Add({1, 1}, {0, 0}, {0, 2});
        sink.Add({1, 1}, {2, 0}, {0, 0});
    } else if (xStitched) {
        sink.Add({1, 2}, {1, 1}, {0, 2});
        sink.Add({1, 1}, {0, 0}, {0, 2});
        sink.Add({0, 0}, {1, 1}, {1, 0});
    } else {
        sink.Add({1, 1}, {0, 0}, {0, 1});
        sink.Add({2, 0}, {1, 1}, {2, 1});
        sink.Add({1, 1}, {2, 0}, {0, 0});
    }
}

std::unique_ptr<std::array<std::vector<uint16_t>, PatchIndexCache::kMaskCount>> s_Strips;
std::array<bool, PatchIndexCache::kMaskCount> s_Built{};

}}  // namespace ::ORVEX_FILE_ID

std::vector<uint32_t> PatchIndexCache::BuildTriangleList(int mask) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint32_t> triangles;
    triangles.reserve(1734);
    auto stitched = [mask](int edge) { return (mask & (1 << edge)) == 0; };
    for (int edge : {kMinusX, kPlusX, kPlusZ, kMinusZ})
        if (stitched(edge)) AddStitchedEdge({triangles, EdgeMirror(edge)});
    // Corners as (x edge, z edge), in the order (-x, +z), (+x, +z), (-x, -z), (+x, -z).
    const std::pair<int, int> corners[] = {{kMinusX, kPlusZ}, {kPlusX, kPlusZ}, {kMinusX, kMinusZ}, {kPlusX, kMinusZ}};
    for (const auto& [xEdge, zEdge] : corners) {
        if (!stitched(xEdge) && !stitched(zEdge)) continue;
        AddCorner({triangles, Mirror{xEdge == kPlusX, zEdge == kPlusZ, false}}, stitched(xEdge), stitched(zEdge));
    }
    // Each stitched side takes one row of cells from the interior: mask 15 leaves 16 x 16 cells,
    // mask 0 leaves 14 x 14.
    const int x0 = stitched(kMinusX) ? 1 : 0, x1 = stitched(kPlusX) ? 14 : 15;
    const int z0 = stitched(kMinusZ) ? 1 : 0, z1 = stitched(kPlusZ) ? 14 : 15;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const uint32_t v = uint32_t(kPatchVertexSide * x + z);
            triangles.insert(triangles.end(), {v, v + 1, v + 18, v, v + 18, v + 17});
        }
    return triangles;
}

const std::vector<uint16_t>& PatchIndexCache::GetStrip(int mask) {
    using namespace ORVEX_FILE_ID;
    if (!s_Strips) Initialize();
    mask &= kMaskCount - 1;
    std::vector<uint16_t>& cell = (*s_Strips)[size_t(mask)];
    if (!s_Built[size_t(mask)]) {
        // Set before the attempt, so a mask that makes no single strip stays empty and isn't tried
        // again.
        s_Built[size_t(mask)] = true;
        const std::vector<uint32_t> triangles = BuildTriangleList(mask);
        dynamic_array<uint32_t> strip;
        if (BuildSingleStrip(triangles.data(), triangles.size(), strip)) cell.assign(strip.begin(), strip.end());
    }
    return cell;
}

void PatchIndexCache::Initialize() {
    using namespace ORVEX_FILE_ID;
    if (s_Strips) return;
    s_Strips = std::make_unique<std::array<std::vector<uint16_t>, kMaskCount>>();
    s_Built.fill(false);
}

// References handed out by GetStrip end here; a later GetStrip sets the table up again.
void PatchIndexCache::Cleanup() {
    using namespace ORVEX_FILE_ID;
    s_Strips.reset();
    s_Built.fill(false);
}
