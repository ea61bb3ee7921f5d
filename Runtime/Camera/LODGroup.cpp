/*
 * Ties a group of renderers to an entry in the LOD manager that holds the distances where each
 * level gives way to the next. FinishLoad registers an active group: Register takes an entry,
 * fills it from the transform and the levels, and claims the listed renderers. Deactivate and the
 * destructor undo this through Unregister. In between, transform messages refresh the entry, and
 * the manager calls SetManagerIndex when it moves the entry to another slot.
 */
#include "Runtime/Camera/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<LODGroup*>(receiver)->TransformChanged(data.GetInt());
}

}}  // namespace ::ORVEX_FILE_ID

LODGroup::~LODGroup() { Unregister(); }

void LODGroup::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    // Releases what an earlier load claimed, which m_Claimed remembers even if the levels were
    // replaced since. Without it Register would add a second entry.
    Unregister();
    if (GetGameObjectPtr() != nullptr && GetGameObjectPtr()->IsActive()) Register();
}

void LODGroup::CheckConsistency() {
    Component::CheckConsistency();
    // The manager's entry has room for this many switch distances, so of ten levels the last two
    // are dropped.
    if (m_LODs.size() > size_t(kMaximumLODLevels)) m_LODs.resize(size_t(kMaximumLODLevels));
}

void LODGroup::Reset() {
    Component::Reset();
    m_LocalReferencePoint = Vector3f();
    m_Size = 1.0f;
    m_ScreenRelativeTransitionHeight = 0.0f;
    m_LODs.clear();
}

void LODGroup::ResetWithAuthoredDefaults() {
    Reset();
    m_LODs.resize(3);
    m_LODs[0].screenRelativeHeight = 0.6f;
    m_LODs[1].screenRelativeHeight = 0.3f;
    m_LODs[2].screenRelativeHeight = 0.1f;
}

void LODGroup::Deactivate(int operation) {
    Component::Deactivate(operation);
    Unregister();
}

void LODGroup::Register() {
    if (m_Enabled) {
        m_ManagerIndex = GetLODGroupManager().AddEntry(*this);
        FillEntry();
    } else {
        // A disabled group still claims its renderers, but with the index of the slot that stands
        // for no group.
        m_ManagerIndex = 0;
    }
    for (size_t i = 0; i < m_LODs.size(); ++i)
        for (const LODRenderer& listed : m_LODs[i].renderers) {
            Renderer* renderer = listed.renderer.Get();
            if (renderer == nullptr) continue;
            LODGroup* owner = renderer->GetLODGroup();
            // A renderer listed in several levels is claimed at the first and found to be this
            // group's own at the others, so m_Claimed holds it once. One that belongs to another
            // group stays there.
            if (owner == nullptr) {
                renderer->SetLODGroup(this);
                m_Claimed.push_back(renderer);
            } else if (owner != this) {
                WarningStringObject(FormatString("Renderer '%s' is registered with more than one LODGroup ('%s' and '%s').",
                                                 renderer->GetName(), GetName(), owner->GetName()),
                                    renderer->GetInstanceID());
                continue;
            }
            renderer->UpdateLODInfo();
        }
}

void LODGroup::Unregister() {
    if (m_ManagerIndex == -1) return;
    for (Renderer* renderer : m_Claimed) {
        renderer->SetLODGroup(nullptr);
        renderer->UpdateLODInfo();
    }
    m_Claimed.clear();
    const int index = m_ManagerIndex;
    // Marks the group as unregistered, so a further call, such as the destructor's after
    // Deactivate, returns at once.
    m_ManagerIndex = -1;
    // At shutdown the manager may already be gone; the renderers are released all the same.
    LODGroupManager* manager = GetLODGroupManagerPtr();
    if (index != 0 && manager != nullptr) manager->RemoveEntry(index);
}

// A renderer listed in levels 0 and 2 gets the mask 1 | 4 = 5. An unregistered group reports index
// 0, not -1.
void LODGroup::GetIndexAndMask(const Renderer& renderer, int32_t& index, uint32_t& mask) const {
    index = std::max(m_ManagerIndex, 0);
    mask = 0;
    for (size_t i = 0; i < m_LODs.size() && i < size_t(kMaximumLODLevels); ++i)
        for (const LODRenderer& listed : m_LODs[i].renderers)
            if (listed.renderer.GetInstanceID() == renderer.GetInstanceID()) mask |= 1u << i;
}

