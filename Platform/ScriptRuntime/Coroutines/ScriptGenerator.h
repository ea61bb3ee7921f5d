// The second language's generators: a body written as a C++20 coroutine returning Generator, behind
// an object that numbers its states as that language does (0 new, 1 finished, 2 and up the resume
// points, in order). Yielding null waits one frame, yielding a WaitForSeconds waits that long: an
// event method returning a Generator runs as a coroutine like one returning an Enumerator.
// A generator is also enumerable: its walk is the generator itself, once.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"

class Generator;

class ScriptGenerator final : public ScriptObject,
                              public System::Collections::IEnumerable,
                              public System::Collections::IEnumerator,
                              public System::IDisposable {
    ORVEX_SCRIPT_CLASS(ScriptGenerator);
public:
    static constexpr int32_t kNew = 0;
    static constexpr int32_t kFinished = 1;
    static constexpr int32_t kFirstResumePoint = 2;
    using Promise = Orvex::Script::CoroutinePromise<ScriptGenerator, Generator>;

    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;
    bool MoveNext() override;
    ScriptRef<ScriptObject> get_Current() override { return current; }
    void Reset() override;   // not supported
    void Dispose() override;
    int32_t GetState() const { return state; }

    ScriptRef<ScriptObject> owner;     // the frame's `this` stays alive with the generator
    ScriptRef<ScriptObject> current;
    int32_t state;
    Orvex::Script::CoroutineBody body;
};

class Generator final : public Orvex::Script::EnumeratorHandle<ScriptGenerator> {
public:
    using promise_type = ScriptGenerator::Promise;
    using EnumeratorHandle::EnumeratorHandle;
};

template <> Generator ScriptGenerator::Promise::get_return_object();
