// The engine's attribute classes and the serialization callback interface.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Attribute.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace OrvexEngine {

class SerializeField final : public System::Attribute { ORVEX_SCRIPT_CLASS(SerializeField); };
class HideInInspector final : public System::Attribute { ORVEX_SCRIPT_CLASS(HideInInspector); };
class SerializePrivateVariables final : public System::Attribute { ORVEX_SCRIPT_CLASS(SerializePrivateVariables); };
class RPC final : public System::Attribute { ORVEX_SCRIPT_CLASS(RPC); };
// Fieldless; their constructors exist for scripts and reflection to call.
class ImageEffectOpaque final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(ImageEffectOpaque);
public:
    void ctor() {}
};
class ImageEffectTransformsToLDR final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(ImageEffectTransformsToLDR);
public:
    void ctor() {}
};
// Markers that nothing in the player reads.
class WrapperlessIcall final : public System::Attribute { ORVEX_SCRIPT_CLASS(WrapperlessIcall); };
class WritableAttribute final : public System::Attribute { ORVEX_SCRIPT_CLASS(WritableAttribute); };

// The components a script needs on its game object; adding the script adds them first.
class RequiredComponentAttribute final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(RequiredComponentAttribute);
public:
    ScriptRef<System::Type> m_Type0;
    ScriptRef<System::Type> m_Type1;
    ScriptRef<System::Type> m_Type2;
    void ctor(const ScriptRef<System::Type>& requiredComponent) { m_Type0 = requiredComponent; }
    void ctor(const ScriptRef<System::Type>& requiredComponent, const ScriptRef<System::Type>& requiredComponent2) {
        m_Type0 = requiredComponent;
        m_Type1 = requiredComponent2;
    }
    void ctor(const ScriptRef<System::Type>& requiredComponent, const ScriptRef<System::Type>& requiredComponent2,
              const ScriptRef<System::Type>& requiredComponent3) {
        m_Type0 = requiredComponent;
        m_Type1 = requiredComponent2;
        m_Type2 = requiredComponent3;
    }
};
// At most one instance of the class (or of a subclass) per game object.
class DisallowMultipleAttribute final : public System::Attribute { ORVEX_SCRIPT_CLASS(DisallowMultipleAttribute); };
class EditorScriptAttribute final : public System::Attribute { ORVEX_SCRIPT_CLASS(EditorScriptAttribute); };

// typeof(T) as an attribute argument: the Type object is taken when the attribute is built.
template <class T> struct TypeOf {
    operator ScriptRef<System::Type>() const { return System::Type::Of(Orvex::Script::ScriptClassOf<T>::Get()); }
};

class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() {}
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace OrvexEngine
