/*
 * Keeps one record per carving obstacle and turns changes in them into restored and freshly cut
 * tiles. An obstacle's handle is its index in m_Records, so adding and removing records must keep
 * the two in step. RefreshRecords and RemoveCarveRecord queue the areas that obstacles leave in
 * m_DirtyBounds. UpdateCarving then has RebuildTiles restore the tiles touched by a dirty area or
 * a record, cut those still covered, and empty the queue.
 */
#include "Runtime/Navigation/NavMeshCarving.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"

namespace { namespace ORVEX_FILE_ID {

float Axis(const Vector3f& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The world bounds of the box centred at the local origin, through all eight corners.
CarveBounds TransformedBox(const Matrix4x4f& matrix, const Vector3f& halfExtents) {
    const Vector3f centre = matrix.MultiplyPoint3(Vector3f());
    Vector3f extent;
    for (int axis = 0; axis < 3; ++axis) {
        // Each local axis is transformed and scaled by its half extent; summing the absolute parts
        // gives the reach of the farthest corner. A box with half extents (1, 1, 2) turned 45
        // degrees about y reaches 0.707 + 1.414, about 2.12, along world x.
        const Vector3f column = matrix.MultiplyVector3(Vector3f(axis == 0, axis == 1, axis == 2)) * Axis(halfExtents, axis);
        extent += Vector3f(std::fabs(column.x), std::fabs(column.y), std::fabs(column.z));
    }
    return {centre - extent, centre + extent};
}

// A tile's bounds widened by the walker radius and upward by it; the floor stays.
CarveBounds WidenedTileBounds(const NavMeshTileHeader& header) {
    // With the margin, an obstacle beside the tile but nearer than the walker radius still counts
    // as over it.
    const float r = header.walkerRadius;
    return {Vector3f(header.boundsMin.x - r, header.boundsMin.y, header.boundsMin.z - r),
            Vector3f(header.boundsMax.x + r, header.boundsMax.y + r, header.boundsMax.z + r)};
}

// Cutting order inside a tile: by translation x, z, y, then larger boxes first.
bool CutsBefore(const NavMeshCarving::CarveRecord* a, const NavMeshCarving::CarveRecord* b) {
    // The order depends on the shapes rather than on m_Records, whose order changes when a record
    // is removed.
    const Vector3f ta = a->matrix.GetPosition(), tb = b->matrix.GetPosition();
    if (ta.x != tb.x) return ta.x < tb.x;
    if (ta.z != tb.z) return ta.z < tb.z;
    if (ta.y != tb.y) return ta.y < tb.y;
    return SqrMagnitude(a->halfExtents) > SqrMagnitude(b->halfExtents);
}

}}  // namespace ::ORVEX_FILE_ID

bool BoxesOverlap(const CarveBounds& a, const CarveBounds& b) {
    using ORVEX_FILE_ID::Axis;
    for (int axis = 0; axis < 3; ++axis) {
        // Compares the distance between centres with the sum of the half sizes. For 0..2 and 2..4
        // both are 2, so the boxes don't overlap.
        const float centreDistance = std::fabs((Axis(a.min, axis) + Axis(a.max, axis)) - (Axis(b.min, axis) + Axis(b.max, axis))) * 0.5f;
        const float halfSizes = ((Axis(a.max, axis) - Axis(a.min, axis)) + (Axis(b.max, axis) - Axis(b.min, axis))) * 0.5f;
        // Written as a negated "less than" so that a NaN in either box also ends in no overlap.
        if (!(centreDistance < halfSizes)) return false;
    }
    return true;
}

void NavMeshCarving::AddCarveRecord(NavMeshObstacle& obstacle) {
    CarveRecord record;
    std::fill(record.matrix.m_Data, record.matrix.m_Data + 16, 0.0f);
    record.halfExtents = Vector3f();
    record.bounds = {Vector3f(), Vector3f()};
    record.obstacle = &obstacle;
    // The handle is the index the record is about to get, so it must be read before push_back.
    obstacle.SetCarvingHandle(int(m_Records.size()));
    m_Records.push_back(record);
}

void NavMeshCarving::RemoveCarveRecord(int handle) {
    if (handle < 0 || handle >= int(m_Records.size())) return;
    // Taken first, because the slot is overwritten below.
    NavMeshObstacle* removed = m_Records[size_t(handle)].obstacle;
    m_DirtyBounds.push_back(m_Records[size_t(handle)].bounds);
    m_Records[size_t(handle)] = m_Records.back();
    // Removing handle 0 of three moves record 2 into slot 0 and gives its obstacle handle 0. If
    // the removed record is itself the last, this sets its old handle again, so the reset to -1
    // must come afterwards.
    m_Records[size_t(handle)].obstacle->SetCarvingHandle(handle);
    m_Records.pop_back();
    removed->SetCarvingHandle(-1);
}

void NavMeshCarving::SetCarveShape(int handle, const Matrix4x4f& matrix, const Vector3f& halfExtents) {
    if (handle < 0 || handle >= int(m_Records.size())) return;
    m_Records[size_t(handle)].matrix = matrix;
    m_Records[size_t(handle)].halfExtents = halfExtents;
}

bool NavMeshCarving::RefreshRecords() {
    bool changed = false;
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i].obstacle->NeedsCarveUpdate()) continue;
        // The region the obstacle leaves is restored.
        m_DirtyBounds.push_back(m_Records[i].bounds);
        // Must follow the push of the old bounds and precede the new ones, which are computed from
        // the matrix and half extents the record holds after this call.
        m_Records[i].obstacle->RefreshCarveState();
        m_Records[i].bounds = ORVEX_FILE_ID::TransformedBox(m_Records[i].matrix, m_Records[i].halfExtents);
        changed = true;
    }
    return changed;
}

