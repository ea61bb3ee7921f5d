// Crowd update time of 100 and of 400 agents walking over a 4 x 4-tile mesh, on one thread;
// agents400_to_100 is the ratio of the two update times (4 when the time per agent is flat).
// The 100 agents walk in one quarter of the mesh; the 400 are four such groups, one per quarter,
// so each agent meets as many others in both and the ratio shows how the update grows with the count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"
#include "Tools/DataBuilder/NavTileSetWriter.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kTileSize = 25.0f;
constexpr int kTiles = 4;
constexpr int kCells = 5;
constexpr float kDt = 1.0f / 30.0f;

NavAuthoredTile squareTile(const NavAuthoredTileSet& set, int tileX, int tileY) {
    NavAuthoredTile tile;
    tile.tileX = tileX;
    tile.tileY = tileY;
    const float step = set.tileWidth / float(kCells);
    for (int row = 0; row <= kCells; ++row)
        for (int column = 0; column <= kCells; ++column)
            tile.vertices.push_back(Vector3f(float(tileX) * set.tileWidth + float(column) * step, 0, float(tileY) * set.tileDepth + float(row) * step));
    auto at = [](int row, int column) { return uint16_t(row * (kCells + 1) + column); };
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            tile.polygons.push_back(NavAuthoredPolygon{{at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1)}, 0});
    return tile;
}

constexpr int kGroup = 100;

// A deterministic point for agent i and trip k, in the quarter of the mesh of i's group.
Vector3f spot(int i, int k) {
    const int group = i / kGroup;
    const uint32_t h = uint32_t(i % kGroup) * 2654435761u + uint32_t(k) * 40503u;
    const float quarter = kTileSize * float(kTiles) * 0.5f;
    const float x0 = float(group % 2) * quarter, z0 = float(group / 2) * quarter;
    return Vector3f(x0 + 1.0f + float(h % 9973u) / 9973.0f * (quarter - 2.0f), 0, z0 + 1.0f + float((h >> 8) % 9967u) / 9967.0f * (quarter - 2.0f));
}

struct CrowdScene {
    CrowdScene(const std::vector<uint8_t>& blob, int agents) : scheduler(0, 4, 0) {
        mesh = NavTileMesh::create();
        mesh->initFromTileSet(blob.data(), int(blob.size()));
        query = NavTileQuery::createQuery(mesh, 64);
        crowd.initCrowd(agents, 100);
        crowd.setCrowdMesh(mesh, 1.0f);
        crowd.setJobScheduler(&scheduler);
        const CrowdAgentParams params{0.4f, 2.0f, 8.0f, 3.5f, 50, kCrowdAvoidOthers | kCrowdTraverseOffMesh | kCrowdBrake, 0, 0xFFFFFFFFu};
        for (int i = 0; i < agents; ++i) {
            int index = -1;
            crowd.addAgent(index, spot(i, 0), params);
            trips.push_back(1);
            retarget(index);
        }
    }
    ~CrowdScene() {
        NavTileQuery::destroyQuery(query);
        NavTileMesh::destroy(mesh);
    }
    void retarget(int index) {
        const Vector3f target = spot(index, trips[size_t(index)]++);
        NavPolyRef ref = 0;
        Vector3f nearest;
        const NavQueryFilter filter = NavQueryFilter::defaults();
        query->findNearestPoly(target, Vector3f(1, 1, 1), filter, &ref, &nearest);
        crowd.requestMoveTarget(index, ref, nearest);
    }
    // Sends agents that arrived on a new trip; returns the seconds the update took.
    double step() {
        for (int i = 0; i < crowd.agentCapacity(); ++i) {
            const CrowdAgent* agent = crowd.agent(i);
            if (agent->active && !agent->movePending && agent->remainingDistance >= 0.0f && agent->remainingDistance < 0.5f) retarget(i);
        }
        const auto start = std::chrono::steady_clock::now();
        crowd.updateCrowd(kDt, nullptr);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    JobScheduler scheduler;
    NavTileMesh* mesh = nullptr;
    NavTileQuery* query = nullptr;
    NavMeshCrowd crowd;
    std::vector<int> trips;
};

void CrowdUpdate100And400(benchmark::State& state) {
    ThreadInitializeMemory();
    NavAuthoredTileSet set;
    set.tileWidth = set.tileDepth = kTileSize;
    for (int y = 0; y < kTiles; ++y)
        for (int x = 0; x < kTiles; ++x) set.tiles.push_back(squareTile(set, x, y));
    std::vector<uint8_t> blob;
    std::string error;
    if (!WriteNavTileSet(set, blob, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double seconds100 = 0.0, seconds400 = 0.0;
    {
        CrowdScene small(blob, kGroup), large(blob, 4 * kGroup);
        // Every agent has its path before the measured updates.
        for (int i = 0; i < 150; ++i) {
            small.step();
            large.step();
        }
        for (auto _ : state) {
            seconds100 += small.step();
            seconds400 += large.step();
        }
    }
    state.counters["agents400_to_100"] = seconds100 > 0.0 ? seconds400 / seconds100 : 0.0;
    state.counters["us_per_agent_100"] = 1e6 * seconds100 / double(state.iterations()) / 100.0;
    state.counters["us_per_agent_400"] = 1e6 * seconds400 / double(state.iterations()) / 400.0;
    ThreadCleanupMemory();
}

}}  // namespace ::ORVEX_FILE_ID

BENCHMARK(ORVEX_FILE_ID::CrowdUpdate100And400)->Iterations(300)->Unit(benchmark::kMillisecond);
