/*
 * Finds groups of script objects that only hold each other, and frees them. Each candidate starts
 * with its real reference count in a separate trial count, and the references found in the
 * candidates' own fields are subtracted; what remains above zero is held from outside and keeps
 * alive all it reaches. Collection and the external-holder query share this subtraction and run
 * under the exclusive world lock. The callbacks passed to ForEachReferenceSlot get their state
 * through the context pointer.
 */
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

#include <unordered_set>

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::ObjectAccess;

// The set bounds a pass: references to objects outside it are ignored. The pending list holds live
// objects whose fields are still to be followed.
struct Pass {
    std::unordered_set<ScriptObject*> candidates;
    std::vector<ScriptObject*> pending;
};

void Subtract(ScriptObject** slot, void* context) {
    auto* pass = static_cast<Pass*>(context);
    if (*slot && pass->candidates.count(*slot)) --ObjectAccess::TrialCount(*slot);
}

void MarkHeld(ScriptObject** slot, void* context) {
    auto* pass = static_cast<Pass*>(context);
    ScriptObject* o = *slot;
    // Raising the trial count to 1 marks the object as live and also keeps it from being queued
    // twice, so the marking ends even on cycles.
    if (o && pass->candidates.count(o) && ObjectAccess::TrialCount(o) <= 0) {
        ObjectAccess::TrialCount(o) = 1;
        pass->pending.push_back(o);
    }
}

struct ReferencedVisit {
    void (*visit)(ScriptObject*, void*);
    void* context;
};

void VisitReferenced(ScriptObject** slot, void* context) {
    auto* referenced = static_cast<ReferencedVisit*>(context);
    if (*slot) referenced->visit(*slot, referenced->context);
}

// The slot is emptied before the release, so nothing that the release sets off can find the old
// pointer in it.
void ClearSlot(ScriptObject** slot, void*) {
    ScriptObject* o = *slot;
    *slot = nullptr;
    if (o) o->Release();
}

// Counts what the candidates' own fields explain; answers the candidates nothing else holds.
std::vector<ScriptObject*> FindGarbage(Pass& pass) {
    // Two objects that hold each other with counts of 1 and 1 drop to 0 and 0 and are garbage. If
    // a local also holds the first, the counts are 2 and 1 and drop to 1 and 0; the first is then
    // followed and lifts the second back to 1, so both stay.
    for (ScriptObject* o : pass.candidates) ObjectAccess::TrialCount(o) = o->GetRefCount();
    for (ScriptObject* o : pass.candidates) Orvex::Script::ForEachReferenceSlot(o, &Subtract, &pass);
    for (ScriptObject* o : pass.candidates)
        if (ObjectAccess::TrialCount(o) > 0) pass.pending.push_back(o);
    while (!pass.pending.empty()) {
        ScriptObject* o = pass.pending.back();
        pass.pending.pop_back();
        Orvex::Script::ForEachReferenceSlot(o, &MarkHeld, &pass);
    }
    std::vector<ScriptObject*> garbage;
    for (ScriptObject* o : pass.candidates)
        if (ObjectAccess::TrialCount(o) <= 0) garbage.push_back(o);
    return garbage;
}

}}  // namespace ::ORVEX_FILE_ID

