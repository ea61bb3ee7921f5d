#include "Runtime/Core/Objects/Coroutine.h"

#include <utility>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Serialize/AsyncOperation.h"

namespace { namespace ORVEX_FILE_ID {

using YieldKind = CoroutineYieldKind;

ICoroutineScripting* s_Scripting = nullptr;

constexpr int kResumeNextFrame = DelayedCallManager::kRunDynamicFrameRate | DelayedCallManager::kWaitForNextFrame;

// The steps asked for while a step runs; the outermost RunCoroutine works through them in
// order, so that resuming a waiter or continuing after a finished coroutine never nests. Each
// holds its own reference.
dynamic_array<Coroutine*>* s_PendingSteps = nullptr;

struct PendingStepsScope {
    explicit PendingStepsScope(dynamic_array<Coroutine*>& steps) { s_PendingSteps = &steps; }
    ~PendingStepsScope() { s_PendingSteps = nullptr; }
};

void Step(Coroutine& coroutine);

// Takes the step's reference; runs it now unless another step runs.
void RunStep(Coroutine& coroutine) {
    ++coroutine.refCount;
    if (s_PendingSteps != nullptr) {
        s_PendingSteps->push_back(&coroutine);
        return;
    }
    dynamic_array<Coroutine*> steps(kMemTempAlloc);
    PendingStepsScope scope(steps);
    steps.push_back(&coroutine);
    for (size_t i = 0; i < steps.size(); ++i) {
        Coroutine* step = steps[i];
        // A step that ran before this one may have stopped it, or disabled or destroyed its
        // owner: it only lets its reference go.
        if (step->behaviour != nullptr)
            Step(*step);
        else
            Coroutine::ReleaseCoroutine(step);
    }
}

// Takes a reference for the delayed call that resumes the coroutine.
void Schedule(Coroutine& coroutine, float delay, int mode) {
    DelayedCallManager* manager = GetDelayedCallManagerPtr();
    if (manager == nullptr) return;
    ++coroutine.refCount;
    manager->CallDelayed(&Coroutine::ContinueCoroutine, coroutine.behaviour, delay, &coroutine, 0.0f,
                         &Coroutine::ReleaseCoroutine, mode);
}

void WaitForOperation(Coroutine& coroutine, AsyncOperation& operation) {
    if (operation.IsDone()) {
        Schedule(coroutine, 0.0f, kResumeNextFrame);
    } else if (!operation.HasCoroutineCallback()) {
        ++coroutine.refCount;
        operation.SetCoroutineCallback(&Coroutine::ContinueCoroutine, coroutine.behaviour, &coroutine,
                                       &Coroutine::ReleaseCoroutine);
        operation.Retain();
        // An operation an earlier wait kept has called back already: let it go.
        if (AsyncOperation* previous = std::exchange(coroutine.asyncOperation, &operation)) previous->Release();
    } else {
        ErrorString("This asynchronous operation is already being yielded from another coroutine. An asynchronous "
                    "operation can only be yielded once.");
        Schedule(coroutine, 0.0f, kResumeNextFrame);
    }
}

// The download holds one reference until it has called back or its poll is dropped.
void WaitForDownload(Coroutine& coroutine, WWW& download) {
    if (GetDelayedCallManagerPtr() == nullptr) return;
    ++coroutine.refCount;
    download.CallWhenDone(&Coroutine::ContinueCoroutine, coroutine.behaviour, &coroutine, &Coroutine::ReleaseCoroutine);
}

void WaitForCoroutine(Coroutine& coroutine, Coroutine& awaited) {
    if (awaited.done) {
        Coroutine::RunCoroutine(coroutine);
    } else if (awaited.waiter != nullptr) {
        // No reference is taken: the second waiter ends with its remaining references.
        LogStringObject("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can "
                        "wait for another coroutine!",
                        coroutine.behaviour != nullptr ? coroutine.behaviour->GetInstanceID() : 0);
    } else {
        ++coroutine.refCount;
        awaited.waiter = &coroutine;
        coroutine.waitingFor = &awaited;
    }
}

void HandleYieldedValue(Coroutine& coroutine) {
    ScriptRef<ScriptObject> value;
    if (!s_Scripting->GetCurrent(coroutine, value)) return;
    const CoroutineYield instruction = s_Scripting->ClassifyYield(value.Object());
    switch (instruction.kind) {
        case YieldKind::WaitForSeconds:
            Schedule(coroutine, instruction.seconds, kResumeNextFrame);
            break;
        case YieldKind::WaitForFixedUpdate:
            Schedule(coroutine, 0.0f, DelayedCallManager::kRunFixedFrameRate);
            break;
        case YieldKind::WaitForEndOfFrame:
            Schedule(coroutine, 0.0f, DelayedCallManager::kEndOfFrame);
            break;
        case YieldKind::Coroutine:
            WaitForCoroutine(coroutine, *instruction.coroutine);
            break;
        case YieldKind::WWW:
            if (instruction.download != nullptr) WaitForDownload(coroutine, *instruction.download);
            break;
        case YieldKind::AsyncOperation:
            if (instruction.operation != nullptr) {
                WaitForOperation(coroutine, *instruction.operation);
                break;
            }
            Schedule(coroutine, 0.0f, kResumeNextFrame);
            break;
        case YieldKind::Null:
        case YieldKind::Other:
            Schedule(coroutine, 0.0f, kResumeNextFrame);
            break;
    }
}

// Run to its end: done now, not when the delayed call that resumed it lets its reference go,
// so that a coroutine yielding it later in this update continues at once and is not left
// waiting for an end that has passed.
void Finish(Coroutine& coroutine) {
    coroutine.done = true;
    if (Coroutine* waiter = coroutine.waiter) {
        waiter->waitingFor = nullptr;
        coroutine.waiter = nullptr;
        // Queued behind this step, which always runs inside the walk, so the wait's reference
        // can go at once. One stopped during its last step lets its waiter go unresumed, as a
        // stop between steps does.
        if (waiter->behaviour != nullptr && coroutine.behaviour != nullptr) RunStep(*waiter);
        Coroutine::ReleaseCoroutine(waiter);
    }
}

// One step; the step's reference was taken when it was asked for, and is dropped only once the
// next wait holds its own: a queued step may hold the last reference, its resumer's already gone.
void Step(Coroutine& coroutine) {
    bool more = false;
    const bool completed = s_Scripting != nullptr && s_Scripting->MoveNext(coroutine, more);
    // A coroutine stopped during the step, or whose owner went, waits for nothing more.
    if (completed && !more)
        Finish(coroutine);
    else if (completed && coroutine.behaviour != nullptr)
        HandleYieldedValue(coroutine);
    Coroutine::ReleaseCoroutine(&coroutine);
}

void FreeRecord(Coroutine& coroutine) {
    coroutine.RemoveFromList();
    Coroutine* record = &coroutine;
    ORVEX_DELETE(record, kMemMono);
}

}}  // namespace ::ORVEX_FILE_ID

