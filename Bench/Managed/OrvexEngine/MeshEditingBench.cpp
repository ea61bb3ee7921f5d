// A script's per-frame rebuild of a 10,000-vertex mesh (positions, normals, uv, colours and
// triangles) through the managed Mesh, against the same engine mesh calls from C++ on data of
// the same size. Goal: the managed path within 1.5x of the C++ one.
#include <benchmark/benchmark.h>

#include <vector>

#include "Bench/Managed/OrvexEngine/ManagedOverEngineRatio.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using ManagedMesh = OrvexEngine::Mesh;
template <class E> using Array = ScriptRef<ScriptArrayOf<E>>;

// Square grid: vertex index = row * 100 + column, which MakeGrid relies on both to place vertices
// and to find a cell's corners.
constexpr int kSide = 100;
constexpr int kVertexCount = kSide * kSide;
// Two triangles of three corners for each cell between vertices: 99 * 99 * 6 = 58,806. The
// script's triangle array is created at this fixed length, so the loops in MakeGrid have to write
// exactly this many.
constexpr int kIndexCount = (kSide - 1) * (kSide - 1) * 6;

// The same grid twice: as the script's arrays and as the engine's.
struct Grid {
    ScriptRef<ManagedMesh> managed;
    Array<Vector3> positions, normals;
    Array<Vector2> uv;
    Array<Color> colors;
    Array<int32_t> triangles;

    Mesh* engine = nullptr;
    std::vector<Vector3f> enginePositions, engineNormals;
    std::vector<Vector2f> engineUv;
    std::vector<Vector4f> engineColors;
    std::vector<uint32_t> engineTriangles;
};

// Fills both copies in the same loops from the same values, so the two paths upload equal data and
// differ only in the calls they make.
Grid MakeGrid() {
    Grid grid;
    grid.managed = New<ManagedMesh>();
    grid.positions = ScriptArrayOf<Vector3>::Create(kVertexCount);
    grid.normals = ScriptArrayOf<Vector3>::Create(kVertexCount);
    grid.uv = ScriptArrayOf<Vector2>::Create(kVertexCount);
    grid.colors = ScriptArrayOf<Color>::Create(kVertexCount);
    grid.triangles = ScriptArrayOf<int32_t>::Create(kIndexCount);
    for (int i = 0; i < kVertexCount; ++i) {
        // The row is an integer quotient taken before the conversion to float: i = 205 is column
        // 5, row 2, so x = 0.05 and y = 0.02. Dividing by 100 rather than 99 makes the largest
        // coordinate 0.99.
        const float x = float(i % kSide) / kSide, y = float(i / kSide) / kSide;
        (*grid.positions)[i] = Vector3{x, y, 0};
        (*grid.normals)[i] = Vector3{0, 0, 1};
        (*grid.uv)[i] = Vector2{x, y};
        (*grid.colors)[i] = Color{x, y, 0.5f, 1};
        grid.enginePositions.emplace_back(x, y, 0.0f);
        grid.engineNormals.emplace_back(0.0f, 0.0f, 1.0f);
        grid.engineUv.emplace_back(x, y);
        grid.engineColors.emplace_back(x, y, 0.5f, 1.0f);
    }
    int index = 0;
    // Both loops stop one short, since the last row and column have no neighbour to close a cell
    // with.
    for (int row = 0; row + 1 < kSide; ++row)
        for (int column = 0; column + 1 < kSide; ++column) {
            // For row 0, column 0 the corners are a = 0, b = 1, c = 100, d = 101, giving triangles
            // 0, 100, 1 and 1, 100, 101. They share the edge b-c and wind the same way.
            const int a = row * kSide + column, b = a + 1, c = a + kSide, d = c + 1;
            for (int corner : {a, c, b, b, c, d}) {
                (*grid.triangles)[index++] = corner;
                grid.engineTriangles.push_back(uint32_t(corner));
            }
        }
    grid.engine = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    grid.engine->Reset();
    grid.engine->FinishLoad(kAwakeFromInstantiate);
    return grid;
}

// The first benchmark to ask builds the grid and the others reuse it. Each caller fetches it
// before its timing loop, so setup is not measured.
Grid& GetGrid() {
    static Grid grid = [] {
        OrvexTest::StartObjectModel();
        if (!OrvexTest::StartEngineAssembly()) return Grid{};
        return MakeGrid();
    }();
    return grid;
}

// Positions go first and triangles last, so the indices refer to vertices that are already set.
// EngineFrame has to keep the same order for the comparison to hold.
void ManagedFrame(Grid& grid) {
    ManagedMesh& mesh = *grid.managed;
    mesh.set_vertices(grid.positions);
    mesh.set_normals(grid.normals);
    mesh.set_uv(grid.uv);
    mesh.set_colors(grid.colors);
    mesh.set_triangles(grid.triangles);
}

// What the managed setters end in, in the same order.
void EngineFrame(Grid& grid) {
    Mesh& mesh = *grid.engine;
    mesh.SetVertices(grid.enginePositions.data(), grid.enginePositions.size());
    mesh.SetNormals(grid.engineNormals.data(), grid.engineNormals.size());
    mesh.SetUv(0, grid.engineUv.data(), grid.engineUv.size());
    mesh.SetColors(grid.engineColors.data(), grid.engineColors.size());
    // No setter in ManagedFrame stands for this call alone: set_triangles covers both it and the
    // SetIndices call on submesh 0 below.
    mesh.SetSubMeshCount(1);
    mesh.SetIndices(grid.engineTriangles.data(), grid.engineTriangles.size(), 0, kMeshTopologyTriangles, Mesh::kIndicesFromScript);
}

void ManagedMeshFrame(benchmark::State& state) {
    Grid& grid = GetGrid();
    for (auto _ : state) ManagedFrame(grid);
    // Items are vertices, so the reported rate is vertices per second, with 10,000 counted per
    // iteration.
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}
BENCHMARK(ManagedMeshFrame);

void EngineMeshFrame(benchmark::State& state) {
    Grid& grid = GetGrid();
    for (auto _ : state) EngineFrame(grid);
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}
BENCHMARK(EngineMeshFrame);

// Both paths in one run: microseconds per frame and their ratio.
void ManagedOverEngineRatio(benchmark::State& state) {
    Grid& grid = GetGrid();
    // The managed frame is the measured side and the engine frame the reference, so a ratio above
    // 1 means the managed path is slower.
    OrvexBench::MeasureManagedOverEngine(state, [&] { ManagedFrame(grid); }, [&] { EngineFrame(grid); });
}
BENCHMARK(ManagedOverEngineRatio);

}}  // namespace ::ORVEX_FILE_ID
