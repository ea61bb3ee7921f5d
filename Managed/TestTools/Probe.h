// The base of every probe: a data object that reads one member of a game object by its member
// path and judges the value.
#pragma once
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools {

using TypeArray = ScriptArrayOf<ScriptRef<System::Type>>;
using TextArray = ScriptArrayOf<ScriptRef<ScriptString>>;

class Probe : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(Probe);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<ScriptString> memberPath;

    void ctor();
    virtual ScriptRef<ScriptString> Describe();
    virtual ScriptRef<System::Type> GetMemberType();
    virtual bool Evaluate(const ScriptRef<ScriptObject>& value) = 0;
    virtual ScriptRef<TextArray> GetExcludedMemberNames();
    virtual int32_t GetSearchDepth() { return 2; }
    // Null: any type.
    virtual ScriptRef<TypeArray> GetAcceptedTypes() { return nullptr; }

    bool Run();
    ScriptRef<ScriptObject> ReadValue(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& path,
                                      const ScriptRef<TypeArray>& acceptedTypes);
    ScriptRef<ScriptObject> ReadCurrentValue();
    ScriptRef<Probe> Duplicate();
};

}  // namespace TestTools
