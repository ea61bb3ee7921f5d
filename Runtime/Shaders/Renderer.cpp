/*
 * Keeps a renderer component in step with its node in the scene, and holds its materials, bounds,
 * sorting key and property block. A renderer that should enter the scene or be refreshed is linked
 * into a process-wide update list; UpdateAllRenderers later empties that list and adds, updates or
 * removes the scene node. Leaving the scene through UpdateSceneMembership or Deactivate happens at
 * once instead. m_SceneHandle is -1 while the renderer has no node. Visibility changes run scripts
 * that may destroy the renderer, so code that goes on after them has to check for that.
 */
#include "Runtime/Shaders/Renderer.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/TagManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/RendererAnimationBinding.h"
#include "Runtime/Shaders/RendererSceneServices.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHideAndDontSave = 13;

// Only derived renderers are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// The renderer-update list, in the order renderers were linked.
struct RendererList {
    Renderer* first = nullptr;
    Renderer* last = nullptr;
};
// The links sit in the renderers themselves, so linking and unlinking need neither a search nor an
// allocation.
RendererList s_UpdateList;
// Counts the update passes; a renderer remembers the count when it is linked.
uint32_t s_UpdatePass = 0;

PPtr<Transform> s_IdentityTransform;

// Statically batched renderers without a root of their own are placed by this hidden transform,
// made on first need so that starting the class registry makes no scene objects.
Transform& IdentityTransform() {
    Transform* transform = s_IdentityTransform.Get();
    if (transform == nullptr) {
        GameObject* holder = CreateGameObjectWithHideFlags("", true, kHideAndDontSave, "Transform", nullptr);
        transform = holder->GetTransformPtr();
        s_IdentityTransform = transform;
    }
    return *transform;
}

void HandleTransformChanged(void* receiver, int, MessageData&) { static_cast<Renderer*>(receiver)->TransformChanged(); }

void HandleLayersChanged(void* receiver, int, MessageData&) {
    Renderer& renderer = *static_cast<Renderer*>(receiver);
    // Without a node there is nothing to tell: UpdateSceneNode passes the current layer when the
    // renderer enters the scene.
    if (renderer.GetSceneHandle() != -1)
        GetRendererSceneServices().setLayer(renderer.GetSceneHandle(), static_cast<uint32_t>(renderer.GetLayer()));
}

// The tiling offset's own type-tree node.
struct SavedVector4 {
    // A reference, so that reading writes straight into the renderer's own vector.
    Vector4f& value;
    static const char* GetTypeString() { return "Vector4f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.x, "x");
        transfer.Transfer(value.y, "y");
        transfer.Transfer(value.z, "z");
        transfer.Transfer(value.w, "w");
    }
};

}}  // namespace ::ORVEX_FILE_ID

Renderer::Renderer(uint8_t rendererType, MemoryLabel label)
    : Component(label), BaseRenderer(rendererType), m_Materials(label), m_SubsetIndices(label) {}

Renderer::~Renderer() {
    if (m_LODGroup != nullptr) GetRendererSceneServices().leaveLODGroup(*m_LODGroup, *this);
    FreePropertyBlock();
    m_CustomProperties = nullptr;
    // The list holds plain pointers; a renderer left linked would be visited by UpdateAllRenderers
    // after its death.
    SetInRendererList(false);
}

// Materials and subsets

void Renderer::SetMaterialCount(int count) {
    if (count < 0 || count == GetMaterialCount()) return;
    m_Materials.resize(static_cast<size_t>(count));
    InvalidateDrawRecords();
    UpdateSubsetIndices();
    SetDirty();
}

int Renderer::GetSubsetIndex(int index) const {
    // An empty list means that each material draws the subset with its own number. Otherwise the
    // index must lie within the list, which is not checked here.
    return m_SubsetIndices.empty() ? index : static_cast<int>(m_SubsetIndices[static_cast<size_t>(index)]);
}

