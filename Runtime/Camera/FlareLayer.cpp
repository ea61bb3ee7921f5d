/*
 * Connects a camera to the flare manager: when the behaviour is added or removed, the camera on
 * the same game object is looked up and registered or unregistered. The layer keeps no state of
 * its own.
 */
#include "Runtime/Camera/FlareLayer.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/FlareManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {

// Gives null when the layer has no game object or the object has no camera; both callers then do
// nothing.
Camera* CameraOf(FlareLayer& layer) {
    GameObject* gameObject = layer.GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<Camera*>(gameObject->QueryComponentDerived(kClassCamera)) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

FlareLayer::~FlareLayer() = default;

// AddCamera starts a fresh list, so flares fade in from 0 again after each add.
void FlareLayer::AddToManager() {
    if (Camera* camera = ORVEX_FILE_ID::CameraOf(*this)) GetFlareManager().AddCamera(*camera);
}

void FlareLayer::RemoveFromManager() {
    if (Camera* camera = ORVEX_FILE_ID::CameraOf(*this)) GetFlareManager().RemoveCamera(*camera);
}

void FlareLayer::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassFlareLayer, kClassBehaviour, "FlareLayer", sizeof(FlareLayer), &ProduceObject<FlareLayer>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(FlareLayer, kClassFlareLayer, &FlareLayer::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void FlareLayer::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(FlareLayer)