void CoroutineListNode::RemoveFromList() {
    if (next == nullptr) return;
    prev->next = next;
    next->prev = prev;
    prev = next = nullptr;
}

CoroutineList::~CoroutineList() {
    while (!IsEmpty()) m_Head.next->RemoveFromList();
}

void CoroutineList::PushBack(CoroutineListNode& node) {
    node.RemoveFromList();
    node.prev = m_Head.prev;
    node.next = &m_Head;
    m_Head.prev->next = &node;
    m_Head.prev = &node;
}

Coroutine* CoroutineList::First() const {
    return IsEmpty() ? nullptr : static_cast<Coroutine*>(m_Head.next);
}

Coroutine* CoroutineList::Next(const Coroutine& coroutine) const {
    return coroutine.next == &m_Head ? nullptr : static_cast<Coroutine*>(coroutine.next);
}

Coroutine* Coroutine::Create(Object* behaviour, CoroutineList& list) {
    Coroutine* coroutine = ORVEX_NEW(Coroutine, kMemMono)();
    coroutine->behaviour = behaviour;
    coroutine->refCount = 1;
    list.PushBack(*coroutine);
    return coroutine;
}

void Coroutine::RunCoroutine(Coroutine& coroutine) { ORVEX_FILE_ID::RunStep(coroutine); }

void Coroutine::RunFirstStep(Coroutine& coroutine) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<Coroutine*>* outer = s_PendingSteps;
    s_PendingSteps = nullptr;
    RunCoroutine(coroutine);
    s_PendingSteps = outer;
}

void Coroutine::ContinueCoroutine(Object* object, void* userData) {
    Coroutine& coroutine = *static_cast<Coroutine*>(userData);
    if (object != nullptr && object == coroutine.behaviour)
        RunCoroutine(coroutine);
    else
        ErrorString("Coroutine continue failure");
}

void Coroutine::ReleaseCoroutine(void* userData) {
    Coroutine& coroutine = *static_cast<Coroutine*>(userData);
    if (--coroutine.refCount > 0) return;
    coroutine.done = true;
    if (Coroutine* waiter = coroutine.waiter) {
        // The wait ends with its reference: the waiter's later removal must not drop it again.
        coroutine.waiter = nullptr;
        waiter->waitingFor = nullptr;
        ReleaseCoroutine(waiter);
    }
    if (coroutine.waitingFor != nullptr) {
        coroutine.waitingFor->waiter = nullptr;
        coroutine.waitingFor = nullptr;
    }
    coroutine.RemoveFromList();
    if (AsyncOperation* operation = coroutine.asyncOperation) {
        coroutine.asyncOperation = nullptr;
        if (operation->HasCoroutineCallbackFor(&coroutine)) operation->SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
        operation->Release();
    }
    if (coroutine.enumeratorHandle != 0 && ORVEX_FILE_ID::s_Scripting != nullptr)
        ORVEX_FILE_ID::s_Scripting->FreeEnumeratorHandle(coroutine.enumeratorHandle);
    coroutine.enumeratorHandle = 0;
    coroutine.enumerator = nullptr;
    if (!coroutine.handleOwned) ORVEX_FILE_ID::FreeRecord(coroutine);
}

void Coroutine::DestroyCoroutineHandle(Coroutine& coroutine) {
    if (!coroutine.handleOwned) return;
    if (coroutine.refCount != 0) {
        // Freed when it finishes.
        coroutine.handleOwned = false;
        return;
    }
    if (coroutine.IsInList()) ErrorString("coroutine->IsInList()");
    ORVEX_FILE_ID::FreeRecord(coroutine);
}

ICoroutineScripting* GetICoroutineScripting() { return ORVEX_FILE_ID::s_Scripting; }
void SetICoroutineScripting(ICoroutineScripting* scripting) { ORVEX_FILE_ID::s_Scripting = scripting; }