void Renderer::SetSubsetIndex(int index, int subset) {
    // The first call writes out the implied numbering before changing one entry: with three
    // materials, setting index 1 to 7 gives 0, 7, 2. An index out of range changes no entry.
    if (m_SubsetIndices.empty())
        for (int i = 0; i < GetMaterialCount(); ++i) m_SubsetIndices.push_back(static_cast<uint32_t>(i));
    if (index >= 0 && static_cast<size_t>(index) < m_SubsetIndices.size())
        m_SubsetIndices[static_cast<size_t>(index)] = static_cast<uint32_t>(subset);
    SetDirty();
}

void Renderer::UpdateSubsetIndices() {
    const size_t count = m_Materials.size();
    // An empty list stays empty, as it already stands for any number of materials.
    if (m_SubsetIndices.empty() || m_SubsetIndices.size() == count) return;
    const size_t kept = m_SubsetIndices.size();
    m_SubsetIndices.resize(count);
    // New entries get their own position: 4, 5 grown to four materials becomes 4, 5, 2, 3. When
    // the list shrinks, the loop does not run.
    for (size_t i = kept; i < count; ++i) m_SubsetIndices[i] = static_cast<uint32_t>(i);
    InvalidateDrawRecords();
    SetDirty();
}

void Renderer::ClearSubsetIndices() {
    dynamic_array<uint32_t> freed(m_SubsetIndices.get_memory_label());
    // Swapping with an empty array hands the old storage to the local, which frees it on return.
    // The local is made with the same memory label, so the member keeps its label.
    m_SubsetIndices.swap(freed);
    InvalidateDrawRecords();
    SetDirty();
}

Material* Renderer::GetInstantiatedMaterial(int index) {
    Material* material = index >= 0 && index < GetMaterialCount() ? GetMaterial(index).Get() : nullptr;
    Material* copy = Material::GetInstantiatedMaterial(material, GetInstanceID());
    if (copy != nullptr && copy != material) {
        // The slot may lie past the end: asking for index 2 of a renderer with one material grows
        // the list to three before the copy is stored.
        if (GetMaterialCount() < index + 1) SetMaterialCount(index + 1);
        SetMaterial(copy, index);
    }
    return copy;
}

// Scene membership

bool Renderer::ShouldBeInScene() {
    GameObject* gameObject = GetGameObjectPtr();
    return m_Enabled && m_Renderable && gameObject != nullptr && gameObject->IsActive();
}

void Renderer::UpdateSceneMembership(bool renderable) {
    // The caller's verdict is remembered, so that SetEnabled and later refreshes can combine it
    // with the enabled flag and the active state of the game object.
    m_Renderable = renderable;
    const bool should = ShouldBeInScene();
    // Compares with the actual scene state, not with the list. A renderer that is linked but not
    // yet in the scene may stay linked when it is switched off; its refresh then finds that it
    // should not be in the scene and adds nothing.
    if (should == (m_SceneHandle != -1)) return;
    if (should) {
        // Entering is put off to the next update pass, where RefreshSceneNode asks for the handle.
        SetInRendererList(true);
        return;
    }
    // A visible renderer tells its scripts it became invisible, and they may destroy it, or enable
    // it again: then it stays linked, to enter the scene at the next refresh.
    const ObjectDestroyWatch self(*this);
    RemoveFromScene();
    if (self.Gone()) return;
    if (!ShouldBeInScene()) SetInRendererList(false);
    EventManager::InvokeEvent(*this, kObjectEventBecameInvisible);
}

void Renderer::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    UpdateSceneMembership(m_Renderable);
}

void Renderer::SetInRendererList(bool linked) {
    using ORVEX_FILE_ID::s_UpdateList;
    if (linked == m_InRendererList) return;
    m_InRendererList = linked;
    if (linked) {
        // Set at each linking, so that a running update pass can tell renderers linked during it
        // from those that were waiting.
        m_LinkedPass = ORVEX_FILE_ID::s_UpdatePass;
        m_ListPrevious = s_UpdateList.last;
        // Appending at the tail keeps the list ordered by m_LinkedPass, on which the early stop in
        // UpdateAllRenderers relies.
        m_ListNext = nullptr;
        (s_UpdateList.last != nullptr ? s_UpdateList.last->m_ListNext : s_UpdateList.first) = this;
        s_UpdateList.last = this;
        return;
    }
    (m_ListPrevious != nullptr ? m_ListPrevious->m_ListNext : s_UpdateList.first) = m_ListNext;
    (m_ListNext != nullptr ? m_ListNext->m_ListPrevious : s_UpdateList.last) = m_ListPrevious;
    m_ListPrevious = m_ListNext = nullptr;
}

