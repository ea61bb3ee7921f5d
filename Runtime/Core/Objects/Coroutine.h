// The native record of a coroutine: a managed enumerator that a script behaviour runs step by
// step. Each step runs to the next yield, and the yielded value decides, through a delayed call,
// when the next step runs. A coroutine lives while it holds references: one per pending delayed
// call, operation callback or waiting coroutine, and one for the duration of each step.
#pragma once
#include <cstdint>

class AsyncOperation;
class Object;
class ScriptMethod;
class ScriptObject;

// Links of the owning behaviour's list of coroutines: circular, with a head whose links point
// to itself when the list is empty.
struct CoroutineListNode {
    CoroutineListNode* prev = nullptr;
    CoroutineListNode* next = nullptr;

    bool IsInList() const { return next != nullptr; }
    void RemoveFromList();
};

class CoroutineList {
public:
    CoroutineList() { m_Head.prev = m_Head.next = &m_Head; }
    ~CoroutineList();
    CoroutineList(const CoroutineList&) = delete;
    CoroutineList& operator=(const CoroutineList&) = delete;

    bool IsEmpty() const { return m_Head.next == &m_Head; }
    void PushBack(CoroutineListNode& node);

private:
    CoroutineListNode m_Head;
};

struct Coroutine : CoroutineListNode {
    ScriptObject* enumerator = nullptr;
    // Keeps the enumerator alive; released at the end.
    uint32_t enumeratorHandle = 0;
    // The method by whose name the coroutine was started, or null when started from an enumerator.
    const ScriptMethod* routineMethod = nullptr;
    const ScriptMethod* moveNextMethod = nullptr;
    const ScriptMethod* currentMethod = nullptr;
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

    // A record for the enumerator, linked into the behaviour's list, holding one reference for
    // its starter, who runs the first step and then releases it; null (logged) when the
    // enumerator has no "MoveNext" or current-value getter.
    static Coroutine* Create(Object* behaviour, CoroutineList& list, ScriptObject* enumerator,
                             const ScriptMethod* routineMethod);

    // The delayed-call callback that resumes a coroutine and the clean-up that drops one reference.
    static void ContinueCoroutine(Object* object, void* coroutine);
    static void ReleaseCoroutine(void* coroutine);
    // One step. A step asked for during another step runs right after it, never inside it.
    static void RunCoroutine(Coroutine& coroutine);
    // The match function of stopping by name.
    static int CoroutineNameMatches(void* coroutine, void* name);
    // The managed handle was finalized.
    static void DestroyCoroutineHandle(Coroutine& coroutine);
};
