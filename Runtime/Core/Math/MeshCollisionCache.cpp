/*
 * Creates, hands out and frees up to two collision handles through the physics module. A slot
 * holds either a finished mesh or cooked data, and m_CookedKinds tells which, so ReleaseSlot can
 * pick the matching release call. CookOnLoadingThread fills slots with cooked data and FinishLoad
 * later converts them, while the getters build directly through GetOrCreate.
 */
#include "Runtime/Core/Math/MeshCollisionCache.h"

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"

MeshCollisionCache::~MeshCollisionCache() {
    // Clearing the flag in every open build tells each waiting GetOrCreate frame that its cache is
    // gone.
    for (Build* build = m_Builds; build != nullptr; build = build->outer) build->cacheAlive = false;
    Release();
}

void MeshCollisionCache::ReleaseSlot(void*& slot, int kind) {
    if (slot == nullptr) return;
    IPhysics* physics = GetPhysicsModule();
    // With no physics module, the slot and its cooked bit both stay as they were.
    if (physics == nullptr) return;
    const uint8_t bit = uint8_t(1u << kind);
    if (m_CookedKinds & bit)
        physics->ReleaseCookedData(static_cast<MemoryStream*>(slot));  // cooking that never finished loading
    else if (kind == IPhysics::kTriangleMesh)
        physics->ReleaseTriangleMesh(slot);
    else
        physics->ReleaseConvexMesh(slot);
    m_CookedKinds &= uint8_t(~bit);
    slot = nullptr;
}

void MeshCollisionCache::Release() {
    ReleaseSlot(m_TriangleMesh, IPhysics::kTriangleMesh);
    ReleaseSlot(m_ConvexMesh, IPhysics::kConvexMesh);
}

void MeshCollisionCache::MarkStale() {
    if (m_TriangleMesh != nullptr || m_ConvexMesh != nullptr) m_Stale = 1;
}

void* MeshCollisionCache::GetOrCreate(void*& slot, Mesh& mesh, int kind) {
    if (slot != nullptr) return slot;
    IPhysics* physics = GetPhysicsModule();
    if (physics == nullptr) return nullptr;
    // This record lives in the current stack frame and links to the enclosing one, so nested
    // builds form a list.
    Build build{true, m_Builds};
    m_Builds = &build;
    void* made = physics->CreateMesh(mesh, kind, Matrix4x4f(), false);
    if (!build.cacheAlive) {
        // Gone with its mesh: nothing of it is written, and what was made is nobody's.
        if (made != nullptr && kind == IPhysics::kTriangleMesh) physics->ReleaseTriangleMesh(made);
        else if (made != nullptr) physics->ReleaseConvexMesh(made);
        return nullptr;
    }
    // Unlinked before returning, or m_Builds would point into a dead stack frame.
    m_Builds = build.outer;
    slot = made;
    return slot;
}

void* MeshCollisionCache::GetTriangleMesh(Mesh& mesh) {
    return GetOrCreate(m_TriangleMesh, mesh, IPhysics::kTriangleMesh);
}

void* MeshCollisionCache::GetConvexMesh(Mesh& mesh) { return GetOrCreate(m_ConvexMesh, mesh, IPhysics::kConvexMesh); }

void MeshCollisionCache::CookOnLoadingThread(Mesh& mesh, uint32_t meshUsageFlags) {
    IPhysics* physics = GetPhysicsModule();
    if (physics == nullptr) return;
    if (meshUsageFlags & kCookTriangleMesh) {
        m_TriangleMesh = physics->CookMesh(mesh, IPhysics::kTriangleMesh);
        m_CookedKinds |= uint8_t(1u << IPhysics::kTriangleMesh);
    }
    if (meshUsageFlags & kCookConvexMesh) {
        m_ConvexMesh = physics->CookMesh(mesh, IPhysics::kConvexMesh);
        m_CookedKinds |= uint8_t(1u << IPhysics::kConvexMesh);
    }
}

void MeshCollisionCache::FinishLoad(int mode) {
    // Bit 0 of mode suppresses the stale mark: mode 2 marks and converts, mode 3 only converts,
    // mode 1 does neither.
    if ((m_TriangleMesh != nullptr || m_ConvexMesh != nullptr) && (mode & 1) == 0) m_Stale = 1;
    if ((mode & 2) == 0) return;
    IPhysics* physics = GetPhysicsModule();
    if (physics == nullptr) return;
    void** slots[] = {&m_TriangleMesh, &m_ConvexMesh};
    const int kinds[] = {IPhysics::kTriangleMesh, IPhysics::kConvexMesh};
    for (int i = 0; i < 2; ++i) {
        // Only cooked data is converted: a slot that already holds a kit mesh stays as it is.
        const uint8_t bit = uint8_t(1u << kinds[i]);
        if (*slots[i] == nullptr || (m_CookedKinds & bit) == 0) continue;
        MemoryStream* cooked = static_cast<MemoryStream*>(*slots[i]);
        *slots[i] = physics->CreateMeshFromCookedData(kinds[i], cooked);
        // Freed only after the conversion has read it. If that returned null, the slot is now
        // empty and a later getter builds afresh.
        physics->ReleaseCookedData(cooked);
        m_CookedKinds &= uint8_t(~bit);
    }
}
