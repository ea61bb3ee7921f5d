// Script behaviours with OnRenderImage join the image effects of their game object's camera;
// installed into the scripting bridge when the library loads.
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace { namespace ORVEX_FILE_ID {

Camera* CameraOf(MonoBehaviour& behaviour) {
    GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<Camera*>(gameObject->QueryComponentDerived(kClassCamera)) : nullptr;
}

void RenderImageFilter(Object* behaviour, RenderTexture* source, RenderTexture* destination) {
    static_cast<MonoBehaviour*>(behaviour)->CallRenderImage(source, destination);
}

void AddImageEffect(MonoBehaviour& behaviour, bool transformsToLDR, bool opaque) {
    if (Camera* camera = CameraOf(behaviour))
        camera->GetImageFilters().AddImageFilter(ImageFilter{&behaviour, &RenderImageFilter, transformsToLDR, opaque});
}

void RemoveImageEffect(MonoBehaviour& behaviour) {
    if (Camera* camera = CameraOf(behaviour)) camera->GetImageFilters().RemoveImageFilter(&behaviour, &RenderImageFilter);
}

const bool s_Installed = (SetImageEffectHooks({&AddImageEffect, &RemoveImageEffect}), true);

}}  // namespace ::ORVEX_FILE_ID
