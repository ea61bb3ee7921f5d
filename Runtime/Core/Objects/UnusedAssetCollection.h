// Deletes every loaded object that no live object reaches: a mark-and-sweep whose roots are
// the scene's components, objects with hide flag 4, the global managers and whatever script
// objects reach from static fields, from script components and their coroutines and from C++
// holds. Level loading runs it after a level is replaced.
#pragma once

class CoroutineList;
class Object;
class ScriptObject;

void UnloadUnusedAssets();
// Objects of the wrapper's class wrap a native GUI style in their field "m_Ptr": once one is
// registered, every reachable object of that class keeps its style's textures and font.
void RegisterObjectForAssetGarbageCollection(ScriptObject* styleWrapper);

// What the collection asks of the layers above it: the scripting bridge answers for script
// behaviours (class kClassMonoBehaviour), the GUI for the styles that wrappers carry. Each
// installs its part when its library loads; without it behaviours reach nothing beyond their
// serialized references and styles keep nothing.
struct UnusedAssetScriptHooks {
    ScriptObject* (*behaviourInstance)(Object& behaviour) = nullptr;
    CoroutineList* (*behaviourCoroutines)(Object& behaviour) = nullptr;
    // Tells a behaviour about to go that it ends.
    void (*disableBehaviour)(Object& behaviour) = nullptr;
};
void SetUnusedAssetScriptHooks(const UnusedAssetScriptHooks& hooks);
// Calls `mark` with the instance ID of every texture and font the native style uses.
using StyleReferenceVisitor = void (*)(const void* style, void (*mark)(int instanceID, void* context), void* context);
void SetUnusedAssetStyleReferences(StyleReferenceVisitor visit);