void Renderer::UpdateAllRenderers() {
    using namespace ORVEX_FILE_ID;
    // One pass over the renderers linked before it began: one that its own refresh links again (a
    // skinned renderer with a root bone stays linked) waits for the next pass instead of holding
    // this one for ever.
    const uint32_t pass = ++s_UpdatePass;
    // The head is read anew each time round, because a refresh may link, unlink or destroy other
    // renderers.
    while (Renderer* renderer = s_UpdateList.first) {
        // New links go to the tail, so the first renderer with this pass number means that all
        // behind it are new too. If the count rises from 4 to 5, those marked 4 or less are
        // handled and the first marked 5 ends the pass.
        if (renderer->m_LinkedPass == pass) break;
        // Unlinked before the refresh, so that a refresh can link it again; the other way round,
        // that new link would be lost.
        renderer->SetInRendererList(false);
        renderer->RefreshSceneNode();
    }
}

void Renderer::RefreshSceneNode() {
    // Asked again here, since the renderer may have been disabled or deactivated after it was
    // linked.
    if (!ShouldBeInScene()) {
        RemoveFromScene();
        return;
    }
    if (m_SceneHandle == -1) m_SceneHandle = GetRendererSceneServices().addRenderer(*this);
    UpdateSceneNode();
}

void Renderer::SupportedMessagesDidChange(uint32_t) {
    // Linking a renderer that is already in the scene makes the next pass update its node without
    // adding a second one.
    if (m_SceneHandle != -1) SetInRendererList(true);
}

void Renderer::UpdateSceneNode() {
    if (m_SceneHandle == -1) return;
    GetRendererSceneServices().updateNode(m_SceneHandle, GetWorldAABB(), GetGameObject().IsStatic(),
                                          static_cast<uint32_t>(GetLayer()));
    UpdateLODInfo();
}

void Renderer::UpdateLODInfo() {
    if (m_SceneHandle == -1) return;
    GetRendererSceneServices().updateLOD(m_SceneHandle, m_LODGroup, *this);
}

void Renderer::RemoveFromScene() {
    if (m_SceneHandle == -1) return;
    GetRendererSceneServices().removeRenderer(m_SceneHandle);
    // Cleared before the scripts are told, so that they see a renderer outside the scene and a
    // nested call returns at once.
    m_SceneHandle = -1;
    if (m_IsVisibleInScene) RendererBecameInvisible();
}

void Renderer::SetDirty() {
    // Only marks the bounds; UpdateTransformInfo works them out.
    m_BoundsDirty = true;
    if (m_SceneHandle != -1) GetRendererSceneServices().markDirty(m_SceneHandle);
}

void Renderer::TransformChanged() {
    m_TransformDirty = true;
    SetDirty();
}

int Renderer::GetLayer() {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<int>(gameObject->GetLayer()) : 0;
}

void Renderer::Deactivate(int) {
    RemoveFromScene();
    // Comes after the removal, whose scripts could have linked the renderer again.
    SetInRendererList(false);
}

void Renderer::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    // Read again in place, the materials may have changed.
    InvalidateDrawRecords();
    if ((awakeMode & 1) == 0) UpdateSceneMembership(m_Renderable);
    GameObject* gameObject = GetGameObjectPtr();
    // Links even a disabled renderer as long as its game object is active; the refresh decides
    // whether it gets a node.
    SetInRendererList(gameObject != nullptr && gameObject->IsActive());
    // The key is not serialized, so it is rebuilt from the order and layer index that were read.
    StoreSortingKey();
}

void Renderer::CheckConsistency() {
    Component::CheckConsistency();
    // Loaded data may hold a subset list whose length does not match the materials.
    UpdateSubsetIndices();
}

// Visibility

