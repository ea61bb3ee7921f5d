// The trial-deletion pass that frees garbage cycles of script objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ScriptObject;

// Runs over the young tracked objects, or over all of them; answers how many were freed.
size_t CollectCycles(bool allObjects);
// The end-of-frame safe point: drains the release queue, then runs the young pass once
// `threshold` tracked objects were made since the last pass.
void ScriptSafePoint(size_t threshold = 1000);

// For the engine's reachability scans. The objects held from outside the declared reference
// fields (C++ members and locals, handles, coroutine frames, static fields): each tracked object,
// and each of `untracked`, whose count exceeds the references that the declared fields of every
// tracked object explain, with that excess, in tracked-list order. Nothing is freed.
std::vector<std::pair<ScriptObject*, int32_t>> FindExternallyHeldObjects(const std::vector<ScriptObject*>& untracked);
// Calls `visit` with each object that one of the object's declared reference fields holds.
void ForEachReferencedObject(ScriptObject* object, void (*visit)(ScriptObject* referenced, void* context),
                             void* context);
