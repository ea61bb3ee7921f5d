/*
 * When the render message arrives, the registered handler passes it to the component, which
 * samples the wind at its mesh renderer's world box, turns it into local axes and leaves it in
 * that renderer's property block.
 */
#include "Runtime/Terrain/Tree.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Terrain/TerrainWind.h"

namespace { namespace ORVEX_FILE_ID {

// Filled by InitializeClass, which has to run before the first render message reads its index.
Quillet::FastPropertyName s_WindProperty;

void HandleWillRenderObject(void* receiver, int, MessageData&) { static_cast<Tree*>(receiver)->OnWillRenderObject(); }

}}  // namespace ::ORVEX_FILE_ID

uint32_t Tree::GetSupportedMessages() { return kHasOnWillRenderObject; }

void Tree::OnWillRenderObject() {
    using namespace ORVEX_FILE_ID;
    GameObject& gameObject = GetGameObject();
    // The lookup takes the exact class, so a game object whose renderer is of another class gets
    // no wind and the message ends here.
    Component* found = gameObject.QueryComponentExactClassID(kClassMeshRenderer);
    if (found == nullptr) return;
    MeshRenderer& renderer = *static_cast<MeshRenderer*>(found);
    const Vector4f wind = GetWindAtBounds(renderer.GetWorldAABB());
    // Only the direction is turned into local axes; the turbulence in w has no direction and
    // passes through unchanged.
    const Vector3f local = gameObject.GetTransformPtr()->InverseTransformDirection(Vector3f(wind.x, wind.y, wind.z));
    const float value[4] = {local.x, local.y, local.z, wind.w};
    MaterialPropertyBlock& properties = renderer.GetOrCreatePropertyBlock();
    // The block is emptied first, so the wind is the only property left in it; values set there
    // earlier do not survive this message.
    properties.Clear();
    properties.AddVector(s_WindProperty.index, value);
    // The hash is computed last, once the block has its final content.
    renderer.ComputeCustomPropertiesHash();
}

void Tree::RegisterClass() {
    // The base class must be known before this one is registered under it, and the test avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassTree, kClassComponent, "Tree", sizeof(Tree), &ProduceObject<Tree>, false);
}

void Tree::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    s_WindProperty.Init("_Wind");
    RegisterMessageHandler(kClassTree, kMsgOnWillRenderObject, &HandleWillRenderObject,
                           kMsgOnWillRenderObject.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Tree, kClassTree, &Tree::RegisterClass, &Tree::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void Tree::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Tree)