void Renderer::RendererBecameVisible() {
    BaseRenderer::RendererBecameVisible();
    // An animation that culls by this renderer updates at once, and its scripts may destroy it.
    const ObjectDestroyWatch self(*this);
    EventManager::InvokeEvent(*this, kObjectEventBecameVisible);
    if (self.Gone()) return;
    MessageData data;
    // The game object is fetched after the event, whose listeners may have changed or destroyed
    // things. The message comes last, so nothing after it needs the renderer to be alive.
    if (GameObject* gameObject = GetGameObjectPtr()) gameObject->SendMessage(kMsgOnBecameVisible, data);
}

void Renderer::RendererBecameInvisible() {
    BaseRenderer::RendererBecameInvisible();
    // The scripts told may destroy this renderer.
    const ObjectDestroyWatch self(*this);
    MessageData data;
    // Here the scripts come before the event, the reverse of becoming visible, so the renderer has
    // to be checked between the two.
    if (GameObject* gameObject = GetGameObjectPtr()) gameObject->SendMessage(kMsgOnBecameInvisible, data);
    if (!self.Gone()) EventManager::InvokeEvent(*this, kObjectEventBecameInvisible);
}

// Placement and lighting

Transform& Renderer::GetTransformForBounds() {
    // A subset list marks a statically batched renderer, which is placed by the batch root instead
    // of its own transform.
    if (m_SubsetIndices.empty()) return *GetGameObject().GetTransformPtr();
    if (Transform* root = m_StaticBatchRoot.Get()) return *root;
    return ORVEX_FILE_ID::IdentityTransform();
}

void Renderer::UpdateTransformInfo() {
    Transform& transform = GetTransformForBounds();
    if (m_TransformDirty) {
        // Reset because the split below is skipped for transform type 0, and the value of the
        // previous matrix would otherwise remain.
        m_InverseScale = 1.0f;
        m_TransformType = transform.GetLocalToWorldMatrixAndType(m_WorldMatrix);
    }
    if (m_BoundsDirty) UpdateLocalAABB();
    if (m_TransformType != 0) {
        Matrix4x4f scale;
        float uniformScale = 1.0f;
        const int flags = transform.SplitWorldMatrix(m_WorldMatrix, scale, uniformScale);
        // A uniform scale of 2 gives 0.5.
        m_InverseScale = 1.0f / uniformScale;
        if ((flags & 2) != 0) {
            // The bounds are computed afresh before the scale is applied, or it would pile up: a
            // half-width of 1 under a scale of 2 must give 2 on every update, not 4 on the second.
            UpdateLocalAABB();
            const AABB local = m_LocalAABB;
            TransformAABB(local, scale, m_LocalAABB);
        }
    }
    // From the bounds and the matrix as they are left: a scale that is not uniform has moved from
    // the matrix into the bounds, which a change of the bounds alone must not leave out.
    TransformAABB(m_LocalAABB, m_WorldMatrix, m_WorldAABB);
}

Vector3f Renderer::GetLightProbePosition(const Vector3f& defaultPosition) {
    Transform* anchor = m_LightProbeAnchor.Get();
    return anchor != nullptr ? anchor->GetPosition() : defaultPosition;
}

void Renderer::SetStaticBatchRoot(Transform* root) {
    m_StaticBatchRoot = root;
    // The matrix now comes from another transform, so the world matrix has to be read again as
    // well as the bounds.
    TransformChanged();
}

void Renderer::SetLightProbeAnchor(Transform* anchor) { m_LightProbeAnchor = anchor; }

void Renderer::SetSortingOrder(int order) {
    m_SortingOrder = static_cast<int16_t>(order);
    StoreSortingKey();
}

void Renderer::StoreSortingKey() {
    // Order in the upper half, layer index in the lower: order 3 in layer 2 gives 0x00030002.
    // Going through uint16_t keeps a negative layer index from spreading its sign bits over the
    // order.
    m_SortingKey = (static_cast<uint32_t>(static_cast<uint16_t>(m_SortingOrder)) << 16) |
                   static_cast<uint16_t>(m_SortingLayerIndex);
}

// Property block