bool NavMeshCarving::UpdateCarving() {
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* navMesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
    // Without a mesh nothing is refreshed, and queued dirty bounds wait for a later call.
    if (navMesh == nullptr) return false;
    // RefreshRecords runs on every call that gets this far. The dirty list is tested too because a
    // removed obstacle leaves no changed record behind, only its old bounds.
    if (!RefreshRecords() && m_DirtyBounds.empty()) return false;
    return RebuildTiles(*navMesh);
}

bool NavMeshCarving::RebuildTiles(NavMesh& navMesh) {
    using namespace ORVEX_FILE_ID;
    NavTileMesh* mesh = navMesh.GetNavTileMesh();
    const dynamic_array<uint8_t>& baked = navMesh.GetMeshData();
    int rebuilt = 0;
    std::vector<const CarveRecord*> over;
    std::vector<CarveBox> boxes;
    over.reserve(m_Records.size());
    boxes.reserve(m_Records.size());
    // Every slot: with empty slots below them, tiles in higher slots must still be found.
    for (int slot = 0; mesh != nullptr && slot < mesh->maxTiles(); ++slot) {
        const NavTile* tile = mesh->tileBySlot(slot);
        if (tile == nullptr || tile->header == nullptr) continue;
        const CarveBounds tileBounds = WidenedTileBounds(*tile->header);
        over.clear();
        for (const CarveRecord& record : m_Records)
            if (BoxesOverlap(record.bounds, tileBounds)) over.push_back(&record);
        // A covered tile is restored even if its obstacles did not move, since cutting has to
        // start from the baked form and not from an already cut tile.
        const bool restore = !over.empty() || std::any_of(m_DirtyBounds.begin(), m_DirtyBounds.end(),
            [&tileBounds](const CarveBounds& dirty) { return BoxesOverlap(dirty, tileBounds); });
        if (!restore) continue;
        if (NavStatusSucceeded(mesh->restoreTileFromSet(baked.data(), int(baked.size()), slot))) ++rebuilt;
        if (over.empty()) continue;
        std::sort(over.begin(), over.end(), CutsBefore);
        boxes.clear();
        for (const CarveRecord* record : over) boxes.push_back({record->matrix, record->halfExtents, record->bounds});
        CarveTile(*mesh, *tile, boxes.data(), int(boxes.size()));
    }
    // Emptied only after the loop, as one dirty box can touch several tiles.
    m_DirtyBounds.clear();
    return rebuilt > 0;
}
