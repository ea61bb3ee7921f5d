// Coroutine bodies are C++20 coroutines returning Enumerator; the object behind it is an
// enumerator (System.Collections.IEnumerator) that the engine steps with MoveNext. The second
// language's generators (ScriptGenerator.h) are the same bodies behind an object that numbers its
// states its own way.
//
// The resume state counts steps: 0 before the first, k while suspended at the k-th wait,
// -1 when finished or disposed. Parameters are taken by value; `co_yield` operands are named
// locals (a yield instruction or null).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

class ScriptMethod;

namespace System::Collections {
class IEnumerator {
public:
    virtual ~IEnumerator() {}
    virtual bool MoveNext() = 0;
    virtual ScriptRef<ScriptObject> get_Current() = 0;
    virtual void Reset() = 0;
};
}  // namespace System::Collections

namespace Orvex::Script {

// The resume state after one more wait. A body that waits forever stays at the largest count
// rather than wrapping round to a state that means finished.
constexpr int32_t NextResumeState(int32_t state) {
    return state < std::numeric_limits<int32_t>::max() ? state + 1 : state;
}

// What every coroutine body's promise holds: the frame's `this` and the body's exception.
struct CoroutinePromiseBase {
    CoroutinePromiseBase() {}
    template <class First, class... Rest>
        requires std::derived_from<std::remove_cvref_t<First>, ScriptObject>
    CoroutinePromiseBase(First& self, Rest&...) : owner(&self) {}

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    ScriptObject* owner = nullptr;
    std::exception_ptr error;
};

// A suspended body, owned by the enumerator object that resumes it, with the method record its
// frames show.
class CoroutineBody {
public:
    CoroutineBody() = default;
    ~CoroutineBody();
    CoroutineBody(const CoroutineBody&) = delete;
    CoroutineBody& operator=(const CoroutineBody&) = delete;

    void Adopt(std::coroutine_handle<> frame, CoroutinePromiseBase& promise) {
        m_Frame = frame;
        m_Promise = &promise;
    }
    void SetMethod(const ScriptMethod* method) { m_Method = method; }
    bool Done() const { return !m_Frame || m_Frame.done(); }
    // Runs the body to its next wait: true when it waits again, false at its end or when it was
    // destroyed meanwhile. The body's exception is raised here.
    bool Resume();
    // Destroys the frame, which runs a suspended body's scope guards. Asked for by the running
    // body itself (directly or from a scope guard), it waits until the body returns.
    void Destroy();

private:
    void DestroyFrame();
    std::coroutine_handle<> m_Frame;
    CoroutinePromiseBase* m_Promise = nullptr;
    const ScriptMethod* m_Method = nullptr;
    bool m_Running = false;
    bool m_DestroyAfterRun = false;
};

// What a `CoroutineFinally` clean-up raised where it could not raise: as its body unwound or as
// its frame was destroyed. The body's runner raises it in place of what the body raised.
bool IsDestroyingCoroutineFrame();
void DeferCoroutineFinallyException(std::exception_ptr error);

// A `finally` around a wait in a coroutine body: its clean-up runs when the scope ends, when the
// body raises and when the enumerator is disposed. A clean-up that raises replaces what the body
// raised, and one that raises as the enumerator is disposed comes out of Dispose, as the runtime
// does (a plain scope guard's destructor would end the process).
template <class Cleanup> class CoroutineFinally {
public:
    explicit CoroutineFinally(Cleanup cleanup) : m_Cleanup(std::move(cleanup)), m_Unwinding(std::uncaught_exceptions()) {}
    CoroutineFinally(const CoroutineFinally&) = delete;
    CoroutineFinally& operator=(const CoroutineFinally&) = delete;
    ~CoroutineFinally() noexcept(false) {
        if (std::uncaught_exceptions() == m_Unwinding && !IsDestroyingCoroutineFrame()) {
            m_Cleanup();
            return;
        }
        try {
            m_Cleanup();
        } catch (...) {
            DeferCoroutineFinallyException(std::current_exception());
        }
    }
private:
    Cleanup m_Cleanup;
    int m_Unwinding;
};

// The promise of a body whose handle (Enumerator, Generator) stands for an `Object`.
template <class Object, class Handle> struct CoroutinePromise : CoroutinePromiseBase {
    using CoroutinePromiseBase::CoroutinePromiseBase;
    Handle get_return_object();
    template <class U> std::suspend_always yield_value(const ScriptRef<U>& value) {
        enumerator->current = ScriptRef<ScriptObject>::FromObject(value.Object());
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        enumerator->current = nullptr;
        return {};
    }
    Object* enumerator = nullptr;   // the object owns the frame
};

// What a coroutine method returns: the object behind the body.
struct EnumeratorHandleBase {};
template <class Object> class EnumeratorHandle : public EnumeratorHandleBase {
public:
    explicit EnumeratorHandle(ScriptRef<Object> object) : m_Object(std::move(object)) {}
    Object* operator->() const { return m_Object.operator->(); }
    ScriptRef<Object> TakeObject() { return std::move(m_Object); }
    const ScriptRef<Object>& Get() const { return m_Object; }
private:
    ScriptRef<Object> m_Object;
};

template <class First, class... Rest> constexpr bool kCoroutineParametersByValue =
    (!std::is_reference_v<First> || std::derived_from<std::remove_cvref_t<First>, ScriptObject>) &&
    (!std::is_reference_v<Rest> && ...);
template <class... A> struct CoroutineParameterCheck { static constexpr bool value = true; };
template <class First, class... Rest> struct CoroutineParameterCheck<First, Rest...> {
    static constexpr bool value = kCoroutineParametersByValue<First, Rest...>;
};

}  // namespace Orvex::Script

class Enumerator;

class CoroutineEnumerator final : public ScriptObject, public System::Collections::IEnumerator, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(CoroutineEnumerator);
public:
    using Promise = Orvex::Script::CoroutinePromise<CoroutineEnumerator, Enumerator>;
    bool MoveNext() override;
    ScriptRef<ScriptObject> get_Current() override { return current; }
    void Reset() override;   // not supported
    void Dispose() override;
    int32_t GetState() const { return state; }
    const ScriptRef<ScriptObject>& GetOwner() const { return owner; }

    ScriptRef<ScriptObject> owner;     // the frame's `this` stays alive with the enumerator
    ScriptRef<ScriptObject> current;
    int32_t state;
    Orvex::Script::CoroutineBody body;
};

class Enumerator final : public Orvex::Script::EnumeratorHandle<CoroutineEnumerator> {
public:
    using promise_type = CoroutineEnumerator::Promise;
    using EnumeratorHandle::EnumeratorHandle;
};

template <> Enumerator CoroutineEnumerator::Promise::get_return_object();

template <class R, class... Args>
    requires std::derived_from<R, Orvex::Script::EnumeratorHandleBase>
struct std::coroutine_traits<R, Args...> {
    static_assert(Orvex::Script::CoroutineParameterCheck<Args...>::value,
                  "coroutine parameters are taken by value: a reference would dangle across a wait");
    using promise_type = typename R::promise_type;
};
