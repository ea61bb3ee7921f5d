// The base of every managed handle of an engine object: the engine object's instance ID and the
// native pointer, which the engine reads and writes (atomically) through their offsets. Equality
// and truth follow the engine's liveness rule: a handle whose engine object is gone equals null.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cstdint>

class ScriptArray;
class ScriptString;

namespace OrvexEngine {

struct Quaternion;
struct Vector3;

// Only the low four bits reach the engine.
enum class HideFlags : int32_t { None = 0, HideInHierarchy = 1, HideInInspector = 2, DontSave = 4, NotEditable = 8, HideAndDontSave = 13 };

class Object : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Object);
public:
    int32_t m_InstanceID;
    void* m_CachedPtr;

    int32_t GetInstanceID() { return m_InstanceID; }
    int32_t GetHashCode() override { return m_InstanceID; }
    // Anything that is not an engine object counts as null.
    bool Equals(const ScriptRef<ScriptObject>& other) override;
    static bool op_Equality(const ScriptRef<Object>& x, const ScriptRef<Object>& y);
    static bool op_Inequality(const ScriptRef<Object>& x, const ScriptRef<Object>& y);
    // The truth value of a handle: its engine object is alive.
    static bool op_Implicit(const ScriptRef<Object>& exists);

    static ScriptRef<Object> Instantiate(const ScriptRef<Object>& original, Vector3 position, Quaternion rotation);
    static ScriptRef<Object> Instantiate(const ScriptRef<Object>& original);
    static void Destroy(const ScriptRef<Object>& obj, float t);
    static void Destroy(const ScriptRef<Object>& obj);
    static void DestroyImmediate(const ScriptRef<Object>& obj, bool allowDestroyingAssets);
    static void DestroyImmediate(const ScriptRef<Object>& obj);
    static ScriptRef<ScriptArray> FindObjectsOfType(const ScriptRef<System::Type>& type);
    static ScriptRef<Object> FindObjectOfType(const ScriptRef<System::Type>& type);
    // A found object that is not a T raises the invalid-cast exception.
    template <class T> static ScriptRef<T> FindObjectOfType();
    ScriptRef<ScriptString> get_name();
    void set_name(const ScriptRef<ScriptString>& value);
    static void DontDestroyOnLoad(const ScriptRef<Object>& target);
    void set_hideFlags(HideFlags value);
    static void DestroyObject(const ScriptRef<Object>& obj, float t);
    static void DestroyObject(const ScriptRef<Object>& obj);
    static ScriptRef<ScriptArray> FindSceneObjectsOfType(const ScriptRef<System::Type>& type);
    // "Name (OrvexEngine.Class)", or "null" once the engine object is gone.
    ScriptRef<ScriptString> ToString() override;

private:
    static ScriptRef<Object> Internal_CloneSingle(const ScriptRef<Object>& data);
    static ScriptRef<Object> Internal_InstantiateSingle(const ScriptRef<Object>& data, Vector3 pos, Quaternion rot);
    static void CheckNullArgument(const ScriptRef<ScriptObject>& arg, const ScriptRef<ScriptString>& message);

    static bool CompareBaseObjects(const ScriptRef<Object>& lhs, const ScriptRef<Object>& rhs);
};

// typeof(T) of the generic members.
template <class T> ScriptRef<System::Type> TypeOfClass() { return System::Type::Of(Orvex::Script::ScriptClassOf<T>::Get()); }

template <class T> ScriptRef<T> Object::FindObjectOfType() { return script_cast<T>(FindObjectOfType(TypeOfClass<T>())); }

}  // namespace OrvexEngine
