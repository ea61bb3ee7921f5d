/*
 * Registers the graphics settings class with callbacks that also create and destroy the render
 * manager, and serializes its shader list after the base's data.
 */
#include "Runtime/Camera/GraphicsSettings.h"

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Shaders/Shader.h"

void GraphicsSettings::RegisterClass() {
    // The parent must be known before a class names it, and the check keeps it from being
    // registered twice.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassGraphicsSettings, kClassGlobalGameManager, "GraphicsSettings", sizeof(GraphicsSettings),
                          &ProduceObject<GraphicsSettings>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(GraphicsSettings, kClassGraphicsSettings, &GraphicsSettings::RegisterClass,
                               &CreateRenderManager, nullptr, &DestroyRenderManager)

template <class TransferFunction>
void GraphicsSettings::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    TRANSFER(m_AlwaysIncludedShaders);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(GraphicsSettings)

GraphicsSettings* GetGraphicsSettingsPtr() {
    // The cast is unchecked, so this slot must hold no other class.
    return static_cast<GraphicsSettings*>(GetManagerPtrFromContext(kGraphicsSettingsIndex));
}
