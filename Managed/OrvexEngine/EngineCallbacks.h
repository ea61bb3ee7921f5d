// The managed classes whose static methods the engine calls by name (coroutine set-up, script
// attribute queries). Their bodies come with the managed API of each class.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

class ScriptArray;
template <class E> class ScriptArrayOf;
namespace System { class Type; }

namespace OrvexEngine {

class SetupCoroutine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SetupCoroutine);
public:
    static ScriptRef<ScriptObject> InvokeMember(const ScriptRef<ScriptObject>& behaviour, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
    static ScriptRef<ScriptObject> InvokeStatic(const ScriptRef<ScriptObject>& klass, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
};

// Questions the engine asks about a script class, answered from the attributes declared on the
// class and its bases up to, but not including, MonoBehaviour.
class AttributeHelperEngine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AttributeHelperEngine);
public:
    void ctor() {}
    static bool CheckIsEditorScript(const ScriptRef<System::Type>& klass);
    // Null when no class of the chain requires anything.
    static ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>> GetRequiredComponents(const ScriptRef<System::Type>& klass);
    // The class closest to MonoBehaviour that forbids a second instance.
    static ScriptRef<System::Type> GetParentTypeDisallowingMultipleInclusion(const ScriptRef<System::Type>& type);
};

}  // namespace OrvexEngine
