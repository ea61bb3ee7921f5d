// The native record of a coroutine: a managed enumerator that a script behaviour runs step by
// step. Each step runs to the next yield, and the yielded value decides, through a delayed call,
// when the next step runs. A coroutine lives while it holds references: one per pending delayed
// call, download, operation callback or waiting coroutine, and one for the duration of each step.
// The managed side of a step (the enumerator's calls, what a yielded value is) is the scripting
// bridge's, installed through ICoroutineScripting.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class AsyncOperation;
class Object;
class WWW;
struct ScriptingMethod;

// Links of the owning behaviour's list of coroutines: circular, with a head whose links point
// to itself when the list is empty.
struct CoroutineListNode {
    CoroutineListNode* prev = nullptr;
    CoroutineListNode* next = nullptr;

    bool IsInList() const { return next != nullptr; }
    void RemoveFromList();
};

struct Coroutine;

class CoroutineList {
public:
    CoroutineList() { m_Head.prev = m_Head.next = &m_Head; }
    ~CoroutineList();
    CoroutineList(const CoroutineList&) = delete;
    CoroutineList& operator=(const CoroutineList&) = delete;

    bool IsEmpty() const { return m_Head.next == &m_Head; }
    void PushBack(CoroutineListNode& node);
    // Null when empty.
    Coroutine* First() const;
    // The element after `coroutine`, null at the end.
    Coroutine* Next(const Coroutine& coroutine) const;

private:
    CoroutineListNode m_Head;
};

struct Coroutine : CoroutineListNode {
    ScriptObject* enumerator = nullptr;
    // Keeps the enumerator alive; released at the end.
    uint32_t enumeratorHandle = 0;
    // The method by whose name the coroutine was started, or null when started from an enumerator.
    const ScriptingMethod* routineMethod = nullptr;
    const ScriptingMethod* moveNextMethod = nullptr;
    const ScriptingMethod* currentMethod = nullptr;
    Object* behaviour = nullptr;
    int32_t refCount = 0;
    // A managed Coroutine handle still refers to the record.
    bool handleOwned = false;
    bool done = false;
    Coroutine* waiter = nullptr;
    Coroutine* waitingFor = nullptr;
    AsyncOperation* asyncOperation = nullptr;
    // Next in the queue of steps waiting to run (steps never nest).
    Coroutine* nextQueued = nullptr;

    // An empty record linked at the end of the behaviour's list, holding one reference for its
    // starter, who fills in the enumerator, runs the first step and then releases it.
    static Coroutine* Create(Object* behaviour, CoroutineList& list);

    // The delayed-call callback that resumes a coroutine and the clean-up that drops one reference.
    static void ContinueCoroutine(Object* object, void* coroutine);
    static void ReleaseCoroutine(void* coroutine);
    // One step. A step asked for during another step runs right after it, never inside it.
    static void RunCoroutine(Coroutine& coroutine);
    // The first step runs at once, also inside another coroutine's step: its starter reads the
    // outcome right after it.
    static void RunFirstStep(Coroutine& coroutine);
    // The managed handle was finalized.
    static void DestroyCoroutineHandle(Coroutine& coroutine);
};

// What a coroutine yielded, as the scheduler resumes it.
enum class CoroutineYieldKind {
    Null,
    WaitForSeconds,
    WaitForFixedUpdate,
    WaitForEndOfFrame,
    Coroutine,
    WWW,
    AsyncOperation,
    Other
};

struct CoroutineYield {
    CoroutineYieldKind kind = CoroutineYieldKind::Null;
    float seconds = 0.0f;
    Coroutine* coroutine = nullptr;
    // Null for a download object without a native download: the coroutine ends.
    WWW* download = nullptr;
    // Null for an operation object without a native operation.
    AsyncOperation* operation = nullptr;
};

class ICoroutineScripting {
public:
    virtual ~ICoroutineScripting() = default;
    // Each answers false when the call raised (logged with the owner as context).
    virtual bool MoveNext(const Coroutine& coroutine, bool& more) = 0;
    virtual bool GetCurrent(const Coroutine& coroutine, ScriptRef<ScriptObject>& value) = 0;
    virtual CoroutineYield ClassifyYield(ScriptObject* value) = 0;
    virtual void FreeEnumeratorHandle(uint32_t handle) = 0;
};

// Until the bridge installs its calls, a step ends the coroutine.
ICoroutineScripting* GetICoroutineScripting();
void SetICoroutineScripting(ICoroutineScripting* scripting);