void Renderer::FreePropertyBlock() {
    if (m_PropertyBlock != nullptr) InvalidateDrawRecords();
    delete m_PropertyBlock;
    // m_CustomProperties still holds the old address on return, so each caller sets it anew.
    m_PropertyBlock = nullptr;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    FreePropertyBlock();
    // The renderer owns a copy; later changes to the caller's block do not reach it.
    m_PropertyBlock = new MaterialPropertyBlock(block);
    m_CustomProperties = m_PropertyBlock;
    ComputeCustomPropertiesHash();
    InvalidateDrawRecords();
}

void Renderer::ClearPropertyBlock() {
    FreePropertyBlock();
    m_CustomProperties = nullptr;
    ComputeCustomPropertiesHash();
}

MaterialPropertyBlock& Renderer::GetOrCreatePropertyBlock() {
    if (m_PropertyBlock == nullptr) {
        m_PropertyBlock = new MaterialPropertyBlock(kMemDynamicArray);
        m_CustomProperties = m_PropertyBlock;
        InvalidateDrawRecords();
    }
    // The block stays the renderer's property, and the reference holds until the block is
    // replaced, cleared or destroyed with the renderer.
    return *m_PropertyBlock;
}

// Class

void Renderer::RegisterClass() {
    // Component is named as the base class in the next call, so it is registered first unless that
    // has already happened.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassRenderer, kClassComponent, "Renderer", sizeof(Renderer), &ORVEX_FILE_ID::ProduceNothing,
                          true);
}

void Renderer::InitializeClass() {
    // Registered under the renderer class, which is what lets the handlers cast their receiver to
    // Renderer.
    RegisterMessageHandler(kClassRenderer, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassRenderer, kMsgOnLayersChanged, &ORVEX_FILE_ID::HandleLayersChanged,
                           kMsgOnLayersChanged.parameterKind);
    RegisterRendererAnimationBindings();
}

void Renderer::CleanupClass() {
    // Only the reference is dropped here; the next need for the identity transform makes a new
    // holder.
    ORVEX_FILE_ID::s_IdentityTransform = PPtr<Transform>();
    CleanupRendererAnimationBindings();
}

ORVEX_REGISTER_CLASS_CALLBACKS(Renderer, kClassRenderer, &Renderer::RegisterClass, &Renderer::InitializeClass, nullptr,
                               &Renderer::CleanupClass)

template <class TransferFunction>
void Renderer::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", MetaHideInEditor);
    transfer.Transfer(m_CastShadows, "m_CastShadows");
    transfer.Transfer(m_ReceiveShadows, "m_ReceiveShadows");
    transfer.Transfer(m_LightmapIndex, "m_LightmapIndex", MetaHideInEditor | MetaNotAnimatable);
    ORVEX_FILE_ID::SavedVector4 tilingOffset{m_LightmapTilingOffset};
    transfer.Transfer(tilingOffset, "m_LightmapTilingOffset", MetaHideInEditor | MetaNotAnimatable);
    transfer.Transfer(m_Materials, "m_Materials");
    transfer.Transfer(m_SubsetIndices, "m_SubsetIndices", MetaHideInEditor);
    transfer.Transfer(m_StaticBatchRoot, "m_StaticBatchRoot", MetaHideInEditor);
    transfer.Transfer(m_UseLightProbes, "m_UseLightProbes");
    // Pads after the flag, so that the reference behind it starts aligned. The order of these
    // calls is the order of the stored data and has to stay the same for reading and writing.
    transfer.Align();
    transfer.Transfer(m_LightProbeAnchor, "m_LightProbeAnchor");
    transfer.Align();
    transfer.Transfer(m_SortingLayerID, "m_SortingLayerID", MetaHideInEditor);
    transfer.Transfer(m_SortingOrder, "m_SortingOrder", MetaHideInEditor);
    transfer.Align();
    // What is stored is the layer's unique ID; its index is looked up on reading, and FinishLoad
    // then packs it into the sorting key.
    if (transfer.IsReading())
        m_SortingLayerIndex = static_cast<int16_t>(GetSortingLayerValueFromUniqueID(m_SortingLayerID));
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Renderer)
