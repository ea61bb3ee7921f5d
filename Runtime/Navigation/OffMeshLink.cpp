/*
 * Drives a link that is either baked into a tile (m_DtPolyRef) or added to the scene's mesh at run
 * time (m_RuntimeLink). FinishLoad chooses: a baked link is bound to this component and set up at
 * once, while a run-time link is marked and registered, to be built by a later UpdateLink. A
 * rebuild switches the baked link off, removes the old run-time link and adds a new one from the
 * end transforms. The registry index and the run-time reference record what has to be undone on
 * removal.
 */
#include "Runtime/Navigation/OffMeshLink.h"

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshSettings.h"

namespace { namespace ORVEX_FILE_ID {

NavTileMesh* SceneMesh() {
    NavMeshSettings* settings = GetNavMeshSettings();
    return settings != nullptr ? settings->GetSceneNavMesh() : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

OffMeshLink::~OffMeshLink() { RemoveRuntimeLink(true); }

// Takes effect when a run-time link is next built; an existing one keeps its ends until then.
void OffMeshLink::SetStart(Transform* start) { m_Start = start; }

void OffMeshLink::SetEnd(Transform* end) { m_End = end; }

void OffMeshLink::Register() {
    if (m_RegistryIndex != -1) return;
    if (NavMeshManager* manager = GetNavMeshManager()) manager->RegisterOffMeshLink(*this);
}

// A rebuild passes false to keep its place in the registry while the link is replaced. The
// reference is cleared even without a mesh, since the link has gone with it.
void OffMeshLink::RemoveRuntimeLink(bool unregister) {
    if (unregister && m_RegistryIndex != -1)
        if (NavMeshManager* manager = GetNavMeshManager()) manager->UnregisterOffMeshLink(*this);
    if (m_RuntimeLink != 0)
        if (NavTileMesh* mesh = ORVEX_FILE_ID::SceneMesh()) mesh->removeRuntimeOffMeshLink(m_RuntimeLink);
    m_RuntimeLink = 0;
}

// Passes on m_Activated and not the component's enabled state, so enabling or disabling the
// component does not by itself switch a baked link.
void OffMeshLink::ApplyBakedActivation() {
    if (NavMeshSettings* settings = GetNavMeshSettings()) settings->SetOffMeshLinkActive(m_DtPolyRef, m_Activated);
}

void OffMeshLink::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // Without a baked link, or with ends that are to be followed, the component needs the
    // manager's updates, so it registers and leaves the building to them.
    if (m_DtPolyRef == 0 || m_AutoUpdatePositions) {
        m_NeedsRebuild = true;
        Register();
        return;
    }
    // A baked link needs no updates: a run-time link left from earlier settings goes, and so does
    // the registration.
    RemoveRuntimeLink(true);
    NavMeshSettings* settings = GetNavMeshSettings();
    // A failed binding means the reference names no usable link in this mesh, so cost and activity
    // are not written either.
    if (settings == nullptr || !settings->BindOffMeshLinkUser(m_DtPolyRef, GetInstanceID())) return;
    settings->SetOffMeshLinkCost(m_DtPolyRef, m_CostOverride);
    settings->SetOffMeshLinkActive(m_DtPolyRef, m_Activated);
}

// The load builds a run-time link for a disabled component too, and only the object's activity
// bounds it: a disabled link left on the mesh of an inactive object stayed there for agents to use.
void OffMeshLink::Deactivate(int operation) {
    RemoveRuntimeLink(true);
    Behaviour::Deactivate(operation);
}

void OffMeshLink::AddToManager() {
    if (m_DtPolyRef != 0)
        ApplyBakedActivation();
    else
        UpdatePositions();
}

void OffMeshLink::RemoveFromManager() {
    if (m_DtPolyRef != 0) ApplyBakedActivation();
    RemoveRuntimeLink(true);
}

void OffMeshLink::MarkForRebuild() {
    m_RuntimeLink = 0;  // the pools were emptied already
    m_NeedsRebuild = true;
}

void OffMeshLink::UpdatePositions() {
    GameObject* object = GetGameObjectPtr();
    // Returns with m_NeedsRebuild still set, so the rebuild is put off until the object is active
    // and not forgotten.
    if (object == nullptr || !object->IsActive()) return;
    // The baked link goes off first, or agents would find two links over the same gap.
    if (NavMeshSettings* settings = GetNavMeshSettings()) settings->SetOffMeshLinkActive(m_DtPolyRef, false);
    RemoveRuntimeLink(false);
    CreateRuntimeLink();
    m_NeedsRebuild = false;
}

void OffMeshLink::CreateRuntimeLink() {
    // Comes before the early returns, so a link that cannot be built yet still receives updates.
    Register();
    if (m_RuntimeLink != 0 || !m_Activated) return;
    Transform* end = m_End;
    Transform* start = m_Start;
    if (end == nullptr || start == nullptr || m_NavMeshLayer == uint32_t(NavMeshLayers::kNotWalkable)) return;
    NavTileMesh* mesh = ORVEX_FILE_ID::SceneMesh();
    if (mesh == nullptr) return;
    // The instance ID becomes the link's user value, as it does for a baked link. Only the low 8
    // bits of the layer are passed on.
    m_RuntimeLink = mesh->addRuntimeOffMeshLink(start->GetPosition(), end->GetPosition(), uint32_t(GetInstanceID()), m_BiDirectional,
                                                uint8_t(m_NavMeshLayer & 0xFF));
    if (m_RuntimeLink != 0) mesh->setOffMeshLinkCost(m_RuntimeLink, m_CostOverride);
}

// True also when no link exists or the mesh no longer knows it, so a following link that failed to
// build is tried again at the next update. A missing end gives false, as there is nothing to build
// from.
bool OffMeshLink::EndsMoved() {
    Transform* start = m_Start;
    Transform* end = m_End;
    if (start == nullptr || end == nullptr) return false;
    if (m_RuntimeLink == 0) return true;
    const NavTileMesh* mesh = ORVEX_FILE_ID::SceneMesh();
    if (mesh == nullptr) return false;
    const RuntimeOffMeshLink* record = mesh->runtimeOffMeshLink(m_RuntimeLink);
    if (record == nullptr) return true;
    const float r2 = record->radius * record->radius;
    // With a radius of 1.5 the limit is 2.25: an end moved by 1 keeps the link, one moved by 2 (4)
    // rebuilds it. The negated form also counts a NaN distance as moved.
    return !(SqrMagnitude(start->GetPosition() - record->start) < r2 && SqrMagnitude(end->GetPosition() - record->end) < r2);
}

void OffMeshLink::UpdateLink() {
    if (!m_NeedsRebuild) {
        if (!m_AutoUpdatePositions) return;
        // Stored in the member and not in a local, so the mark survives if UpdatePositions turns
        // back on an inactive object.
        m_NeedsRebuild = EndsMoved();
        if (!m_NeedsRebuild) return;
    }
    UpdatePositions();
}

void OffMeshLink::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassOffMeshLink, kClassBehaviour, "OffMeshLink", sizeof(OffMeshLink), &ProduceObject<OffMeshLink>, false);
}

template <class TransferFunction>
void OffMeshLink::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    Behaviour::Transfer(transfer);
    TRANSFER(m_NavMeshLayer);
    TRANSFER(m_Start);
    TRANSFER(m_End);
    // The baked reference is saved with the component but hidden in the editor, as it comes from
    // the bake. The run-time reference is not saved; FinishLoad arranges for a new link.
    transfer.Transfer(m_DtPolyRef, "m_DtPolyRef", MetaHideInEditor);
    TRANSFER(m_CostOverride);
    transfer.Align();
    TRANSFER(m_BiDirectional);
    TRANSFER(m_Activated);
    TRANSFER(m_AutoUpdatePositions);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(OffMeshLink)
