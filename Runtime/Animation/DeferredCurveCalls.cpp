/*
 * Splits a sample's writes in two: plain values are stored at once, while activation switches and
 * FinishLoad calls are queued as records of one shape and carried out by Run. Creating the object
 * first invokes the callbacks that let readers finish. Nothing runs the queue on destruction, so
 * the caller must call Run after its last write.
 */
#include "Runtime/Animation/DeferredCurveCalls.h"

#include "Runtime/Core/Objects/AnimationBinding.h"
#include "Runtime/Core/Objects/Object.h"

namespace { namespace ORVEX_FILE_ID {

// Marks a queued record as a value write; a mode passed to FinishLoad must not equal it.
constexpr int kNoFinishLoad = -1;

// Initialized at compile time, so callbacks can be registered from other static initializers in
// whatever order those run.
constinit CallbackArray s_BeforeWrites;

// Switching a game object or a script behaviour on or off runs its scripts.
bool RunsScripts(const BoundProperty& target) {
    return target.bindKind == kBoundGameObjectActive || target.bindKind == kMonoBehaviourBindingSlot;
}

}}  // namespace ::ORVEX_FILE_ID

DeferredCurveCalls::DeferredCurveCalls() { ORVEX_FILE_ID::s_BeforeWrites.Invoke(); }

CallbackArray& DeferredCurveCalls::BeforeWrites() { return ORVEX_FILE_ID::s_BeforeWrites; }
void DeferredCurveCalls::Write(const CurveTarget& target, float value) {
    if (target.GetKind() != kTargetGameObjectActive) {
        SetCurveFloatValue(target, value);
        return;
    }
    BoundProperty active;
    active.bindKind = kBoundGameObjectActive;
    active.targetObject = target.targetObject;
    Keep(active, value, ORVEX_FILE_ID::kNoFinishLoad);
}

void DeferredCurveCalls::Write(const BoundProperty& target, float value) {
    if (ORVEX_FILE_ID::RunsScripts(target))
        Keep(target, value, ORVEX_FILE_ID::kNoFinishLoad);
    else
        SetBoundFloatValue(target, value);
}

void DeferredCurveCalls::FinishLoad(Object& object, int awakeMode) {
    BoundProperty target;
    target.targetObject = &object;
    Keep(target, 0.0f, awakeMode);
}

void DeferredCurveCalls::Keep(const BoundProperty& target, float value, int awakeMode) {
    // The ID is read now, while the object is known to exist; Run could not read it from a
    // destroyed one.
    m_Calls.push_back(Call{target, target.targetObject->GetInstanceID(), value, awakeMode});
}

void DeferredCurveCalls::Run() {
    std::vector<Call> calls;
    // The list is moved out first, so a record added by a script during the loop cannot invalidate
    // the iteration.
    calls.swap(m_Calls);
    for (const Call& call : calls) {
        // The ID must still lead to the same pointer; the stored pointer is only compared here,
        // not followed.
        if (Object::IDToPointer(call.instanceID) != call.target.targetObject) continue;
        if (call.awakeMode == ORVEX_FILE_ID::kNoFinishLoad) SetBoundFloatValue(call.target, call.value);
        else call.target.targetObject->FinishLoad(call.awakeMode);
    }
}
