/*
 * Keeps a mesh reference and hands it to the mesh renderer on the same game object. The push
 * happens when the filter finishes loading, when a component is added and when the mesh is set, so
 * the order in which filter and renderer appear does not matter. Data flows one way: nothing here
 * reads a mesh back from the renderer except to skip a redundant push. The class set-up also gives
 * the renderer code a callback for local bounds and maps older serialized names.
 */
#include "Runtime/Graphics/MeshFilter.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMetaMeshReference = 2048;

// Covers a mesh renderer that is added after the filter already has its mesh.
void HandleComponentAdded(void* receiver, int, MessageData&) { static_cast<MeshFilter*>(receiver)->AssignMeshToRenderer(); }

// Returns false and leaves bounds untouched when there is no filter or its mesh does not resolve.
bool MeshFilterLocalBounds(GameObject& gameObject, AABB& bounds) {
    MeshFilter* filter = static_cast<MeshFilter*>(gameObject.QueryComponentExactClassID(kClassMeshFilter));
    Mesh* mesh = filter != nullptr ? filter->GetSharedMesh() : nullptr;
    if (mesh == nullptr) return false;
    bounds = mesh->GetBounds();
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// Flattened: a load finishes every mesh filter, and the renderer is looked for inline. A link held
// as a pointer, as the consistency step leaves it, needs no resolving: the search then calls
// nothing unless it finds a renderer.
__attribute__((flatten)) void MeshFilter::FinishLoad(int awakeMode) {
    if (m_GameObject.IsUnresolved()) return FinishLoadInFull(awakeMode);
    AssignMeshToRenderer();
}

__attribute__((noinline)) void MeshFilter::FinishLoadInFull(int awakeMode) {
    Component::FinishLoad(awakeMode);
    AssignMeshToRenderer();
}

void MeshFilter::SetSharedMesh(PPtr<Mesh> mesh) {
    m_Mesh = mesh;
    // A filter without a game object just stores the reference; a later load or component message
    // delivers it.
    if (GetGameObjectPtr() == nullptr) return;
    if (MeshRenderer* renderer = static_cast<MeshRenderer*>(GetGameObject().QueryComponentExactClassID(kClassMeshRenderer)))
        renderer->SetSharedMesh(m_Mesh);
}

// Serves the first component whose class ID is exactly that of the mesh renderer, and does nothing
// without one.
void MeshFilter::AssignMeshToRenderer() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
        if (gameObject->GetComponentClassIDAtIndex(i) == kClassMeshRenderer) return AssignMeshToRendererAt(*gameObject, i);
}

// Out of line: the search by class IDs before it then keeps nothing in saved registers.
__attribute__((noinline)) void MeshFilter::AssignMeshToRendererAt(GameObject& gameObject, int index) {
    MeshRenderer* renderer = static_cast<MeshRenderer*>(gameObject.GetComponentOfItsClassAtIndex(index));
    // Skips a renderer that already holds the same reference, unlike SetSharedMesh, which pushes
    // regardless.
    if (renderer != nullptr && renderer->GetSharedMesh() != m_Mesh) renderer->SetSharedMesh(m_Mesh);
}

Mesh* MeshFilter::GetInstantiatedMesh() {
    // A different mesh coming back means a new instance was made. Storing it moves filter and
    // renderer over to it, so GetSharedMesh returns the instance from then on.
    Mesh* instance = Mesh::InstantiateForOwner(m_Mesh.Get(), *this);
    if (instance != m_Mesh.Get()) SetSharedMesh(PPtr<Mesh>(instance));
    return instance;
}

void MeshFilter::SetInstantiatedMesh(Mesh* mesh) { SetSharedMesh(PPtr<Mesh>(mesh)); }

void MeshFilter::RegisterClass() {
    // The base class must be known before a class that names it as parent.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassMeshFilter, kClassComponent, "MeshFilter", sizeof(MeshFilter), &ProduceObject<MeshFilter>,
                          false);
}

void MeshFilter::InitializeClass() {
    RegisterMessageHandler(kClassMeshFilter, kMsgOnDidAddComponent, &ORVEX_FILE_ID::HandleComponentAdded,
                           kMsgOnDidAddComponent.parameterKind);
    CreateTransferNameRegistry();  // kept if start-up already made it
    // Data that calls the field m_LodMesh, or its type PPtr<LodMesh>, is read into m_Mesh through
    // these two entries.
    RegisterRenamedField("MeshFilter", "m_LodMesh", "m_Mesh");
    RegisterTypeNameAlias("PPtr<LodMesh>", "PPtr<Mesh>");
    RendererBoundsSources sources;
    sources.meshFilterLocalBounds = &ORVEX_FILE_ID::MeshFilterLocalBounds;
    SetRendererBoundsSources(sources);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MeshFilter, kClassMeshFilter, &MeshFilter::RegisterClass, &MeshFilter::InitializeClass,
                               nullptr, nullptr)

template <class TransferFunction>
void MeshFilter::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.Transfer(m_Mesh, "m_Mesh", ORVEX_FILE_ID::kMetaMeshReference);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MeshFilter)
