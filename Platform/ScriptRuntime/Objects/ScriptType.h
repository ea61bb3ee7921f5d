// System.Type: each class has one Type object, made on first request, that stands for it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System {
class Type final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Type);
public:
    // The class's one Type object (null for a null class). It lives as long as the class.
    static Type* Of(ScriptClass* klass);
    // The class this object stands for.
    ScriptClass* GetTypeClass() const { return m_Class; }

private:
    ScriptClass* m_Class;
};
}  // namespace System

// The class a Type object stands for; null for null or for an object that is no Type.
ScriptClass* GetClassOfTypeObject(const ScriptObject* object);
