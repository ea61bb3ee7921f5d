// The engine's attribute classes and the serialization callback interface.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Attribute.h"

namespace OrvexEngine {

class SerializeField final : public System::Attribute { ORVEX_SCRIPT_CLASS(SerializeField); };
class HideInInspector final : public System::Attribute { ORVEX_SCRIPT_CLASS(HideInInspector); };
class SerializePrivateVariables final : public System::Attribute { ORVEX_SCRIPT_CLASS(SerializePrivateVariables); };
class RPC final : public System::Attribute { ORVEX_SCRIPT_CLASS(RPC); };
class ImageEffectOpaque final : public System::Attribute { ORVEX_SCRIPT_CLASS(ImageEffectOpaque); };
class ImageEffectTransformsToLDR final : public System::Attribute { ORVEX_SCRIPT_CLASS(ImageEffectTransformsToLDR); };

class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() {}
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace OrvexEngine