// Unregister follows the plain pointers in m_Claimed, so a renderer has to leave it before it is
// destroyed. The last element fills the gap, as order does not matter here.
void LODGroup::RemoveRenderer(Renderer& renderer) {
    auto it = std::find(m_Claimed.begin(), m_Claimed.end(), &renderer);
    if (it == m_Claimed.end()) return;
    *it = m_Claimed.back();
    m_Claimed.pop_back();
}

void LODGroup::SetManagerIndex(int index) {
    m_ManagerIndex = index;
    for (Renderer* renderer : m_Claimed) renderer->UpdateLODInfo();
}

void LODGroup::TransformChanged(int changes) {
    if (m_ManagerIndex <= 0) return;
    // Scale alters the world size and with it the switch distances; a move or a turn shifts only
    // the reference point.
    if ((changes & kChangeScale) != 0)
        FillEntry();
    else
        UpdateReferencePoint();
}

void LODGroup::UpdateReferencePoint() {
    GetLODGroupManager().GetEntry(m_ManagerIndex).worldReferencePoint =
        GetGameObject().GetTransformPtr()->TransformPoint(m_LocalReferencePoint);
}

void LODGroup::FillEntry() {
    LODGroupEntry& entry = GetLODGroupManager().GetEntry(m_ManagerIndex);
    Transform& transform = *GetGameObject().GetTransformPtr();
    const Vector3f scale = transform.GetLossyScale();
    // The largest axis counts, without its sign: size 2 at scale (1, -3, 2) gives 6.
    const float worldSize = m_Size * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    entry.worldReferencePoint = transform.TransformPoint(m_LocalReferencePoint);
    entry.lodCount = int(std::min(m_LODs.size(), size_t(kMaximumLODLevels)));
    float farthest = 0.0f;
    for (int i = 0; i < entry.lodCount; ++i) {
        // A world size of 6 with heights 0.6, 0.3 and 0.1 gives 10, 20 and 60, and so a squared
        // cull distance of 3600.
        entry.switchDistances[i] = worldSize / m_LODs[size_t(i)].screenRelativeHeight;
        farthest = std::max(farthest, entry.switchDistances[i]);
    }
    entry.cullDistanceSqr = farthest * farthest;
    const float h0 = entry.lodCount > 0 ? m_LODs[0].screenRelativeHeight : 0.0f;
    // The width of the cross-fade band is worked out at the first level and serves the later
    // switches too. World size 6, height 0.6 and transition height 0.1 give 6 / 0.5 - 6 / 0.6 = 2.
    entry.fadeDistance = m_ScreenRelativeTransitionHeight > 0.00001f && entry.lodCount > 0
                             ? worldSize / (h0 - m_ScreenRelativeTransitionHeight) - worldSize / h0
                             : 0.0f;
}

void LODGroup::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassLODGroup, kClassComponent, "LODGroup", sizeof(LODGroup), &ProduceObject<LODGroup>, false);
}

void LODGroup::InitializeClass() {
    RegisterMessageHandler(kClassLODGroup, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    CreateLODGroupManager();
}

void LODGroup::CleanupClass() { DestroyLODGroupManager(); }

ORVEX_REGISTER_CLASS_CALLBACKS(LODGroup, kClassLODGroup, &LODGroup::RegisterClass, &LODGroup::InitializeClass, nullptr,
                               &LODGroup::CleanupClass)

template <class TransferFunction>
void LODGroup::Transfer(TransferFunction& transfer) {
    // The manager index and the claims are not transferred; FinishLoad builds them anew.
    Component::Transfer(transfer);
    transfer.Transfer(m_LocalReferencePoint, "m_LocalReferencePoint");
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_ScreenRelativeTransitionHeight, "m_ScreenRelativeTransitionHeight");
    transfer.Transfer(m_LODs, "m_LODs");
    transfer.Transfer(m_Enabled, "m_Enabled", 1);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(LODGroup)
