#include "Managed/OrvexEngine/Attributes.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::SerializeField, kEngineImage, "OrvexEngine", "SerializeField") {}
ORVEX_REGISTER(OrvexEngine::HideInInspector, kEngineImage, "OrvexEngine", "HideInInspector") {}
ORVEX_REGISTER(OrvexEngine::SerializePrivateVariables, kEngineImage, "OrvexEngine", "SerializePrivateVariables") {}
ORVEX_REGISTER(OrvexEngine::RPC, kEngineImage, "OrvexEngine", "RPC") {}
ORVEX_REGISTER(OrvexEngine::ImageEffectOpaque, kEngineImage, "OrvexEngine", "ImageEffectOpaque") {}
ORVEX_REGISTER(OrvexEngine::ImageEffectTransformsToLDR, kEngineImage, "OrvexEngine", "ImageEffectTransformsToLDR") {}
ORVEX_REGISTER(OrvexEngine::ISerializationCallbackReceiver, kEngineImage, "OrvexEngine", "ISerializationCallbackReceiver") {
    c.method(ORVEX_INTERFACE_METHOD(OnBeforeSerialize)).method(ORVEX_INTERFACE_METHOD(OnAfterDeserialize));
}
