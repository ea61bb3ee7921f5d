// One shared, reference-counted record per script class: the event methods found by name in
// fixed slots (21 built-in ones, then one per engine message), every instance method by name,
// and the script type. Records are immutable once built.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "Runtime/Core/Platform/DynamicArray.h"

class Object;
class ScriptClass;
struct ScriptingMethod;

// A cache is usable when its type is not negative.
enum ScriptType : int {
    kScriptTypeMonoBehaviourDerived = 0,
    kScriptTypeScriptableObjectDerived = 1,
    kScriptTypeEditorScriptableObjectDerived = 2,
    kScriptTypeNotInitialized = -1,
    kScriptTypeClassNotDerived = -2,
    kScriptTypeClassMissing = -3,
    kScriptTypeClassIsAbstract = -4,
    kScriptTypeClassIsInterface = -5,
    kScriptTypeClassIsGeneric = -6,
    kScriptTypeScriptMissing = -7,
};

// Slots of the built-in script messages.
enum ScriptMessageSlot : int {
    kUpdate = 0,
    kLateUpdate = 1,
    kFixedUpdate = 2,
    kAwake = 3,
    kStart = 4,
    kMain = 5,
    kOnRenderObject = 6,
    kOnEnable = 7,
    kOnDisable = 8,
    kOnDisableInternal = 9,
    kCoroutineStart = 10,
    kCoroutineMain = 11,
    kOnRenderImage = 12,
    kOnDrawGizmos = 13,
    kOnGUI = 14,
    kOnValidate = 15,
    kOnSerializeNetworkView = 16,
    kOnNetworkInstantiate = 17,
    kOnDestroy = 18,
    kOnAudioFilterRead = 19,
    kOnDidApplyAnimationProperties = 20,
    kBuiltinScriptMessageCount = 21,
};

// Pseudo class IDs a message may give as its parameter class.
enum ScriptMessageParameter : int {
    kScriptMessageParameterInt = 100000,
    kScriptMessageParameterBool = 100001,
    kScriptMessageParameterFloat = 100002,
    kScriptMessageParameterAny = 100003,
    kScriptMessageParameterCollision = 100004,
    kScriptMessageParameterCollision2D = 100007,
};

struct CStringLess {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

struct MonoScriptCache {
    std::atomic<int> refCount{1};
    ScriptClass* klass = nullptr;
    dynamic_array<ScriptingMethod*> methods;
    // Keys are heap copies owned by the map.
    std::map<const char*, ScriptingMethod*, CStringLess> methodsByName;
    int scriptType = kScriptTypeNotInitialized;
    uint32_t hash = 0;
    // A block another part of the engine attaches; freed with the record through `freeAttached`.
    void* attached = nullptr;
    void (*freeAttached)(void* block) = nullptr;

    ScriptingMethod* FindMethod(const char* name) const;
};

// The cache of the class (shared by key hash); a new one has count 1 and is not yet in the map.
// The context object only names the instance ID of the logged script errors.
MonoScriptCache* CreateMonoScriptCache(ScriptClass* klass, bool isEditorScript, Object* context);
// Adds a reference and enters the cache in the map unless its hash is there.
void RegisterMonoScriptCache(MonoScriptCache* cache);
void ReleaseMonoScriptCache(MonoScriptCache* cache);
std::string FormatScriptLoadError(int scriptType, const std::string& className);
// Called once per method marked with the RPC attribute, in name order, for every cache built.
void SetRPCMethodCallback(void (*callback)(const char* methodName));
const char* GetBuiltinScriptMessageName(int slot);
