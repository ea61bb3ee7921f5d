// Loading the assets the build placed in the resource folders, by path (any ASCII case) and type.
#pragma once
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

class ScriptString;
template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Resources final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Resources);
public:
    // Every loaded object of the type, assets and hidden ones included, by instance ID.
    static ScriptRef<ScriptArrayOf<ScriptRef<Object>>> FindObjectsOfTypeAll(const ScriptRef<System::Type>& type);
    static ScriptRef<Object> Load(const ScriptRef<ScriptString>& path);
    // A result of another class raises InvalidCastException.
    template <class T> static ScriptRef<T> Load(const ScriptRef<ScriptString>& path) { return script_cast<T>(Load(path, TypeOf<T>())); }
    static ScriptRef<Object> Load(const ScriptRef<ScriptString>& path, const ScriptRef<System::Type>& systemTypeInstance);
    // The player has no asset database: always null.
    static ScriptRef<Object> LoadAssetAtPath(const ScriptRef<ScriptString>& assetPath, const ScriptRef<System::Type>& type);
};

}  // namespace OrvexEngine
