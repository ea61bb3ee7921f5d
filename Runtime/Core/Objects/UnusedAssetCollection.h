// Deletes every loaded object that no live object reaches: a mark-and-sweep whose roots are
// the scene's components, objects with hide flag 4, the global managers and whatever script
// objects reach from static fields, from script components and their coroutines and from C++
// holds. Level loading runs it after a level is replaced.
#pragma once

class ScriptObject;

void UnloadUnusedAssets();
// Objects of the wrapper's class wrap a native GUI style in their field "m_Ptr": once one is
// registered, every reachable object of that class keeps its style's textures and font.
void RegisterObjectForAssetGarbageCollection(ScriptObject* styleWrapper);