size_t CollectCycles(bool allObjects) {
    using namespace ORVEX_FILE_ID;
    using namespace Orvex::Script;
    DrainReleaseQueue();
    ExclusiveWorldLock lock;
    std::vector<ScriptObject*> tracked;
    CollectTrackedObjects(allObjects, tracked);
    ResetTrackedObjectsMade();
    Pass pass;
    // References from objects left out here are never subtracted, so they count as outside holds.
    // For the same reason a young pass keeps a cycle that runs through an object it did not
    // collect.
    for (ScriptObject* o : tracked)
        if (!(ObjectAccess::Flags(o).load(std::memory_order_relaxed) & (kQueued | kImmortal))) pass.candidates.insert(o);
    std::vector<ScriptObject*> garbage = FindGarbage(pass);
    if (!garbage.empty()) {
        // Hold the set while weak handles are cleared and finalizers run.
        for (ScriptObject* o : garbage) ObjectAccess::Count(o).fetch_add(1, std::memory_order_relaxed);
        for (ScriptObject* o : garbage) {
            auto& flags = ObjectAccess::Flags(o);
            if (flags.load(std::memory_order_relaxed) & kHasWeakHandles) ClearWeakHandles(o);
            // The flag is set and tested in one step, so a finalizer runs at most once, even if
            // the object survives this pass and is found again later.
            if (o->GetClass()->finalizer && !(flags.fetch_or(kFinalized, std::memory_order_relaxed) & kFinalized)) RunFinalizer(o);
        }
        // The hold is taken off by a plain decrement rather than Release, so that no object is
        // freed here and the recount below sees true counts.
        for (ScriptObject* o : garbage) ObjectAccess::Count(o).fetch_sub(1, std::memory_order_relaxed);
        // A finalizer that stored one of them keeps the whole set for the next pass.
        Pass check;
        check.candidates.insert(garbage.begin(), garbage.end());
        // The recount starts from the garbage set and can only return a part of it, so equal sizes
        // mean that every object is still unreachable.
        if (FindGarbage(check).size() == garbage.size()) {
            // Clearing the slots releases members of the set one by one. The extra count keeps
            // them from reaching zero midway, while other slots still have to be visited;
            // FreeObject then frees each one.
            for (ScriptObject* o : garbage) ObjectAccess::Count(o).fetch_add(1, std::memory_order_relaxed);
            for (ScriptObject* o : garbage) ForEachReferenceSlot(o, &ClearSlot, nullptr);
            for (ScriptObject* o : garbage) FreeObject(o);
        } else {
            // An empty list makes the call answer 0 and sends the whole set to the survivors
            // below.
            garbage.clear();
        }
    }
    std::vector<ScriptObject*> survivors;
    std::unordered_set<ScriptObject*> freed(garbage.begin(), garbage.end());
    for (ScriptObject* o : pass.candidates)
        if (!freed.count(o)) survivors.push_back(o);
    PromoteTrackedObjects(survivors);
    return garbage.size();
}

void ScriptSafePoint(size_t threshold) {
    DrainReleaseQueue();
    if (Orvex::Script::TrackedObjectsMadeSinceLastPass() >= threshold) CollectCycles(false);
    // Whatever the pass itself queued is released at this same safe point.
    DrainReleaseQueue();
}

std::vector<std::pair<ScriptObject*, int32_t>> FindExternallyHeldObjects(const std::vector<ScriptObject*>& untracked) {
    using namespace ORVEX_FILE_ID;
    using namespace Orvex::Script;
    ExclusiveWorldLock lock;
    std::vector<ScriptObject*> objects;
    CollectTrackedObjects(true, objects);
    objects.insert(objects.end(), untracked.begin(), untracked.end());
    Pass pass;
    // The set has no order of its own, so this list keeps the tracked order. An object that is
    // both tracked and in `untracked` enters once, and nulls are skipped.
    std::vector<ScriptObject*> ordered;
    for (ScriptObject* o : objects)
        if (o && !(ObjectAccess::Flags(o).load(std::memory_order_relaxed) & kImmortal) && pass.candidates.insert(o).second)
            ordered.push_back(o);
    for (ScriptObject* o : ordered) ObjectAccess::TrialCount(o) = o->GetRefCount();
    for (ScriptObject* o : ordered) ForEachReferenceSlot(o, &Subtract, &pass);
    std::vector<std::pair<ScriptObject*, int32_t>> held;
    // A count of 3 with two references from declared fields gives an excess of 1. Liveness is not
    // followed further, so an object reached only through a held one is not listed.
    for (ScriptObject* o : ordered)
        if (ObjectAccess::TrialCount(o) > 0) held.emplace_back(o, ObjectAccess::TrialCount(o));
    return held;
}

void ForEachReferencedObject(ScriptObject* object, void (*visit)(ScriptObject* referenced, void* context),
                             void* context) {
    ORVEX_FILE_ID::ReferencedVisit referenced{visit, context};
    Orvex::Script::ForEachReferenceSlot(object, &ORVEX_FILE_ID::VisitReferenced, &referenced);
}
